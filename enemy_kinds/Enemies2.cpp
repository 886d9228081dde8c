// Placeholder: filled in by the module's own work.
#include "enemy_kinds/Enemies2.h"

void Enemies2_Init() {}
void Enemies2_Update(float /*dt*/, Player */*player*/) {}
void Enemies2_CheckCollisions(Bullet */*bullets*/) {}
void Enemies2_CheckPlayerCollision(Player */*player*/) {}
void Enemies2_Draw() {}
int Enemies2_GetScore() { return 0; }
void Enemies2_ResetScore() {}
void Enemies2_SpawnFormation() {}
