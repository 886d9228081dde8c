// Game flow: window keys, splash, states, pause and the round's update order.
#pragma once

void Game_Update(float dt);
void InitialiseGameRound(int startScore);
