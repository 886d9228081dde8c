// Placeholder: filled in by the module's own work.
#include "pickups/PowerUps2.h"

void PowerUps2_Init() {}
void PowerUps2_Reset() {}
void PowerUps2_SpawnWeapon(float /*x*/, float /*y*/) {}
void PowerUps2_Update(float /*dt*/) {}
void PowerUps2_CheckPlayerCollision(Player */*player*/) {}
void PowerUps2_Draw() {}
int PowerUps2_GetWeaponLevel() { return 1; }
void PowerUps2_SetWeaponLevel(int /*level*/) {}
