// Frame composition: letterbox geometry, the window pattern, the two layers,
// the HUD texts, the pause veil and the texts of the splash and the states.
#include <gtest/gtest.h>

#include <string>

#include "fake_raylib/fake_raylib.h"
#include "scene/Szene01_Progression_01.h"
#include "shell/HUDMotion.h"
#include "shell/game1.h"
#include "shell/game3.h"

namespace {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        Game_UnloadLayers();
        Game_ResetShell();
        shell.logoShowing = false;
        shell.logoStage = 2;
        std::snprintf(versionText, sizeof versionText, "%s", "Version 1.0");
        Progression_Init();
        HUDMotion_Init();
        Player_Init(&player);
    }

    std::vector<fake::DrawCall> Presented() {
        fake::ClearDraws();
        Game_Draw();
        return fake::DrawsOf("DrawTexturePro");
    }

    const fake::DrawCall *Text(const std::string &text) {
        static std::vector<fake::DrawCall> texts;
        texts = fake::DrawsOf("DrawText");
        for (const auto &t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
};

TEST(LetterboxTest, ScalesUniformlyAndCentres) {
    struct Case { int sw, sh; Rectangle expected; } cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {1000, 600, {100, 0, 800, 600}},
        {1920, 1080, {240, 0, 1440, 1080}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        const Rectangle r = Game_LetterboxRect(c.sw, c.sh);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.sw << "x" << c.sh;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.sw << "x" << c.sh;
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.sw << "x" << c.sh;
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.sw << "x" << c.sh;
    }
}

TEST_F(FrameTest, BothLayersArePresentedUprightIntoTheLetterboxWithTheHudDisplaced) {
    fake::SetScreenSize(1920, 1080);
    auto presented = Presented();
    ASSERT_EQ(presented.size(), 2u);
    for (const auto &p : presented) {
        EXPECT_EQ(p.args[4], -600.0f) << "negative source height turns the layer upright";
        EXPECT_EQ(p.args[5], 240.0f);
        EXPECT_EQ(p.args[7], 1440.0f);
    }
    // A kick moves only the HUD layer, by window pixels.
    fake::PressKey(KEY_RIGHT);
    HUDMotion_Update(1.0f / 30.0f);
    const float offset = HUDMotion_GetOffset().x;
    ASSERT_GT(offset, 0.0f);
    presented = Presented();
    EXPECT_EQ(presented[0].args[5], 240.0f);
    EXPECT_FLOAT_EQ(presented[1].args[5], 240.0f + offset);
}

TEST_F(FrameTest, WindowPatternFillsBarsAndNothingAtSizeZero) {
    // What is drawn straight into the window, not into a layer.
    auto onWindow = [](const char *fn) {
        int n = 0;
        for (const auto &d : fake::DrawsOf(fn)) n += d.layer == 0;
        return n;
    };
    fake::SetScreenSize(64, 64);
    Presented();
    EXPECT_EQ(onWindow("DrawRectangle"), 2) << "cells (0,0) and (32,32) of a 2x2 chequer";
    EXPECT_EQ(onWindow("DrawLine"), 8);
    fake::SetScreenSize(0, 0);
    auto presented = Presented();
    EXPECT_EQ(onWindow("DrawRectangle") + onWindow("DrawLine"), 0);
    for (const auto &p : presented) EXPECT_EQ(p.args[7], 0.0f);
}

TEST_F(FrameTest, HudShowsScoreAndCoinsZeroPaddedOnlyWhilePlaying) {
    Presented();
    EXPECT_EQ(Text("SCORE"), nullptr);
    shell.state = STATE_PLAYING;
    Progression_SetStartScore(1234);
    Presented();
    ASSERT_NE(Text("SCORE"), nullptr);
    const struct { const char *text; float x, y; } expected[] = {
        {"SCORE", 20, 72}, {"001234", 90, 72}, {"COINS", 20, 94}, {"000000", 90, 94}};
    for (const auto &e : expected) {
        const auto *t = Text(e.text);
        ASSERT_NE(t, nullptr) << e.text;
        EXPECT_EQ(t->args[0], e.x);
        EXPECT_EQ(t->args[1], e.y);
        EXPECT_EQ(t->args[2], 18.0f);
    }
    Progression_SetStartScore(1234567);
    Presented();
    EXPECT_NE(Text("1234567"), nullptr) << "a score above 999999 shows all its digits";
}

TEST_F(FrameTest, PauseVeilCoversTheGameLayerAndPauseBlinksByTheClock) {
    shell.state = STATE_PLAYING;
    shell.gamePaused = true;
    fake::SetTime(0.2);
    Presented();
    const auto *pause = Text("PAUSE");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->args[0], (800 - fake::MeasuredWidth("PAUSE", 48)) / 2);
    EXPECT_EQ(pause->args[1], 275.0f);
    bool veil = false;
    int gameLayer = -1;
    for (const auto &d : fake::Draws()) {
        if (d.fn == "BeginTextureMode" && gameLayer < 0) gameLayer = static_cast<int>(d.args[0]);
        if (d.fn == "DrawRectangle" && d.args[2] == 800 && d.args[3] == 600 && d.color.a == 120) {
            veil = true;
            EXPECT_EQ(d.layer, gameLayer) << "the veil dims the game layer, not the HUD";
        }
    }
    EXPECT_TRUE(veil);
    fake::SetTime(0.7);
    Presented();
    EXPECT_EQ(Text("PAUSE"), nullptr);
}

TEST_F(FrameTest, StateTextsAndTheVersionLine) {
    shell.state = STATE_LEVEL_INTRO;
    Presented();
    ASSERT_NE(Text("GET READY!"), nullptr);
    EXPECT_EQ(Text("GET READY!")->args[0], 255.0f);
    const auto *version = Text("Version 1.0");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->args[0], 792 - fake::MeasuredWidth("Version 1.0", 14));
    EXPECT_EQ(version->args[1], 578.0f);
    EXPECT_EQ(version->color.a, 102);

    shell.state = STATE_COUNTDOWN;
    shell.countdownNumber = 3;
    Presented();
    ASSERT_NE(Text("3"), nullptr);
    EXPECT_EQ(Text("3")->args[0], (800 - fake::MeasuredWidth("3", 80)) / 2);
    EXPECT_EQ(Text("3")->args[1], 240.0f);

    versionText[0] = '\0';
    Presented();
    for (const auto &t : fake::DrawsOf("DrawText")) EXPECT_NE(t.args[1], 578.0f) << "an empty version line draws nothing";
}

TEST_F(FrameTest, SplashFadesAndShowsNoVersionNorHud) {
    shell.logoShowing = true;
    studioLogo.id = 7;
    gameLogo.id = 8;
    const struct { int stage; float t; unsigned id; int alpha; } cases[] = {
        {0, 0.5f, 7, 127}, {0, 2.0f, 7, 255}, {0, 3.5f, 7, 127}, {1, 0.0f, 8, 0}, {1, 0.5f, 8, 127}};
    for (const auto &c : cases) {
        shell.logoStage = c.stage;
        shell.logoTimer = c.t;
        Presented();
        const auto logos = fake::DrawsOf("DrawTexture");
        ASSERT_EQ(logos.size(), 1u);
        EXPECT_EQ(logos[0].args[0], static_cast<float>(c.id));
        EXPECT_EQ(logos[0].color.a, c.alpha) << "stage " << c.stage << " at " << c.t;
        EXPECT_TRUE(fake::DrawsOf("DrawText").empty());
    }
}

}  // namespace
