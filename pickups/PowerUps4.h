// Rocket power-up, the rocket level and the side rockets.
#pragma once

#include "pickups/PowerUps.h"

// Clears the rocket pickups and the rockets, lowest rocket level, at start-up.
void PowerUps4_Init();
// Clears the rocket pickups and the rockets, lowest rocket level, for a new round.
void PowerUps4_Reset();
// Drops a rocket power-up at (x, y), where a gunship was destroyed.
void PowerUps4_SpawnRocket(float x, float y);
// Launches the side rockets of one volley fired from (x, y).
void PowerUps4_FireRockets(float x, float y);
// The rocket pickups fall; the side rockets fly until their time or the field runs out.
void PowerUps4_Update(float dt);
// Each rocket pickup the ship touches raises the rocket level by one, up to the top.
void PowerUps4_CheckPlayerCollision(Player *player);
// A rocket's damage when one touches the target (that rocket is used up), otherwise 0.
int PowerUps4_CheckRocketCollision(float x, float y, float radius);
// Draws the "R" pickups, then the side rockets with their flames.
void PowerUps4_Draw();
// Pairs of side rockets per volley.
int PowerUps4_GetRocketLevel();
// Stores the level, limited to the rocket's levels.
void PowerUps4_SetRocketLevel(int level);
