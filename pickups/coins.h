// Coins: the animated falling coins and the collected value.
#pragma once

#include "ship/player.h"

// Clears pool and count and (re)loads the animation.
void Coins_Init();
void Coins_Spawn(float x, float y);
// Animation, fall and collection; a null player collects nothing.
void Coins_Update(float dt, Player *player);
void Coins_Draw();
int Coins_GetCount();
// Count 0, every coin gone, animation restarted; frames stay loaded.
void Coins_ResetCount();
void Coins_Unload();
