// The heavy cruiser, the third enemy kind.
#pragma once

#include "ship/player.h"
#include "ship/weapons.h"

void Enemies3_Init();
void Enemies3_Update(float dt, Player *player);
void Enemies3_CheckCollisions(Bullet *bullets);
void Enemies3_CheckPlayerCollision(Player *player);
void Enemies3_Draw();
int Enemies3_GetScore();
void Enemies3_ResetScore();
