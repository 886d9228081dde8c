// The soundtrack fade machine.
#pragma once

void Szene01_Progression_Soundtrack_Reset();
void Szene01_Progression_Soundtrack_Update();
float Progression_GetSoundtrackOpacity();
bool Progression_IsSoundtrackActive();
int Progression_GetSoundtrackId();
