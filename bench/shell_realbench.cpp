// Whole-frame benchmarks on the real raylib (run them under an X server, from
// the repository root): the start-up to the first presented frame, the shell's
// floor frame (the game layer cleared and presented, nothing else drawn), the
// backdrop of the busiest round on its own, and the busiest frame of play with
// its round logic alone.
#include <benchmark/benchmark.h>

#include "enemy_kinds/Enemies.h"
#include "enemy_kinds/Enemies2.h"
#include "pickups/PowerUps.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "pickups/coins.h"
#include "raylib.h"
#include "scene/BackgroundObjects_Images.h"
#include "scene/BackgroundObjects_SpaceshipRuins.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/level1.h"
#include "ship/effects.h"
#include "shell/game1.h"
#include "shell/game2.h"
#include "shell/game3.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;
constexpr int kBusyScore = 70000;  // fighters, saucers and the cruiser open; ruins A and B in view

bool gameOpen = false;

void OpenGame() {
    if (gameOpen) return;
    Game_Startup();
    SetTargetFPS(0);  // time frames as fast as the machine draws them
    gameOpen = true;
}

// Launch to first presented frame: window, logos, version line, every
// module's start-up, then the first frame of the splash.
void BM_StartupToFirstFrame(benchmark::State &st) {
    for (auto _ : st) {
        Game_Startup();
        Game_Update(0.0f);
        Game_Draw();
        st.PauseTiming();
        Game_Shutdown();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The splash frame with empty logos: the window background (none where the
// game layer covers the window), the game layer cleared and presented.
void BM_ShellFloorFrame(benchmark::State &st) {
    OpenGame();
    shell.logoShowing = true;
    shell.logoStage = LOGO_DONE;
    const Texture2D studio = studioLogo, title = gameLogo;
    studioLogo = Texture2D{};
    gameLogo = Texture2D{};
    Game_Draw();
    for (auto _ : st) Game_Draw();
    studioLogo = studio;
    gameLogo = title;
}
BENCHMARK(BM_ShellFloorFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A round deep in the level with every backdrop layer in view: the three
// pictures at once, both groups of ruins, the plates and the stars.
void PrepareBusyRound() {
    OpenGame();
    shell.logoShowing = false;
    shell.state = STATE_PLAYING;
    shell.gamePaused = false;
    InitialiseGameRound(kBusyScore);
    // Let all three pictures make their pass together: triggered from a start
    // of 0, then the score jumps past all of their triggers.
    Progression_SetStartScore(0);
    BackgroundObjects_Images_StartRound();
    Progression_SetStartScore(kBusyScore);
    BackgroundObjects_Images_Update(20.0f);
    Game_Draw();  // a real frame, so that the fades read a frame time
    for (int i = 0; i < 4000; i++) Progression_Update();  // every fade has ended
    BackgroundObjects_SpaceshipRuins_Update(0.0f);
    for (int i = 0; i < 100; i++) Level1_Update(0.1f);  // plates all over the window
    // Play long enough for the cruiser to come, with the ship out of harm's way.
    for (int i = 0; i < 75; i++) {
        player.hitCooldown = 1e9f;
        Game_Update(kDt);
    }
}

// Tops every pool up to full: player bullets, side rockets, explosions,
// particles, coins, power-ups and the first two enemy kinds.
void FillPools() {
    player.hitCooldown = 1e9f;  // invulnerable, so that no restart empties the round
    for (int i = 0; i < kBulletPoolSize; i++) {
        Bullet &b = bullets[i];
        if (b.active && b.y > 0.0f) continue;
        b = Bullet{40.0f + 7.0f * i, 560.0f - 4.0f * i, 600.0f, 0.0f, -600.0f, true};
    }
    PowerUps4_SetRocketLevel(4);
    for (int i = 0; i < 32; i++) PowerUps4_FireRockets(400.0f, 150.0f + 12.0f * i);
    for (int i = 0; i < 64; i++) Effects_SpawnExplosion(12.0f * i, 100.0f + 6.0f * i);
    Effects_SpawnEnemy4Explosion(400.0f, 300.0f);
    for (int i = 0; i < 64; i++) Coins_Spawn(12.0f * i + 10.0f, 40.0f + 8.0f * i);
    for (int i = 0; i < 20; i++) PowerUps4_SpawnRocket(40.0f * i, 200.0f);
    for (int i = 0; i < 800; i++) {  // the shield and weapon drops are chances
        PowerUps_SpawnShield(40.0f * (i % 20), 250.0f);
        PowerUps2_SpawnWeapon(40.0f * (i % 20), 300.0f);
    }
    Enemies_SpawnFormation();
    Enemies2_SpawnFormation();
}

// The busiest round's backdrop with nothing in play (a countdown frame): the
// part of the busiest frame that no pool or enemy adds.
void BM_BusiestBackdropFrame(benchmark::State &st) {
    PrepareBusyRound();
    shell.state = STATE_COUNTDOWN;
    shell.countdownNumber = 3;
    Game_Draw();
    for (auto _ : st) Game_Draw();
    shell.state = STATE_PLAYING;
}
BENCHMARK(BM_BusiestBackdropFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The busiest frame: the round update and the whole frame drawn and presented.
void BM_BusiestFrame(benchmark::State &st) {
    PrepareBusyRound();
    for (auto _ : st) {
        st.PauseTiming();
        FillPools();
        st.ResumeTiming();
        Game_Update(kDt);
        Game_Draw();
    }
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// The round logic of the busiest frame alone.
void BM_BusiestFrameLogic(benchmark::State &st) {
    PrepareBusyRound();
    for (auto _ : st) {
        st.PauseTiming();
        FillPools();
        st.ResumeTiming();
        Game_Update(kDt);
    }
}
BENCHMARK(BM_BusiestFrameLogic)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
