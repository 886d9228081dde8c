// Placeholder shell, replaced by the real one shortly.
#include "shell/game1.h"
int state = 0; bool gamePaused = false; int menuSelection = 0; bool logoShowing = true; int logoStage = 0;
float logoTimer = 0; int countdownNumber = 4; float countdownTimer = 0; float levelIntroTimer = 0; float deathTimer = 0;
bool quitRequested = false; Player player{}; Bullet bullets[kBulletPoolSize]{}; char versionText[kVersionTextSize] = "Version unbekannt";
Texture2D studioLogo{}; Texture2D gameLogo{};
void Game_ReadVersionText(const char *, char *, int) {}
void Game_InitModules() {}
int Game_Main() { return 0; }
void Game_Cleanup() {}
