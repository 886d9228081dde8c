// Frame composition: the game and HUD layers, letterboxed into the window.
#pragma once

#include "raylib.h"

// The letterbox rectangle of the field-sized layers in a window of sw by sh.
Rectangle Game_LetterboxRect(int sw, int sh);
// Draws the splash, or the game and HUD layers, and presents them letterboxed with the HUD's sway.
void Game_Draw();
// Releases both layers (they are created again by the next Game_Draw).
void Game_UnloadLayers();
