// Placeholder: filled in by the module's own work.
#include "audio/Level1Soundtrack.h"

void Level1Soundtrack_Init() {}
void Level1Soundtrack_Update() {}
void Level1Soundtrack_Reset() {}
void Level1Soundtrack_Stop() {}
void Level1Soundtrack_Unload() {}
