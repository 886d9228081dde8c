// Entry point, start-up, shutdown and the shell's shared globals.
#pragma once

#include "raylib.h"
#include "ship/player.h"
#include "ship/weapons.h"

// What the shell is doing: title menu, level intro, countdown or a round in play.
enum GameState {
    STATE_MENU = 0,
    STATE_LEVEL_INTRO = 1,
    STATE_COUNTDOWN = 2,
    STATE_PLAYING = 3,
};

// Room for the version line shown on the title screen.
constexpr int kVersionTextSize = 256;  // characters, terminating zero included
// How long the studio logo shows before the game logo fades in.
constexpr float kStudioLogoSeconds = 4.0f;  // s

// The current GameState.
extern int state;
// The round is paused: nothing moves and PAUSE blinks over the field.
extern bool gamePaused;
// The highlighted title-menu entry: 0 START GAME, 1 INSERT CODE, 2 QUIT GAME.
extern int menuSelection;
// The start-up splash is still on screen; the shell waits for it.
extern bool logoShowing;
// Splash stage: 0 studio logo, 1 game logo fading in, 2 done.
extern int logoStage;
// Seconds spent in the current splash stage.
extern float logoTimer;
// The digit the countdown before a round shows, 4 down to 1.
extern int countdownNumber;
// Seconds the current countdown digit has been shown.
extern float countdownTimer;
// Seconds the level intro has been shown.
extern float levelIntroTimer;
// Seconds since the ship was destroyed; the round restarts after three.
extern float deathTimer;
// QUIT GAME was chosen: the frame loop ends after this frame.
extern bool quitRequested;
// The player's ship.
extern Player player;
// The ship's shots in flight, shared by the guns and the enemies' hit passes.
extern Bullet bullets[kBulletPoolSize];
// The version line drawn in the title screen's corner.
extern char versionText[kVersionTextSize];
// The studio's logo, the first picture of the splash.
extern Texture2D studioLogo;
// The game's logo: fades in after the studio logo and stays behind the title menu.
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
