// Start-up: the version line read from its file, in all its shapes, the
// window the game opens, and a start with no window to open.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "fake_raylib/fake_raylib.h"
#include "shell/game1.h"

namespace {

std::string ReadFrom(const std::string &content, bool create = true) {
    const std::string path = ::testing::TempDir() + "/Version.txt";
    std::remove(path.c_str());
    if (create) {
        FILE *f = std::fopen(path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
    }
    char text[kVersionTextSize] = "Version unbekannt";
    Game_ReadVersionText(path.c_str(), text, kVersionTextSize);
    return text;
}

TEST(VersionTextTest, FirstLineWithoutItsLineEnd) {
    EXPECT_EQ(ReadFrom("1.2.3\r\nsecond\r\n"), "1.2.3");
    EXPECT_EQ(ReadFrom("1.2.3\nsecond\n"), "1.2.3");
    EXPECT_EQ(ReadFrom("1.2.3"), "1.2.3");
    EXPECT_EQ(ReadFrom("bare\rreturn"), "bare");
}

TEST(VersionTextTest, MissingOrEmptyFileKeepsTheDefaultButAnEmptyLineIsEmpty) {
    EXPECT_EQ(ReadFrom("", false), "Version unbekannt");
    EXPECT_EQ(ReadFrom(""), "Version unbekannt");
    EXPECT_EQ(ReadFrom("\nsecond"), "");
}

TEST(VersionTextTest, LongLineIsCutTo255Characters) {
    const std::string line(300, 'v');
    EXPECT_EQ(ReadFrom(line + "\n"), line.substr(0, 255));
}

TEST(VersionTextTest, BinaryBytesStayWithinTheBuffer) {
    std::string bytes;
    for (int i = 0; i < 600; i++) bytes += static_cast<char>((i * 37 + 11) % 256);
    const std::string text = ReadFrom(bytes);
    EXPECT_LE(text.size(), 255u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
}

// With no display the game ends at once with a failing status, before it
// loads anything or opens the audio device, instead of running unseen.
TEST(StartupTest, NoWindowEndsTheRunWithAFailureAndLoadsNothing) {
    fake::Reset();
    fake::SetWindowFails(true);
    EXPECT_NE(Game_Main(), 0);
    EXPECT_EQ(fake::TextureUploads(), 0);
    EXPECT_EQ(fake::AudioDeviceOpens(), 0);
    EXPECT_EQ(fake::FramesPresented(), 0);
    fake::SetWindowFails(false);
}

// The window: its title and logical size, 30 frames a second, Escape left to
// the code entry and raylib's log silent.
TEST(StartupTest, OpensTheTitledWindowAtThirtyFramesASecondWithoutExitKeyOrLog) {
    fake::Reset();
    ASSERT_TRUE(Game_Startup());
    const fake::WindowSettings &window = fake::Settings();
    EXPECT_EQ(window.title, "Corvane Vandrel");
    EXPECT_EQ(GetScreenWidth(), 800);
    EXPECT_EQ(GetScreenHeight(), 600);
    EXPECT_EQ(window.targetFps, 30);
    EXPECT_EQ(window.exitKey, KEY_NULL);
    EXPECT_EQ(window.traceLogLevel, LOG_NONE);
    Game_Shutdown();
    EXPECT_FALSE(fake::WindowOpen());
}

// What start-up sets in the environment before the window opens, and what a
// player's own value of it is left as.
struct EnvironmentDefault {
    const char *rule;
    const char *variable;
    const char *gameValue;
    const char *playersValue;
};
// With four cores or fewer the renderer's own choice, one thread a core, stands.
const EnvironmentDefault kEnvironmentDefaults[] = {
    {"SDL is kept to real windowing systems", "SDL_VIDEODRIVER", "x11,wayland", "kmsdrm"},
    {"Mesa's software renderer draws with four threads, not one per core", "LP_NUM_THREADS",
     std::thread::hardware_concurrency() > 4 ? "4" : nullptr, "12"},
};

TEST(StartupTest, EnvironmentDefaultsAreSetUnlessThePlayerChoseOtherwise) {
    for (const EnvironmentDefault &c : kEnvironmentDefaults) {
        SCOPED_TRACE(c.rule);
        fake::Reset();
        fake::SetWindowFails(true);
        unsetenv(c.variable);
        EXPECT_FALSE(Game_Startup());
        if (c.gameValue == nullptr) {
            EXPECT_EQ(std::getenv(c.variable), nullptr);
        } else {
            ASSERT_NE(std::getenv(c.variable), nullptr);
            EXPECT_STREQ(std::getenv(c.variable), c.gameValue);
        }

        setenv(c.variable, c.playersValue, 1);
        EXPECT_FALSE(Game_Startup());
        EXPECT_STREQ(std::getenv(c.variable), c.playersValue);
        unsetenv(c.variable);
        fake::SetWindowFails(false);
    }
}

// What a start-up leaves behind: every sound with its samples, every random
// draw, the textures and the version line.
struct StartupRecord {
    std::vector<fake::SoundRecord> sounds;
    std::vector<fake::RandomCall> randomDraws;
    int textureUploads;
    std::string version;
};

StartupRecord Record() {
    StartupRecord r{fake::Sounds(), fake::RandomCalls(), fake::TextureUploads(), versionText};
    Game_Shutdown();
    return r;
}

// The browser's start-up takes Game_Startup's calls one short step at a time:
// the same sounds to the sample, the same random draws (which place the ruins
// and shape the noisy sounds), the same textures; its progress only grows, to
// 1 at the last step.
TEST(StartupTest, InStepsDoesWhatGameStartupDoesAtOnce) {
    fake::Reset();
    ASSERT_TRUE(Game_Startup());
    const StartupRecord atOnce = Record();

    fake::Reset();
    int steps = 1;
    float progress = 0.0f;
    std::vector<float> progresses;
    StartupResult result = Game_StartupStep();
    while (result == STARTUP_MORE) {
        progresses.push_back(Game_StartupProgress());
        result = Game_StartupStep();
        steps++;
        ASSERT_LT(steps, 1000);
    }
    ASSERT_EQ(result, STARTUP_DONE);
    const StartupRecord inSteps = Record();

    EXPECT_GE(steps, 25);  // a step per sound of the bank at least
    for (float p : progresses) {
        EXPECT_GT(p, progress);
        progress = p;
    }
    EXPECT_LT(progress, 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(steps) / static_cast<float>(steps - 1) * progress, 1.0f);
    ASSERT_EQ(inSteps.sounds.size(), atOnce.sounds.size());
    for (size_t i = 0; i < atOnce.sounds.size(); i++) {
        EXPECT_EQ(inSteps.sounds[i].path, atOnce.sounds[i].path) << "sound " << i;
        EXPECT_EQ(inSteps.sounds[i].samples, atOnce.sounds[i].samples) << "sound " << i;
        EXPECT_EQ(inSteps.sounds[i].volume, atOnce.sounds[i].volume) << "sound " << i;
    }
    ASSERT_EQ(inSteps.randomDraws.size(), atOnce.randomDraws.size());
    for (size_t i = 0; i < atOnce.randomDraws.size(); i++) {
        EXPECT_EQ(inSteps.randomDraws[i].result, atOnce.randomDraws[i].result) << "draw " << i;
    }
    EXPECT_EQ(inSteps.textureUploads, atOnce.textureUploads);
    EXPECT_EQ(inSteps.version, atOnce.version);

    // A second start-up in steps starts again from the window.
    fake::Reset();
    EXPECT_EQ(Game_StartupStep(), STARTUP_MORE);
    EXPECT_TRUE(fake::WindowOpen());
    while (Game_StartupStep() == STARTUP_MORE) {
    }
    Game_Shutdown();
}

// No window: the first step says so, and the next start-up tries the window again.
TEST(StartupTest, InStepsWithoutAWindowStopsAtTheFirstStep) {
    fake::Reset();
    fake::SetWindowFails(true);
    EXPECT_EQ(Game_StartupStep(), STARTUP_NO_WINDOW);
    EXPECT_EQ(fake::TextureUploads(), 0);
    EXPECT_EQ(fake::AudioDeviceOpens(), 0);
    EXPECT_EQ(Game_StartupStep(), STARTUP_NO_WINDOW);
    fake::SetWindowFails(false);
}

}  // namespace
