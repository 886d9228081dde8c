// The heavy cruiser, the third enemy kind.
#pragma once

#include "ship/player.h"
#include "ship/weapons.h"

// Clears the cruisers and their orbs; the first spawn check comes after its row's first delay.
void Enemies3_Init();
// Spawn checks while the cruiser's gate is open, its descent, sway and fire, then the orbs.
void Enemies3_Update(float dt, Player *player);
// The player's bullets (each hit rings), then the rockets, against the cruiser.
void Enemies3_CheckCollisions(Bullet *bullets);
// The cruiser ramming the ship.
void Enemies3_CheckPlayerCollision(Player *player);
// Draws the orbs, then the cruiser with its strength bar.
void Enemies3_Draw();
// Points earned by destroying cruisers in this round.
int Enemies3_GetScore();
// Clears the cruisers' points, for a new round.
void Enemies3_ResetScore();
