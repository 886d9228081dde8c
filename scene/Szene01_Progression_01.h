// The score, the score events and the progression's lifecycle.
#pragma once

// The current score as of the last Progression_Update or Progression_SetStartScore.
extern int Scene01_Progression_CurrentScore;

// Start-up: score 0, no score event reached, every fade machine idle.
void Progression_Init();
// Begins a round at the given score (a negative one counts as 0).
void Progression_SetStartScore(int startScore);
// Recomputes the score and advances the fade machines.
void Progression_Update();
// The current score: the start score plus the points of every enemy kind.
int Progression_GetScore();
// The score the round started with, 0 or a code's number.
int Progression_GetStartScore();
// The score has reached the ringed planet's event, where the background pictures begin. Not called by the game.
bool Progression_AreBackgroundImagesActive();
// The score is 0 or more: the second planet's event. Not called by the game.
bool Progression_IsPlanet02Active();
// The score has reached the galaxy's event. Not called by the game.
bool Progression_IsGalaxy01Active();
