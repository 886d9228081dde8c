// Placeholder: filled in by the module's own work.
#include "enemy_kinds/Enemies4.h"

void Enemies4_Init() {}
void Enemies4_Update(float /*dt*/, Player */*player*/, bool /*gateOpen*/) {}
void Enemies4_CheckCollisions(Bullet */*bullets*/) {}
void Enemies4_CheckPlayerCollision(Player */*player*/) {}
void Enemies4_Draw() {}
int Enemies4_GetScore() { return 0; }
void Enemies4_ResetScore() {}
