// Cost of the backdrop's update in one frame (800 stars, 70 plates, 12 ruins,
// 3 pictures) and of one step of the three fade machines, on the recording
// stand-in for raylib.
#include <benchmark/benchmark.h>

#include "fake_raylib/fake_raylib.h"
#include "scene/BackgroundObjects_Images.h"
#include "scene/BackgroundObjects_SpaceshipRuins.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/Szene01_Progression_03.h"
#include "scene/Szene01_Progression_04.h"
#include "scene/Szene01_Progression_05.h"
#include "scene/level1.h"
#include "scene/stars.h"
#include "shell/game1.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;  // s
constexpr int kClearLogEvery = 1024;    // iterations; the stand-in logs every random draw

// A round at `startScore` with every backdrop layer live.
void StartRound(int startScore) {
    fake::Reset();
    fake::SetFrameTime(kFrame);
    Progression_Init();
    Stars_Init();
    BackgroundObjects_SpaceshipRuins_Init();
    BackgroundObjects_Images_Init();
    Progression_SetStartScore(startScore);
    BackgroundObjects_Images_StartRound();
    Level1_Init();
    Progression_Update();
    shell.state = STATE_PLAYING;
}

// The backdrop's share of a playing frame, in the game flow's order.
void BM_BackdropUpdate(benchmark::State &s) {
    StartRound(0);
    long iteration = 0;
    for (auto _ : s) {
        Stars_Update(kFrame);
        BackgroundObjects_SpaceshipRuins_Update(kFrame);
        BackgroundObjects_Images_Update(kFrame);
        Level1_Update(kFrame);
        if (++iteration % kClearLogEvery == 0) fake::ClearRandomCalls();
    }
    benchmark::DoNotOptimize(Progression_GetScore());
}
BENCHMARK(BM_BackdropUpdate);

// One step of the star speed, opacity and soundtrack machines, with fades running.
void BM_MachinesStep(benchmark::State &s) {
    StartRound(0);
    fake::SetFrameTime(0.0f);  // keeps the fades of the round start running
    for (auto _ : s) {
        Szene01_Progression_Background_Update();
        Szene01_Progression_Soundtrack_Update();
        Szene01_Progression_Stars_Update();
    }
    benchmark::DoNotOptimize(Progression_GetSpaceshipRuinsAOpacity());
}
BENCHMARK(BM_MachinesStep);

// A whole Progression_Update: the score's sum, the events and the three steps.
void BM_ProgressionUpdate(benchmark::State &s) {
    StartRound(80000);
    fake::SetFrameTime(0.0f);
    for (auto _ : s) Progression_Update();
    benchmark::DoNotOptimize(Progression_GetStarsSpeedMultiplier());
}
BENCHMARK(BM_ProgressionUpdate);

}  // namespace

BENCHMARK_MAIN();
