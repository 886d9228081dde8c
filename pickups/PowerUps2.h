// Weapon power-up and the weapon level.
#pragma once

#include "pickups/PowerUps.h"

// Clears the weapon pickups and sets the lowest weapon level, at start-up.
void PowerUps2_Init();
// Clears the weapon pickups and sets the lowest weapon level, for a new round.
void PowerUps2_Reset();
// Rolls the weapon's drop chance for a power-up at (x, y); none while the level is at the top.
void PowerUps2_SpawnWeapon(float x, float y);
// The weapon pickups fall and pulse.
void PowerUps2_Update(float dt);
// Each weapon pickup the ship touches raises the weapon level by one, up to the top.
void PowerUps2_CheckPlayerCollision(Player *player);
// Draws the purple "W" pickups.
void PowerUps2_Draw();
// Shots per volley.
int PowerUps2_GetWeaponLevel();
// Stores the level, limited to the weapon's levels.
void PowerUps2_SetWeaponLevel(int level);
