// Placeholder: filled in by the module's own work.
#include "scene/level1.h"

void Level1_Init() {}
void Level1_Update(float /*dt*/) {}
void Level1_Draw() {}
void Level1_Unload() {}
