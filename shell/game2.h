// Game flow: window keys, splash, states, pause and the round's update order.
#pragma once

// One frame of game logic: window keys, splash, menu, intro, countdown, pause or the round.
void Game_Update(float dt);
// Sets up a new round that begins at `startScore` points (a strong start also raises the weapon level).
void InitialiseGameRound(int startScore);
