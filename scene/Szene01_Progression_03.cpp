// Placeholder: filled in by the module's own work.
#include "scene/Szene01_Progression_03.h"

void Szene01_Progression_Stars_Reset() {}
void Szene01_Progression_Stars_Update() {}
float Progression_GetStarsSpeedMultiplier() { return 1.0f; }
bool Progression_AreStarsActive() { return true; }
