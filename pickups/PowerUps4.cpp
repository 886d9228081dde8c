// Placeholder: filled in by the module's own work.
#include "pickups/PowerUps4.h"

void PowerUps4_Init() {}
void PowerUps4_Reset() {}
void PowerUps4_SpawnRocket(float /*x*/, float /*y*/) {}
void PowerUps4_FireRockets(float /*x*/, float /*y*/) {}
void PowerUps4_Update(float /*dt*/) {}
void PowerUps4_CheckPlayerCollision(Player */*player*/) {}
int PowerUps4_CheckRocketCollision(float /*x*/, float /*y*/, float /*radius*/) { return 0; }
void PowerUps4_Draw() {}
int PowerUps4_GetRocketLevel() { return 0; }
void PowerUps4_SetRocketLevel(int /*level*/) {}
