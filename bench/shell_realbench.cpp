// Frame benchmarks on the real raylib (run under an X server): the shell's
// floor frame, in which both layers are cleared and presented and nothing else
// is drawn, against which the busier frames are measured.
#include <benchmark/benchmark.h>

#include "raylib.h"
#include "shell/game1.h"
#include "shell/game3.h"

namespace {

// Opens the window once, without frame pacing, so that frames are timed as fast
// as the machine draws them.
void OpenWindow() {
    static bool open = false;
    if (open) return;
    SetTraceLogLevel(LOG_NONE);
    InitWindow(800, 600, "Corvane Vandrel bench");
    SetTargetFPS(0);
    open = true;
}

// The splash frame with empty logos: the window background, both layers
// cleared, both presented.
void BM_ShellFloorFrame(benchmark::State &st) {
    OpenWindow();
    logoShowing = true;
    logoStage = 2;
    studioLogo = Texture2D{};
    gameLogo = Texture2D{};
    Game_Draw();
    for (auto _ : st) Game_Draw();
    Game_UnloadLayers();
}
BENCHMARK(BM_ShellFloorFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
