// The level music, synthesized block by block into an audio stream.
#pragma once

// Opens the music's audio stream and starts it.
void Level1Soundtrack_Init();
// Follows the soundtrack level's volume and writes the next block of the song when
// the stream wants one; at level 0 the music stops and the song time stands still.
void Level1Soundtrack_Update();
// Reopens the stream for a restarted round; it plays at once when the level is above 0.
void Level1Soundtrack_Reset();
// Stops the music and rewinds the song to its start.
void Level1Soundtrack_Stop();
// Stops the music and releases its stream.
void Level1Soundtrack_Unload();
