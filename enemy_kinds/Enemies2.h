// Sweeping saucers, the second enemy kind.
#pragma once

#include "enemy_kinds/Enemies.h"

// Clears the saucers and their shots; the first wave comes after its row's first delay.
void Enemies2_Init();
// Spawns waves while the saucers' gate is open, sweeps and fires the saucers, moves their shots.
void Enemies2_Update(float dt, Player *player);
// The player's bullets, then the rockets, against the saucers.
void Enemies2_CheckCollisions(Bullet *bullets);
// Saucers ramming the ship.
void Enemies2_CheckPlayerCollision(Player *player);
// Draws the saucers' shots, then the saucers.
void Enemies2_Draw();
// Points earned by destroying saucers in this round.
int Enemies2_GetScore();
// Clears the saucers' points, for a new round.
void Enemies2_ResetScore();
// Spawns the next wave while the saucers' gate is open; the update spawns waves
// by itself. Not called by the game.
void Enemies2_SpawnFormation();
