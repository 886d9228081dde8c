// The opacity fade machines: ruins A, ruins B and steel plates.
#pragma once

void Szene01_Progression_Background_Reset();
void Szene01_Progression_Background_Update();
bool Progression_AreSpaceshipRuinsAActive();
bool Progression_AreSpaceshipRuinsBActive();
bool Progression_AreSteelPlatesActive();
float Progression_GetSpaceshipRuinsAOpacity();
float Progression_GetSpaceshipRuinsBOpacity();
float Progression_GetSteelPlatesOpacity();
