// The opacity fade machines: ruins A, ruins B and steel plates.
#pragma once

// Every opacity channel idle and invisible.
void Szene01_Progression_Background_Reset();
// Starts the fades the score calls for and steps the running ones by the frame time.
void Szene01_Progression_Background_Update();
// Ruins group A is in one of its score ranges or still fading out.
bool Progression_AreSpaceshipRuinsAActive();
// Ruins group B is in its score range or still fading out.
bool Progression_AreSpaceshipRuinsBActive();
// The steel plates are in their score range or still fading out.
bool Progression_AreSteelPlatesActive();
// Ruins group A's opacity, 0 to 1.
float Progression_GetSpaceshipRuinsAOpacity();
// Ruins group B's opacity, 0 to 1.
float Progression_GetSpaceshipRuinsBOpacity();
// The steel plates' opacity, 0 to 1.
float Progression_GetSteelPlatesOpacity();
