// Placeholder: filled in by the module's own work.
#include "scene/Szene01_Progression_05.h"

void Szene01_Progression_Soundtrack_Reset() {}
void Szene01_Progression_Soundtrack_Update() {}
float Progression_GetSoundtrackOpacity() { return 0.0f; }
bool Progression_IsSoundtrackActive() { return false; }
int Progression_GetSoundtrackId() { return 0; }
