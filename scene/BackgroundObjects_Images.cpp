// Placeholder: filled in by the module's own work.
#include "scene/BackgroundObjects_Images.h"

void BackgroundObjects_Images_Init() {}
void BackgroundObjects_Images_StartRound() {}
void BackgroundObjects_Images_Reset() {}
void BackgroundObjects_Images_Update(float /*dt*/) {}
void BackgroundObjects_Images_DrawBehindStars() {}
void BackgroundObjects_Images_DrawInFrontOfStars() {}
void BackgroundObjects_Images_Unload() {}
