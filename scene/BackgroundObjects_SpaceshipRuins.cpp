// Placeholder: filled in by the module's own work.
#include "scene/BackgroundObjects_SpaceshipRuins.h"

void BackgroundObjects_SpaceshipRuins_Init() {}
void BackgroundObjects_SpaceshipRuins_Update(float /*dt*/) {}
void BackgroundObjects_SpaceshipRuins_DrawBehindPlanet02() {}
void BackgroundObjects_SpaceshipRuins_DrawFrontPlanet02() {}
void BackgroundObjects_SpaceshipRuins_Draw() {}
void BackgroundObjects_SpaceshipRuins_Reset() {}
