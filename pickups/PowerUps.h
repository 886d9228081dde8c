// Shield power-up, and the falling pickup shared by the three power-up kinds.
#pragma once

#include "ship/player.h"

// One falling pickup.
struct PowerUp {
    float x;
    float y;
    float phase;  // pulse angle, rad
    bool active;
};

void PowerUps_Init();
void PowerUps_Reset();
// Rolls 3 in 100 for a shield power-up at (x, y).
void PowerUps_SpawnShield(float x, float y);
void PowerUps_Update(float dt);
void PowerUps_CheckPlayerCollision(Player *player);
void PowerUps_Draw();
