// Weapon power-up and the weapon level 1..6.
#pragma once

#include "pickups/PowerUps.h"

void PowerUps2_Init();
void PowerUps2_Reset();
void PowerUps2_SpawnWeapon(float x, float y);
void PowerUps2_Update(float dt);
void PowerUps2_CheckPlayerCollision(Player *player);
void PowerUps2_Draw();
int PowerUps2_GetWeaponLevel();
// Stores the level, limited to 1..6.
void PowerUps2_SetWeaponLevel(int level);
