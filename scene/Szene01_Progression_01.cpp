// Placeholder: filled in by the module's own work.
#include "scene/Szene01_Progression_01.h"

int Scene01_Progression_CurrentScore = 0;

void Progression_Init() {}
void Progression_SetStartScore(int /*startScore*/) {}
void Progression_Update() {}
int Progression_GetScore() { return 0; }
int Progression_GetStartScore() { return 0; }
bool Progression_AreBackgroundImagesActive() { return false; }
bool Progression_IsPlanet02Active() { return false; }
bool Progression_IsGalaxy01Active() { return false; }
