// Entry point of the game: opens the window, loads the logos and the version
// line, initialises every module once, runs the frame loop and shuts down.
#include "shell/game1.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "audio/AudioDevice.h"
#include "common/controls.h"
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
#include "shell/assetfiles.h"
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
// does not open or holds no characters leaves `out` as it was; one that does
// not open is named on stderr.
void Game_ReadVersionText(const char *path, char *out, int size) {
    FILE *file = std::fopen(path, "r");
    if (!file) {
        AssetFiles_Report(path, "is missing");
        return;
    }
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

//----------------------------------------------------------------------------------
// Start-up in steps
//----------------------------------------------------------------------------------
namespace {

// One step of start-up: true when it is finished, false when it has more to
// do in its next call.
using StartupStepFunction = bool (*)();

// The window, with its frame rate and without an exit key. False with nothing
// else done when no window could be opened.
bool OpenGameWindow() {
    SetTraceLogLevel(LOG_NONE);
    AssetFiles_Start();  // a picture or clip that fails is named on stderr
    Platform_EnterGameFolder();
    Platform_ChooseVideoDriver();
    InitWindow(kFieldWidth, kFieldHeight, kWindowTitle);
    if (!IsWindowReady()) return false;
    Platform_WindowOpened();
    SetExitKey(KEY_NULL);  // Escape belongs to the code entry
    SetTargetFPS(kTargetFps);
    return true;
}

// After the window, the shell's own steps, then the modules'.
// Each logo is decoded twice, by the check of its first read and by its load:
// two steps, so that neither keeps a browser from drawing its page for long.
constexpr std::array<StartupStepFunction, 5> kShellSteps = {{
    [] {
        AssetFiles_Check(kStudioLogoPath);
        return true;
    },
    [] {
        studioLogo = LoadTexture(kStudioLogoPath);
        return true;
    },
    [] {
        AssetFiles_Check(kGameLogoPath);
        return true;
    },
    [] {
        gameLogo = LoadTexture(kGameLogoPath);
        return true;
    },
    [] {
        std::snprintf(versionText, sizeof versionText, "%s", kDefaultVersionText);
        Game_ReadVersionText(kVersionPath, versionText, kVersionTextSize);
        Game_ResetShell();
        return true;
    },
}};

// The modules in start-up order, split where one step would keep a browser
// from drawing its page for long. The coins, the plates and the HUD motion
// are set up by each round instead.
constexpr std::array<StartupStepFunction, 6> kModuleSteps = {{
    [] {
        Progression_Init();
        BackgroundObjects_SpaceshipRuins_Init();
        return true;
    },
    [] {
        BackgroundObjects_Images_Init();
        return true;
    },
    [] {
        Stars_Init();
        Effects_Init();
        Game_ResetShipAndEnemies();
        for (const PowerUpOperations &kind : kPowerUpOperations) kind.init();
        return true;
    },
    [] {
        Sounds_OpenDevice();  // the soundtrack needs the device
        return true;
    },
    Sounds_BuildNext,  // one sound a call
    [] {
        Level1Soundtrack_Init();
        return true;
    },
}};

int startupStep = 0;   // the step Game_StartupStep takes next; 0 opens the window
int startupCalls = 0;  // calls of Game_StartupStep in this start-up

// The step after the window: the shell's, then the modules'.
StartupStepFunction StepAfterWindow(int index) {
    const int shellSteps = static_cast<int>(kShellSteps.size());
    return index < shellSteps ? kShellSteps[static_cast<std::size_t>(index)]
                              : kModuleSteps[static_cast<std::size_t>(index - shellSteps)];
}

}  // namespace

// Initialises the modules in start-up order.
void Game_InitModules() {
    for (const StartupStepFunction step : kModuleSteps) {
        while (!step()) {
        }
    }
}

// Takes the next step of start-up; starts over after the last one.
StartupResult Game_StartupStep() {
    startupCalls++;
    if (startupStep == 0) {
        if (!OpenGameWindow()) {
            startupCalls = 0;
            return STARTUP_NO_WINDOW;
        }
        startupStep = 1;
        return STARTUP_MORE;
    }
    if (StepAfterWindow(startupStep - 1)()) startupStep++;
    if (startupStep <= static_cast<int>(kShellSteps.size() + kModuleSteps.size())) return STARTUP_MORE;
    startupStep = 0;
    startupCalls = 0;
    return STARTUP_DONE;
}

// The share of start-up's calls taken, 0 to 1.
float Game_StartupProgress() {
    // The window, then a call per step, but the bank takes one per sound.
    const int calls = 1 + static_cast<int>(kShellSteps.size() + kModuleSteps.size()) - 1 + Sounds_BuildSteps();
    return static_cast<float>(startupCalls) / static_cast<float>(calls);
}

// Opens the window, loads the logos and the version line and initialises
// every module.
bool Game_Startup() {
    startupStep = 0;
    startupCalls = 0;
    for (;;) {
        const StartupResult result = Game_StartupStep();
        if (result != STARTUP_MORE) return result == STARTUP_DONE;
    }
}

// Releases everything and closes the window.
void Game_Shutdown() {
    Game_Cleanup();
    BackgroundObjects_Images_Unload();  // a second call does nothing
    CloseWindow();
}

// One frame: the frame that chose QUIT GAME is not drawn.
bool Game_Frame() {
    AudioDevice_Watch(AudioDevice_Clock());  // a lost sound device is noticed and opened again
    Game_Update(GetFrameTime());
    if (shell.quitRequested) return false;
    Game_Draw();
    return true;
}

// Pauses a round in play; the splash, menu, intro and countdown go on.
void Game_PauseWhileAway() {
    if (!shell.logoShowing && shell.state == STATE_PLAYING) shell.gamePaused = true;
    Controls_ReleaseFingers();  // a hidden page hears of no finger lifting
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
