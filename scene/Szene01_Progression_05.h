// The soundtrack fade machine.
#pragma once

// No soundtrack chosen, volume 0.
void Szene01_Progression_Soundtrack_Reset();
// Chooses the soundtrack for the score at full volume, or fades it out when the
// score leaves its range.
void Szene01_Progression_Soundtrack_Update();
// The music's volume factor, 0 to 1.
float Progression_GetSoundtrackOpacity();
// A soundtrack is chosen or still fading out. Not called by the game.
bool Progression_IsSoundtrackActive();
// The id of the chosen soundtrack, 0 for none. Not called by the game.
int Progression_GetSoundtrackId();
