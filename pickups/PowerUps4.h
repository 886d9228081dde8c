// Rocket power-up, the rocket level 0..4 and the side rockets.
#pragma once

#include "pickups/PowerUps.h"

void PowerUps4_Init();
void PowerUps4_Reset();
void PowerUps4_SpawnRocket(float x, float y);
// Launches the side rockets of one volley fired from (x, y).
void PowerUps4_FireRockets(float x, float y);
void PowerUps4_Update(float dt);
void PowerUps4_CheckPlayerCollision(Player *player);
// 4 when a rocket touches the target (that rocket is used up), otherwise 0.
int PowerUps4_CheckRocketCollision(float x, float y, float radius);
void PowerUps4_Draw();
int PowerUps4_GetRocketLevel();
// Stores the level, limited to 0..4.
void PowerUps4_SetRocketLevel(int level);
