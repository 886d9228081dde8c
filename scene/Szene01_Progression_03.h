// The star speed fade machine.
#pragma once

void Szene01_Progression_Stars_Reset();
void Szene01_Progression_Stars_Update();
float Progression_GetStarsSpeedMultiplier();
bool Progression_AreStarsActive();
