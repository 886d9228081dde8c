// Entry point of the game: opens the window, loads the logos and the version
// line, initialises every module once, runs the frame loop and shuts down.
#include "shell/game1.h"

#include <cstdio>
#include <cstring>

#include "audio/Level1Soundtrack.h"
#include "audio/Sounds.h"
#include "enemy_kinds/EnemyKinds.h"
#include "pickups/PowerUps.h"
#include "pickups/coins.h"
#include "scene/BackgroundObjects_Images.h"
#include "scene/BackgroundObjects_SpaceshipRuins.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/level1.h"
#include "scene/stars.h"
#include "ship/effects.h"
#include "shell/HUDMotion.h"
#include "shell/game2.h"
#include "shell/game3.h"
#include "common/platform.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr const char *kWindowTitle = "Corvane Vandrel";
constexpr int kTargetFps = 30;
constexpr const char *kStudioLogoPath = "graphics/CorvaneGameStudio.png";
constexpr const char *kGameLogoPath = "graphics/GameLogo.png";
constexpr const char *kVersionPath = "version/Version.txt";
constexpr const char *kDefaultVersionText = "Version unbekannt";

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
ShellState shell = kShellStart;
Player player{};
Bullet bullets[kBulletPoolSize]{};
char versionText[kVersionTextSize] = {};
Texture2D studioLogo{};
Texture2D gameLogo{};

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Reads the first line of `path` into `out` without its line end. A file that
// does not open or holds no characters leaves `out` as it was.
void Game_ReadVersionText(const char *path, char *out, int size) {
    FILE *file = std::fopen(path, "r");
    if (!file) return;
    char line[kVersionTextSize] = {};
    const int limit = size < kVersionTextSize ? size : kVersionTextSize;
    if (limit > 0 && std::fgets(line, limit, file)) {
        line[std::strcspn(line, "\r\n")] = '\0';
        std::memcpy(out, line, static_cast<size_t>(limit));
        out[limit - 1] = '\0';
    }
    std::fclose(file);
}

void Game_ResetShell() { shell = kShellStart; }

// The ship, its guns, and every enemy kind with its points.
void Game_ResetShipAndEnemies() {
    Player_Init(&player);
    Weapons_Init(bullets);
    for (const EnemyKindOperations &kind : kEnemyKindOperations) {
        kind.init();
        kind.resetScore();
    }
}

// Initialises the modules in start-up order. The coins, the plates and the HUD
// motion are set up by each round instead.
void Game_InitModules() {
    Progression_Init();
    BackgroundObjects_SpaceshipRuins_Init();
    BackgroundObjects_Images_Init();
    Stars_Init();
    Effects_Init();
    Game_ResetShipAndEnemies();
    for (const PowerUpOperations &kind : kPowerUpOperations) kind.init();
    Sounds_Init();  // opens the audio device, which the soundtrack needs
    Level1Soundtrack_Init();
}

// Opens the window, loads the logos and the version line and initialises
// every module.
bool Game_Startup() {
    SetTraceLogLevel(LOG_NONE);
    Platform_EnterGameFolder();
    Platform_ChooseVideoDriver();
    InitWindow(kFieldWidth, kFieldHeight, kWindowTitle);
    if (!IsWindowReady()) return false;
    Platform_WindowOpened();
    SetExitKey(KEY_NULL);  // Escape belongs to the code entry
    SetTargetFPS(kTargetFps);

    studioLogo = LoadTexture(kStudioLogoPath);
    gameLogo = LoadTexture(kGameLogoPath);
    std::snprintf(versionText, sizeof versionText, "%s", kDefaultVersionText);
    Game_ReadVersionText(kVersionPath, versionText, kVersionTextSize);

    Game_ResetShell();
    Game_InitModules();
    return true;
}

// Releases everything and closes the window.
void Game_Shutdown() {
    Game_Cleanup();
    BackgroundObjects_Images_Unload();  // a second call does nothing
    CloseWindow();
}

// One frame: the frame that chose QUIT GAME is not drawn.
bool Game_Frame() {
    Game_Update(GetFrameTime());
    if (shell.quitRequested) return false;
    Game_Draw();
    return true;
}

// Pauses a round in play; the splash, menu, intro and countdown go on.
void Game_PauseWhileAway() {
    if (!shell.logoShowing && shell.state == STATE_PLAYING) shell.gamePaused = true;
}

// One run of the game: start-up, frame loop, shutdown.
int Game_Main() {
    if (!Game_Startup()) {
        std::fprintf(stderr, "%s: the window could not be opened; is a display available?\n", kWindowTitle);
        return 1;
    }
    while (!WindowShouldClose()) {
        if (!Game_Frame()) break;
    }
    Game_Shutdown();
    return 0;
}

// Releases the layers, the logos and the modules' resources; the soundtrack
// goes before the sound bank, which closes the audio device.
void Game_Cleanup() {
    Game_UnloadLayers();
    HUDMotion_Reset();
    UnloadTexture(studioLogo);
    UnloadTexture(gameLogo);
    Level1_Unload();
    Effects_Unload();
    for (const PowerUpOperations &kind : kPowerUpOperations) kind.reset();
    Coins_Unload();
    BackgroundObjects_SpaceshipRuins_Reset();
    BackgroundObjects_Images_Unload();
    Level1Soundtrack_Stop();
    Level1Soundtrack_Unload();
    Sounds_Unload();
}
