// The score, the score events and the progression's lifecycle.
#pragma once

// The current score as of the last Progression_Update or Progression_SetStartScore.
extern int Scene01_Progression_CurrentScore;

void Progression_Init();
// Begins a round at the given score (a negative one counts as 0).
void Progression_SetStartScore(int startScore);
// Recomputes the score and advances the fade machines.
void Progression_Update();
int Progression_GetScore();
int Progression_GetStartScore();
bool Progression_AreBackgroundImagesActive();
bool Progression_IsPlanet02Active();
bool Progression_IsGalaxy01Active();
