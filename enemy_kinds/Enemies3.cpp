// Placeholder: filled in by the module's own work.
#include "enemy_kinds/Enemies3.h"

void Enemies3_Init() {}
void Enemies3_Update(float /*dt*/, Player */*player*/) {}
void Enemies3_CheckCollisions(Bullet */*bullets*/) {}
void Enemies3_CheckPlayerCollision(Player */*player*/) {}
void Enemies3_Draw() {}
int Enemies3_GetScore() { return 0; }
void Enemies3_ResetScore() {}
