// Placeholder: filled in by the module's own work.
#include "ship/effects.h"

void Effects_Init() {}
void Effects_SpawnExplosion(float /*x*/, float /*y*/) {}
void Effects_SpawnEnemy4Explosion(float /*x*/, float /*y*/) {}
void Effects_Update(float /*dt*/) {}
void Effects_Draw() {}
void Effects_Unload() {}
