// Formation fighters, the first enemy kind.
#pragma once

#include "ship/player.h"
#include "ship/weapons.h"

// An enemy shot of the fighters and the saucers.
struct EnemyBullet {
    float x;
    float y;
    float vx;  // px/s
    float vy;  // px/s
    bool active;
};

// Clears both pools and the spawn state.
void Enemies_Init();
// Spawning, movement, firing and enemy bullets for one frame.
void Enemies_Update(float dt, Player *player);
// The hit pass against the player's bullets, then the rocket pass.
void Enemies_CheckCollisions(Bullet *bullets);
// The contact pass against the ship.
void Enemies_CheckPlayerCollision(Player *player);
// Draws the enemy bullets, then the fighters.
void Enemies_Draw();
// Points earned by destroying fighters in this round.
int Enemies_GetScore();
// Clears the fighters' points, for a new round.
void Enemies_ResetScore();
// Spawns the next formation while the fighters' gate is open; the update spawns
// formations by itself. Not called by the game.
void Enemies_SpawnFormation();
