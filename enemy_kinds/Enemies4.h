// The spinning gunship, the fourth enemy kind.
#pragma once

#include "ship/player.h"
#include "ship/weapons.h"

// Clears the gunships and their bolts; the first spawn check comes after its row's first delay of open gate.
void Enemies4_Init();
// Keeps the drone sounding and moves the bolts; while `gateOpen` (the kind's
// progression gate) also spawns, flies and fires the gunship, else it stands frozen.
void Enemies4_Update(float dt, Player *player, bool gateOpen);
// The player's bullets, then the rockets, against the gunship; every hit rings.
void Enemies4_CheckCollisions(Bullet *bullets);
// The gunship ramming the ship.
void Enemies4_CheckPlayerCollision(Player *player);
// Draws the bolts, then the turning gunship with its strength bar.
void Enemies4_Draw();
// Points earned by destroying gunships in this round.
int Enemies4_GetScore();
// Clears the gunships' points, for a new round.
void Enemies4_ResetScore();
