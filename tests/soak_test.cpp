// Long play in-process: the real modules driven frame by frame with a fixed
// frame time, random held keys and rounds started across the whole level.
// Nothing may fault (run it under the sanitizers), every bounded value stays in
// its range, and the memory and textures held stay flat from round to round.
// CV_SOAK_FRAMES sets the length (default 20,000 frames; `make soak` runs
// 108,000, an hour of play at 30 frames per second).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "pickups/coins.h"
#include "scene/Szene01_Progression_01.h"
#include "shell/game1.h"
#include "shell/game2.h"
#include "shell/game3.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;
constexpr int kFramesPerRound = 3000;  // a new round every 100 s of play
constexpr int kDefaultFrames = 20000;

int SoakFrames() {
    const char *env = std::getenv("CV_SOAK_FRAMES");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : kDefaultFrames;
}

struct Footprint {
    int allocations;
    int textures;
};

Footprint Measure() { return {fake::LiveAllocations(), fake::LoadedTextures()}; }

TEST(SoakTest, LongPlayStaysInBoundsAndHoldsNoMoreMemory) {
    fake::Reset();
    fake::SetFrameTime(kDt);
    fake::SetImageAnim("graphics/CoinAni.gif", 4, 4, 2, std::vector<uint8_t>(4 * 4 * 4 * 2, 200));
    Game_ResetShell();
    Game_InitModules();
    shell.logoShowing = false;
    shell.logoStage = LOGO_DONE;

    std::mt19937 input(20261215);
    constexpr int kKeys[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_F};
    const int frames = SoakFrames();
    int rounds = 0;
    Footprint firstRound{};
    int restarts = 0;
    bool wasDestroyed = false;

    for (int frame = 0; frame < frames; frame++) {
        if (frame % kFramesPerRound == 0) {
            const int startScore = std::uniform_int_distribution<int>(0, 155000)(input);
            InitialiseGameRound(startScore);
            shell.state = STATE_PLAYING;
            shell.gamePaused = false;
            // The first frame creates the two render layers; from the second
            // round on, every round start must hold exactly what the last one held.
            const Footprint now = Measure();
            if (rounds <= 1) firstRound = now;
            EXPECT_EQ(now.allocations, firstRound.allocations) << "round " << rounds << " at " << startScore;
            EXPECT_EQ(now.textures, firstRound.textures) << "round " << rounds << " at " << startScore;
            rounds++;
        }
        if (frame % 10 == 0) {
            fake::ReleaseAllKeys();
            for (int key : kKeys)
                if (input() % 3 == 0) fake::HoldKey(key);
            if (input() % 40 == 0) fake::PressKey(KEY_P);
            if (input() % 50 == 0) fake::PressKey(kKeys[input() % 4]);
        }
        if (shell.gamePaused && input() % 20 == 0) fake::PressKey(KEY_P);

        Game_Update(kDt);
        Game_Draw();
        fake::ClearDraws();
        fake::ClearRandomCalls();
        fake::ClearSoundEvents();
        fake::NextFrame();
        fake::SetTime(frame * kDt);

        ASSERT_GE(player.shield, 0);
        ASSERT_LE(player.shield, 30);
        ASSERT_GE(player.x, 25.0f);
        ASSERT_LE(player.x, 775.0f);
        ASSERT_GE(player.y, 60.0f);
        ASSERT_LE(player.y, 555.0f);
        ASSERT_GE(PowerUps2_GetWeaponLevel(), 1);
        ASSERT_LE(PowerUps2_GetWeaponLevel(), 6);
        ASSERT_GE(PowerUps4_GetRocketLevel(), 0);
        ASSERT_LE(PowerUps4_GetRocketLevel(), 4);
        ASSERT_GE(Progression_GetScore(), Progression_GetStartScore());
        ASSERT_GE(Coins_GetCount(), 0);
        if (player.destroyed && !wasDestroyed) restarts++;
        wasDestroyed = player.destroyed;
    }
    RecordProperty("frames", frames);
    RecordProperty("rounds", rounds);
    RecordProperty("destructions", restarts);
    std::printf("soak: %d frames, %d rounds, %d destructions\n", frames, rounds, restarts);
    Game_Cleanup();
}

}  // namespace
