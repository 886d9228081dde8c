// Sweeping saucers, the second enemy kind.
#pragma once

#include "enemy_kinds/Enemies.h"

void Enemies2_Init();
void Enemies2_Update(float dt, Player *player);
void Enemies2_CheckCollisions(Bullet *bullets);
void Enemies2_CheckPlayerCollision(Player *player);
void Enemies2_Draw();
int Enemies2_GetScore();
void Enemies2_ResetScore();
// Spawns the next wave while the saucers' gate is open.
void Enemies2_SpawnFormation();
