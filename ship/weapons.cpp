// Placeholder: filled in by the module's own work.
#include "ship/weapons.h"

void Weapons_Init(Bullet */*bullets*/) {}
void Weapons_Update(Bullet */*bullets*/, float /*dt*/, float /*playerX*/, float /*playerY*/, bool /*playerDestroyed*/) {}
void Weapons_Draw(const Bullet */*bullets*/) {}
