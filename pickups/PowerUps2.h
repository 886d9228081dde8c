// Weapon power-up and the weapon level 1..6.
#pragma once

#include "pickups/PowerUps.h"

// Clears the weapon pickups and sets the weapon level to 1, at start-up.
void PowerUps2_Init();
// Clears the weapon pickups and sets the weapon level to 1, for a new round.
void PowerUps2_Reset();
// Rolls 5 in 100 for a weapon power-up at (x, y); none while the level is at the top.
void PowerUps2_SpawnWeapon(float x, float y);
// The weapon pickups fall and pulse.
void PowerUps2_Update(float dt);
// Each weapon pickup the ship touches raises the weapon level by one, up to 6.
void PowerUps2_CheckPlayerCollision(Player *player);
// Draws the purple "W" pickups.
void PowerUps2_Draw();
// Shots per volley, 1 to 6.
int PowerUps2_GetWeaponLevel();
// Stores the level, limited to 1..6.
void PowerUps2_SetWeaponLevel(int level);
