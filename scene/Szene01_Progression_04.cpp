// Placeholder: filled in by the module's own work.
#include "scene/Szene01_Progression_04.h"

void Szene01_Progression_Background_Reset() {}
void Szene01_Progression_Background_Update() {}
bool Progression_AreSpaceshipRuinsAActive() { return false; }
bool Progression_AreSpaceshipRuinsBActive() { return false; }
bool Progression_AreSteelPlatesActive() { return false; }
float Progression_GetSpaceshipRuinsAOpacity() { return 0.0f; }
float Progression_GetSpaceshipRuinsBOpacity() { return 0.0f; }
float Progression_GetSteelPlatesOpacity() { return 0.0f; }
