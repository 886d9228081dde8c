// Placeholder: filled in by the module's own work.
#include "enemy_kinds/Enemies.h"

void Enemies_Init() {}
void Enemies_Update(float /*dt*/, Player */*player*/) {}
void Enemies_CheckCollisions(Bullet */*bullets*/) {}
void Enemies_CheckPlayerCollision(Player */*player*/) {}
void Enemies_Draw() {}
int Enemies_GetScore() { return 0; }
void Enemies_ResetScore() {}
void Enemies_SpawnFormation() {}
