#include "shell/game3.h"
Rectangle Game_LetterboxRect(int, int) { return Rectangle{}; }
void Game_Draw() {}
void Game_UnloadLayers() {}
