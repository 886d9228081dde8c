#include "shell/game2.h"
void Game_Update(float) {}
void InitialiseGameRound(int) {}
