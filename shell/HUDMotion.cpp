#include "shell/HUDMotion.h"
void HUDMotion_Init() {}
void HUDMotion_Update(float) {}
void HUDMotion_Reset() {}
Vector2 HUDMotion_GetOffset() { return Vector2{0, 0}; }
void HUDMotion_SetEnabled(bool) {}
bool HUDMotion_IsEnabled() { return true; }
