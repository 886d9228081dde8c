// HUD motion: arrow-key kicks and a damped spring that sway the HUD layer.
#pragma once

#include "raylib.h"

// Switches the sway on and puts the HUD back at rest, for a new round.
void HUDMotion_Init();
// Kicks the HUD from this frame's arrow-key presses, then springs it back one step.
void HUDMotion_Update(float dt);
// Puts the HUD back at rest, still and centred.
void HUDMotion_Reset();
// How far the HUD layer is drawn from its place, in px.
Vector2 HUDMotion_GetOffset();
// Switches the sway on or off; off also puts the HUD at rest. Not called by the game.
void HUDMotion_SetEnabled(bool enabled);
// Whether the HUD sways with the steering. Not called by the game.
bool HUDMotion_IsEnabled();
