// Coins: the animated falling coins and the collected value.
#pragma once

#include "ship/player.h"

// Clears pool and count and (re)loads the animation.
void Coins_Init();
// A falling coin at (x, y), where an enemy was destroyed; none when the pool is full.
void Coins_Spawn(float x, float y);
// Animation, fall and collection; a null player collects nothing.
void Coins_Update(float dt, Player *player);
// Draws every falling coin at the animation's current frame.
void Coins_Draw();
// The value collected in this round, as the HUD shows it.
int Coins_GetCount();
// Count 0, every coin gone, animation restarted; frames stay loaded.
void Coins_ResetCount();
// Releases the animation's frames and clears the coins and the count.
void Coins_Unload();
