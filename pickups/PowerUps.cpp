// Placeholder: filled in by the module's own work.
#include "pickups/PowerUps.h"

void PowerUps_Init() {}
void PowerUps_Reset() {}
void PowerUps_SpawnShield(float /*x*/, float /*y*/) {}
void PowerUps_Update(float /*dt*/) {}
void PowerUps_CheckPlayerCollision(Player */*player*/) {}
void PowerUps_Draw() {}
