// The level music, synthesized block by block into an audio stream.
#pragma once

void Level1Soundtrack_Init();
void Level1Soundtrack_Update();
void Level1Soundtrack_Reset();
void Level1Soundtrack_Stop();
void Level1Soundtrack_Unload();
