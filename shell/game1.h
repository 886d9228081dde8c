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

// The stages of the logo splash.
enum LogoStage {
    LOGO_STUDIO = 0,  // the studio logo fades in, stays and fades out
    LOGO_GAME = 1,    // the game logo fades in
    LOGO_DONE = 2,    // the splash is over
};

// Room for the version line shown on the title screen.
constexpr int kVersionTextSize = 256;  // characters, terminating zero included
// How long the studio logo shows before the game logo fades in.
constexpr float kStudioLogoSeconds = 4.0f;

// What the shell shows and its timers: one record, so that start-up and the
// tests put it back the same way.
struct ShellState {
    int state;              // a GameState
    bool gamePaused;        // a round is paused: PAUSE blinks over the field
    int menuSelection;      // highlighted menu entry, 0 for the top one
    bool logoShowing;       // the splash runs until both logos are through
    int logoStage;          // a LogoStage
    float logoTimer;        // s into the current logo stage
    int countdownNumber;    // the digit on screen
    float countdownTimer;   // s into the current digit
    float levelIntroTimer;  // s into "GET READY!"
    float deathTimer;       // s since the ship was destroyed
    bool quitRequested;     // QUIT GAME was chosen
};

// The countdown's first digit.
constexpr int kCountdownStart = 4;

// The shell's state as the game starts: the splash, then the menu.
constexpr ShellState kShellStart = {
    .state = STATE_MENU,
    .gamePaused = false,
    .menuSelection = 0,
    .logoShowing = true,
    .logoStage = LOGO_STUDIO,
    .logoTimer = 0.0f,
    .countdownNumber = kCountdownStart,
    .countdownTimer = 0.0f,
    .levelIntroTimer = 0.0f,
    .deathTimer = 0.0f,
    .quitRequested = false,
};

// The shell's state, one record.
extern ShellState shell;
// The player's ship.
extern Player player;
// The ship's shots in flight, shared by the guns and the enemies' hit passes.
extern Bullet bullets[kBulletPoolSize];
// The version line drawn in the corner of the screen; set by Game_Startup.
extern char versionText[kVersionTextSize];
// The studio's logo, the first picture of the splash.
extern Texture2D studioLogo;
// The game's logo: fades in after the studio logo and stays behind the title menu.
extern Texture2D gameLogo;

// Reads the first line of the version file into `out`; keeps `out` when the
// file does not open or holds no characters.
void Game_ReadVersionText(const char *path, char *out, int size);
// Puts the shell's state back to `kShellStart`.
void Game_ResetShell();
// Sets up the ship, its guns and every enemy kind with its points, as
// start-up and every round do.
void Game_ResetShipAndEnemies();
// Initialises every module in start-up order (the window must be open).
void Game_InitModules();
// Start-up: window, logos, version line, modules. False, with nothing else
// done, when no window could be opened.
bool Game_Startup();
// What a step of start-up left to do.
enum StartupResult {
    STARTUP_MORE,       // call Game_StartupStep again
    STARTUP_DONE,       // the game is ready for its first frame
    STARTUP_NO_WINDOW,  // no window could be opened; nothing else was done
};
// Game_Startup one step at a time, each short, for a browser that draws its
// page between them: the same calls in the same order.
StartupResult Game_StartupStep();
// How far the start-up under way has come, 0 to 1.
float Game_StartupProgress();
// Shutdown: releases everything and closes the window.
void Game_Shutdown();
// One frame of the run: update, then draw unless that update chose QUIT GAME.
// False once the run is over. The desktop's loop and the browser's frame
// callback both call it.
bool Game_Frame();
// The player has looked away (the browser's tab is hidden): a round in play
// pauses as with the pause key, and no finger is taken as still down.
void Game_PauseWhileAway();
// Start-up, frame loop and shutdown of one run; returns the exit status.
int Game_Main();
// Releases the layers, logos and the modules' resources.
void Game_Cleanup();
