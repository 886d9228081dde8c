// HUD motion: arrow-key kicks and a damped spring that sway the HUD layer.
#pragma once

#include "raylib.h"

void HUDMotion_Init();
void HUDMotion_Update(float dt);
void HUDMotion_Reset();
Vector2 HUDMotion_GetOffset();
void HUDMotion_SetEnabled(bool enabled);
bool HUDMotion_IsEnabled();
