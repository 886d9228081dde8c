// The steel plates that scroll under the playing field.
#pragma once

// Lays out the plates for a new round, downwards from near the top of the field.
void Level1_Init();
// Scrolls the plates down while they show and lays those that left the window
// again above it.
void Level1_Update(float dt);
// Draws every plate with its decoration at the steel plates' opacity.
void Level1_Draw();
// Every plate gone.
void Level1_Unload();
