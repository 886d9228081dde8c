// Entry point, start-up, shutdown and the shell's shared globals.
#pragma once

#include "raylib.h"
#include "ship/player.h"
#include "ship/weapons.h"

enum GameState {
    STATE_MENU = 0,
    STATE_LEVEL_INTRO = 1,
    STATE_COUNTDOWN = 2,
    STATE_PLAYING = 3,
};

constexpr int kVersionTextSize = 256;  // characters, terminating zero included
// How long the studio logo shows before the game logo fades in.
constexpr float kStudioLogoSeconds = 4.0f;  // s

extern int state;
extern bool gamePaused;
extern int menuSelection;
extern bool logoShowing;
extern int logoStage;
extern float logoTimer;
extern int countdownNumber;
extern float countdownTimer;
extern float levelIntroTimer;
extern float deathTimer;
extern bool quitRequested;
extern Player player;
extern Bullet bullets[kBulletPoolSize];
extern char versionText[kVersionTextSize];
extern Texture2D studioLogo;
extern Texture2D gameLogo;

// Reads the first line of the version file into `out`; keeps `out` when the
// file does not open or holds no characters.
void Game_ReadVersionText(const char *path, char *out, int size);
// Initialises every module in start-up order (the window must be open).
void Game_InitModules();
// Start-up: window, logos, version line, modules. False, with nothing else
// done, when no window could be opened.
bool Game_Startup();
// Shutdown: releases everything and closes the window.
void Game_Shutdown();
// Start-up, frame loop and shutdown of one run; returns the exit status.
int Game_Main();
// Releases the layers, logos and the modules' resources.
void Game_Cleanup();
