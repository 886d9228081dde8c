// The spinning gunship, the fourth enemy kind.
#pragma once

#include "ship/player.h"
#include "ship/weapons.h"

void Enemies4_Init();
// gateOpen: the kind's progression gate, read by the game flow right before.
void Enemies4_Update(float dt, Player *player, bool gateOpen);
void Enemies4_CheckCollisions(Bullet *bullets);
void Enemies4_CheckPlayerCollision(Player *player);
void Enemies4_Draw();
int Enemies4_GetScore();
void Enemies4_ResetScore();
