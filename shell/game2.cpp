// Game flow: the window keys, the logo splash, the game states with their
// timers, the pause, the fixed order of a round's update and the restart a
// short delay after the ship is destroyed.
#include "shell/game2.h"

#include <cstddef>
#include <span>

#include "audio/Level1Soundtrack.h"
#include "audio/Sounds.h"
#include "common/controls.h"
#include "enemy_kinds/EnemyKinds.h"
#include "pickups/PowerUps.h"
#include "pickups/PowerUps2.h"
#include "pickups/coins.h"
#include "scene/BackgroundObjects_Images.h"
#include "scene/BackgroundObjects_SpaceshipRuins.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/Szene01_Progression_03.h"
#include "scene/level1.h"
#include "scene/stars.h"
#include "ship/effects.h"
#include "shell/HUDMotion.h"
#include "shell/game1.h"
#include "shell/menu.h"
#include "common/platform.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr float kGameLogoFadeSeconds = 1.0f;
constexpr float kLevelIntroSeconds = 3.0f;
constexpr float kCountdownStepSeconds = 1.0f;
constexpr float kRestartDelaySeconds = 3.0f;
constexpr int kStrongStartScore = 39999;  // above it rounds begin at kStrongStartWeaponLevel
constexpr int kStrongStartWeaponLevel = 3;
// The kinds updated before the round's first score update (the fighters and the
// saucers); the others follow it, as the round's fixed order has them.
constexpr size_t kKindsBeforeFirstScoreUpdate = 2;

namespace {

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// Alt+Enter or F11 toggles the borderless window (in a browser, fullscreen),
// F12 minimises; in every state.
void HandleWindowKeys() {
    if ((AltHeld() && IsKeyPressed(KEY_ENTER)) || IsKeyPressed(KEY_F11)) Platform_ToggleBorderlessWindowed();
    if (IsKeyPressed(KEY_F12)) MinimizeWindow();
}

// Advances the splash; the studio logo's stage drops its excess time, the
// game logo's ends the splash.
void UpdateSplash(float dt) {
    shell.logoTimer += dt;
    if (shell.logoStage == LOGO_STUDIO && shell.logoTimer >= kStudioLogoSeconds) {
        shell.logoTimer = 0.0f;
        shell.logoStage = LOGO_GAME;
    } else if (shell.logoStage == LOGO_GAME && shell.logoTimer >= kGameLogoFadeSeconds) {
        shell.logoStage = LOGO_DONE;
        shell.logoShowing = false;
    }
}

bool PausePressed() { return Controls_Pressed(ACTION_PAUSE); }

// The backdrop moves in every state unless paused.
void UpdateBackdrop(float dt) {
    if (Progression_AreStarsActive()) Stars_Update(dt);
    BackgroundObjects_SpaceshipRuins_Update(dt);
    BackgroundObjects_Images_Update(dt);
}

// The countdown from its first digit; no destruction is pending in a new round.
void BeginCountdown() {
    shell.deathTimer = 0.0f;
    shell.countdownTimer = 0.0f;
    shell.countdownNumber = kCountdownStart;
    shell.state = STATE_COUNTDOWN;
}

void UpdateMenu() {
    bool startRequested = false;
    bool menuQuit = false;
    int startScore = -1;
    Menu_Update(&shell.menuSelection, &startRequested, &menuQuit, &startScore);
    if (startRequested) {
        if (startScore != 0) {
            // An accepted code skips the level intro.
            InitialiseGameRound(startScore);
            BeginCountdown();
        } else {
            Progression_SetStartScore(0);
            shell.state = STATE_LEVEL_INTRO;
            shell.levelIntroTimer = 0.0f;
        }
    }
    if (menuQuit) shell.quitRequested = true;
}

void UpdateLevelIntro(float dt) {
    shell.levelIntroTimer += dt;
    if (shell.levelIntroTimer >= kLevelIntroSeconds) {
        BeginCountdown();
        InitialiseGameRound(0);
    }
}

// A long frame advances the countdown by one digit only.
void UpdateCountdown(float dt) {
    if (shell.countdownTimer + dt >= kCountdownStepSeconds) {
        shell.countdownTimer = 0.0f;
        shell.countdownNumber--;
        if (shell.countdownNumber <= 0) shell.state = STATE_PLAYING;
    } else {
        shell.countdownTimer += dt;
    }
}

// The plates, the coins, the ship, its guns and every enemy kind with its
// points, as every round start and every restart sets them up.
void SetUpRoundObjects() {
    Level1_Init();
    Coins_Init();
    Game_ResetShipAndEnemies();
}

// The restart after destruction, from the round's start score.
void RestartRound() {
    Level1_Unload();
    Level1Soundtrack_Reset();
    BackgroundObjects_SpaceshipRuins_Reset();
    BackgroundObjects_Images_Reset();

    for (const PowerUpOperations &kind : kPowerUpOperations) kind.reset();
    Coins_ResetCount();
    HUDMotion_Reset();

    SetUpRoundObjects();

    if (Progression_GetStartScore() > kStrongStartScore) PowerUps2_SetWeaponLevel(kStrongStartWeaponLevel);

    Progression_Update();  // the score falls back to the start score
    BeginCountdown();
}

// The round update, in its fixed order.
void UpdateRound(float dt) {
    if (!player.destroyed) Player_Update(&player, dt);
    Weapons_Update(bullets, dt, player.x, player.y, player.destroyed);
    Level1_Update(dt);
    const std::span<const EnemyKindOperations> kinds = kEnemyKindOperations;
    // NOTE: the round's fixed order has its first score update, which also steps
    // every fade machine, between the saucers and the cruiser.
    for (const EnemyKindOperations &kind : kinds.first(kKindsBeforeFirstScoreUpdate)) kind.update(dt, &player);
    Progression_Update();
    for (const EnemyKindOperations &kind : kinds.subspan(kKindsBeforeFirstScoreUpdate)) kind.update(dt, &player);

    for (const EnemyKindOperations &kind : kinds) kind.checkCollisions(bullets);
    // Points of this frame's hits count in this frame. NOTE: this second score
    // update also steps every fade machine a second time: moving or dropping it
    // changes how long every fade takes in play (half its nominal time now).
    Progression_Update();

    // A ship destroyed by one kind is not rammed by the next.
    for (const EnemyKindOperations &kind : kinds)
        if (!player.destroyed) kind.checkPlayerCollision(&player);

    Coins_Update(dt, &player);
    Effects_Update(dt);
    for (const PowerUpOperations &kind : kPowerUpOperations) kind.update(dt);
    for (const PowerUpOperations &kind : kPowerUpOperations)
        if (!player.destroyed) kind.checkPlayerCollision(&player);

    HUDMotion_Update(dt);
    Sounds_Update(player.destroyed);
    Level1Soundtrack_Update();

    if (player.destroyed) {
        shell.deathTimer += dt;
        if (shell.deathTimer >= kRestartDelaySeconds) RestartRound();
    }
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// One frame of game logic.
void Game_Update(float dt) {
    Controls_Update();
    HandleWindowKeys();

    if (shell.logoShowing) {
        UpdateSplash(dt);
        return;
    }

    if (shell.state == STATE_PLAYING && PausePressed()) shell.gamePaused = !shell.gamePaused;

    if (!shell.gamePaused) UpdateBackdrop(dt);

    switch (shell.state) {
        case STATE_MENU: UpdateMenu(); break;
        case STATE_LEVEL_INTRO: UpdateLevelIntro(dt); break;
        case STATE_COUNTDOWN: UpdateCountdown(dt); break;
        case STATE_PLAYING:
            if (!shell.gamePaused) UpdateRound(dt);
            break;
        default: break;
    }
}

// Prepares a round that begins at `startScore` points.
void InitialiseGameRound(int startScore) {
    Progression_SetStartScore(startScore);
    HUDMotion_Init();
    BackgroundObjects_Images_StartRound();

    SetUpRoundObjects();

    for (const PowerUpOperations &kind : kPowerUpOperations) kind.reset();

    if (startScore > kStrongStartScore) PowerUps2_SetWeaponLevel(kStrongStartWeaponLevel);

    Progression_Update();
}
