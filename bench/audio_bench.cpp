// Costs of the audio: one block of the level music (needed about every sixth
// frame while playing) and building every synthesized effect at start-up.
#include <benchmark/benchmark.h>

#include "audio/Level1Soundtrack.h"
#include "audio/Sounds.h"
#include "fake_raylib/fake_raylib.h"

// The soundtrack at full level, whatever the scene would say: this program
// links no scene module, so the music never stops for lack of a score.
float Progression_GetSoundtrackOpacity() { return 1.0f; }

namespace {

// A fresh stand-in and a freshly opened soundtrack (its first block is written).
void OpenSoundtrack() {
    fake::Reset();
    InitAudioDevice();
    Level1Soundtrack_Unload();
    Level1Soundtrack_Init();
}

// One update that writes one 4096-frame block of song.
void BM_SoundtrackBlock(benchmark::State &state) {
    OpenSoundtrack();
    int blocks = 0;
    for (auto _ : state) {
        Level1Soundtrack_Update();
        // The stand-in keeps a copy of every block; start over now and then,
        // which also keeps the measured blocks within the song's first seconds.
        if (++blocks % 64 == 0) {
            state.PauseTiming();
            OpenSoundtrack();
            state.ResumeTiming();
        }
    }
    const size_t written = fake::Streams().empty() ? 0 : fake::Streams().back().blocks.size();
    if (written == 0) state.SkipWithError("no block was written");
    Level1Soundtrack_Unload();
}
BENCHMARK(BM_SoundtrackBlock)->Unit(benchmark::kMicrosecond);

// Sounds_Init: sixteen effects synthesized, five clips loaded (by the stand-in).
void BM_BuildAllEffects(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        fake::Reset();
        state.ResumeTiming();
        Sounds_Init();
        state.PauseTiming();
        Sounds_Unload();
        state.ResumeTiming();
    }
    if (fake::Sounds().size() != 21) state.SkipWithError("the bank does not hold 21 sounds");
}
BENCHMARK(BM_BuildAllEffects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
