// Frame composition: letterbox geometry, the window pattern, the two layers,
// the order of the game layer's draws, the HUD texts, the pause veil and the
// texts of the splash and the states.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemy_kinds/Enemies.h"
#include "enemy_kinds/Enemies2.h"
#include "enemy_kinds/Enemies3.h"
#include "enemy_kinds/Enemies4.h"
#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "pickups/coins.h"
#include "scene/BackgroundObjects_Images.h"
#include "scene/BackgroundObjects_SpaceshipRuins.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/level1.h"
#include "scene/stars.h"
#include "shell/HUDMotion.h"
#include "shell/game1.h"
#include "shell/game2.h"
#include "shell/game3.h"
#include "ship/effects.h"

namespace {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        Game_UnloadLayers();
        Game_ResetShell();
        shell.logoShowing = false;
        shell.logoStage = LOGO_DONE;
        std::snprintf(versionText, sizeof versionText, "%s", "Version 1.0");
        Progression_Init();
        HUDMotion_Init();
        Player_Init(&player);
        CreateLayers();
    }

    // The first frame creates both layers; the tests look at the frames after it.
    static void CreateLayers() {
        shell.state = STATE_LEVEL_INTRO;
        Game_Draw();
        shell.state = STATE_MENU;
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
    shell.state = STATE_PLAYING;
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

// The game layer is opaque: it is copied into the window with blending off,
// which is on again for whatever is drawn after it.
TEST_F(FrameTest, GameLayerIsCopiedWithoutBlending) {
    fake::SetScreenSize(1280, 720);
    shell.state = STATE_PLAYING;
    Presented();
    bool blending = true;
    std::vector<bool> blendingAtPresent;
    for (const auto &d : fake::Draws()) {
        if (d.fn == "rlDisableColorBlend") blending = false;
        if (d.fn == "rlEnableColorBlend") blending = true;
        if (d.fn == "DrawTexturePro") blendingAtPresent.push_back(blending);
    }
    EXPECT_EQ(blendingAtPresent, (std::vector<bool>{false, true})) << "game layer copied, HUD blended over it";
    EXPECT_TRUE(blending);
}

// At 800 by 600 the game layer lands on the window pixel for pixel: it is
// drawn straight into the window, with no pattern beneath and no copy; the
// HUD layer is still presented over it in play.
TEST_F(FrameTest, AtTheLayerSizeTheGameIsDrawnStraightIntoTheWindow) {
    shell.state = STATE_PLAYING;
    auto presented = Presented();
    ASSERT_EQ(presented.size(), 1u) << "only the HUD layer";
    int hudLayer = -1;
    for (const auto &d : fake::DrawsOf("BeginTextureMode")) hudLayer = static_cast<int>(d.args[0]);
    EXPECT_EQ(presented[0].args[0], static_cast<float>(hudLayer + 1)) << "the HUD layer's texture";
    EXPECT_EQ(fake::DrawsOf("BeginTextureMode").size(), 1u);
    const auto clears = fake::DrawsOf("ClearBackground");
    ASSERT_FALSE(clears.empty());
    EXPECT_EQ(clears[0].layer, 0);
    EXPECT_EQ(clears[0].color.a, 255) << "the window cleared black, as the game layer";
    EXPECT_EQ(clears[0].color.r, 0);
    EXPECT_TRUE(fake::DrawsOf("DrawLine").empty()) << "no pattern";
    ASSERT_NE(Text("Version 1.0"), nullptr);
    EXPECT_EQ(Text("Version 1.0")->layer, 0);

    shell.logoShowing = true;
    shell.logoStage = LOGO_STUDIO;
    shell.logoTimer = 2.0f;
    studioLogo.id = 7;
    EXPECT_TRUE(Presented().empty()) << "the splash, drawn into the window, has nothing to present";
    ASSERT_EQ(fake::DrawsOf("DrawTexture").size(), 1u);
    EXPECT_EQ(fake::DrawsOf("DrawTexture")[0].layer, 0);
}

// The HUD layer holds something only in play: it is neither drawn nor
// presented in the menu, the intro, the countdown or the splash. In play its
// shapes all lie in the band at the top that is cleared and presented.
TEST_F(FrameTest, HudLayerIsDrawnAndPresentedOnlyInPlayAndOnlyItsBand) {
    fake::SetScreenSize(1000, 600);
    const GameState quiet[] = {STATE_MENU, STATE_LEVEL_INTRO, STATE_COUNTDOWN};
    for (GameState s : quiet) {
        shell.state = s;
        EXPECT_EQ(Presented().size(), 1u) << "state " << s;
        EXPECT_EQ(fake::DrawsOf("BeginTextureMode").size(), 1u) << "state " << s;
    }
    shell.logoShowing = true;
    shell.state = STATE_PLAYING;
    EXPECT_EQ(Presented().size(), 1u) << "splash";
    shell.logoShowing = false;

    fake::SetScreenSize(1920, 1080);
    player.shield = 30;
    Progression_SetStartScore(999999);
    Presented();
    int hudLayer = -1;
    for (const auto &d : fake::DrawsOf("BeginTextureMode")) hudLayer = static_cast<int>(d.args[0]);
    std::vector<fake::DrawCall> scissors;
    float bandBottom = 0.0f;
    int hudShapes = 0;
    for (const auto &d : fake::Draws()) {
        if (d.fn == "BeginScissorMode") scissors.push_back(d);
        if (d.layer != hudLayer || d.fn == "BeginScissorMode") continue;
        if (d.fn == "DrawText") bandBottom = std::max(bandBottom, d.args[1] + d.args[2]), hudShapes++;
        if (d.fn == "DrawRectangle") bandBottom = std::max(bandBottom, d.args[1] + d.args[3]), hudShapes++;
    }
    ASSERT_EQ(scissors.size(), 2u) << "one band for drawing the HUD, one for presenting it";
    ASSERT_EQ(scissors[0].layer, hudLayer);
    const float band = scissors[0].args[3];
    EXPECT_GT(hudShapes, 30) << "the shield bar's segments and the texts";
    EXPECT_LE(bandBottom, band) << "a HUD shape reaches below the band";
    EXPECT_EQ(scissors[0].args[2], 800.0f);
    // Presented at 1.8 times into the letterbox at (240, 0): the band's window pixels.
    EXPECT_EQ(scissors[1].layer, 0);
    EXPECT_EQ(scissors[1].args[0], 240.0f);
    EXPECT_EQ(scissors[1].args[1], 0.0f);
    EXPECT_EQ(scissors[1].args[2], 1440.0f);
    EXPECT_GE(scissors[1].args[3], band * 1.8f);
    EXPECT_LE(scissors[1].args[3], band * 1.8f + 1.0f);
}

// raylib leaves a new render texture as the driver hands it over, and each
// frame clears only the HUD's band; presented scaled, the band's edge samples
// the row below it, so the whole layer is cleared once, when it is created.
TEST_F(FrameTest, HudLayerIsClearedWholeOnceWhenCreated) {
    Game_UnloadLayers();
    fake::SetScreenSize(1920, 1080);
    shell.state = STATE_PLAYING;
    std::vector<int> wholeClears;
    for (int frame = 0; frame < 3; frame++) {
        Presented();
        const int hudLayer = static_cast<int>(fake::DrawsOf("BeginTextureMode").back().args[0]);
        bool scissored = false;
        int whole = 0;
        for (const auto &d : fake::Draws()) {
            if (d.fn == "BeginScissorMode") scissored = true;
            if (d.fn == "EndScissorMode") scissored = false;
            if (d.fn != "ClearBackground" || d.layer != hudLayer || scissored) continue;
            EXPECT_EQ(d.color.a, 0) << "cleared transparent";
            whole++;
        }
        wholeClears.push_back(whole);
    }
    EXPECT_EQ(wholeClears, (std::vector<int>{1, 0, 0}));
}

// Filled circles get the segments they need: each is a full turn asked with fewer segments than
// raylib's minimum for it, so that raylib picks the count that keeps the edge
// within half a pixel, never its fixed fan of 36.
TEST_F(FrameTest, FilledCirclesLeaveTheirSegmentsToRaylib) {
    shell.state = STATE_PLAYING;
    Effects_Init();
    Effects_SpawnExplosion(400.0f, 300.0f);
    Effects_Update(1.0f / 30.0f);
    Presented();
    EXPECT_TRUE(fake::DrawsOf("DrawCircle").empty());
    EXPECT_TRUE(fake::DrawsOf("DrawCircleV").empty());
    const auto circles = fake::DrawsOf("DrawCircleSector");
    ASSERT_EQ(circles.size(), 2u) << "the fireball and its core";
    constexpr int kFullTurnMinimum = 4;  // raylib: one segment per quarter turn
    for (const auto &c : circles) {
        EXPECT_EQ(c.args[3], 0.0f);
        EXPECT_EQ(c.args[4], 360.0f);
        EXPECT_LT(c.args[5], kFullTurnMinimum);
    }
    Effects_Unload();
}

// The menu draws the logo only where its pixels are not fully transparent:
// every such pixel is drawn exactly once, where it belongs, and the wholly
// transparent rest of a mostly empty logo is left out.
TEST_F(FrameTest, MenuLogoIsDrawnWhereItsPixelsAreNotTransparent) {
    constexpr int kW = 800, kH = 600;
    struct Spot { int x, y; unsigned char alpha; };
    const Spot spots[] = {{0, 0, 255}, {799, 49, 1}, {400, 50, 128}, {10, 320, 255}, {30, 599, 255}};
    Image image{};
    image.data = MemAlloc(kW * kH * 4);  // all transparent
    image.width = kW;
    image.height = kH;
    image.mipmaps = 1;
    image.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    for (const Spot &s : spots) static_cast<unsigned char *>(image.data)[(s.y * kW + s.x) * 4 + 3] = s.alpha;
    gameLogo = LoadTextureFromImage(image);
    UnloadImage(image);
    shell.state = STATE_MENU;

    for (int frame = 0; frame < 2; frame++) {
        Presented();
        const auto parts = fake::DrawsOf("DrawTextureRec");
        ASSERT_FALSE(parts.empty());
        float area = 0.0f;
        for (const auto &p : parts) {
            EXPECT_EQ(p.args[0], static_cast<float>(gameLogo.id));
            EXPECT_EQ(p.args[5], p.args[1]) << "a part is drawn where it lies in the logo";
            EXPECT_EQ(p.args[6], p.args[2]);
            area += p.args[3] * p.args[4];
        }
        for (const Spot &s : spots) {
            int covering = 0;
            for (const auto &p : parts)
                covering += s.x >= p.args[1] && s.x < p.args[1] + p.args[3] && s.y >= p.args[2] && s.y < p.args[2] + p.args[4];
            EXPECT_EQ(covering, 1) << "pixel (" << s.x << ", " << s.y << ")";
        }
        EXPECT_LT(area, kW * kH / 4) << "the transparent rest is left out";
    }
    EXPECT_EQ(fake::LiveAllocations(), 0) << "the read-back pixels are given back";

    // A logo whose every pixel shows is drawn whole.
    gameLogo = Texture2D{999, kW, kH, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    Presented();
    float area = 0.0f;
    for (const auto &p : fake::DrawsOf("DrawTextureRec")) area += p.args[3] * p.args[4];
    EXPECT_EQ(area, static_cast<float>(kW * kH));
}

TEST_F(FrameTest, WindowPatternOnlyWhereTheLetterboxLeavesTheWindowUncovered) {
    // What is drawn straight into the window, not into a layer.
    auto onWindow = [](const char *fn) {
        std::vector<fake::DrawCall> calls;
        for (const auto &d : fake::DrawsOf(fn))
            if (d.layer == 0) calls.push_back(d);
        return calls;
    };
    fake::SetScreenSize(64, 64);
    Presented();
    EXPECT_EQ(onWindow("DrawRectangle").size(), 2u) << "cells (0,0) and (32,32) of a 2x2 chequer, each partly in a bar";
    EXPECT_EQ(onWindow("DrawLine").size(), 8u);

    // Every cell that reaches into a bar gets its two diagonals, and of the
    // cells under the game layer only those beside a bar, whose diagonals may
    // reach one pixel into it (1280x720: bars of 160 px, five cells and a
    // neighbour each side; 1920x1080: bars of 240 px, eight cells each side).
    const struct { int sw, sh, bar, cellsPerRow; } sizes[] = {
        {800, 600, 0, 0}, {1280, 720, 160, 12}, {1920, 1080, 240, 16}};
    for (const auto &c : sizes) {
        fake::SetScreenSize(c.sw, c.sh);
        Presented();
        const auto lines = onWindow("DrawLine");
        const int rows = (c.sh + 31) / 32;
        EXPECT_EQ(lines.size(), 2u * c.cellsPerRow * rows) << c.sw << "x" << c.sh;
        for (const auto &l : lines) {
            const float cellX = std::min(l.args[0], l.args[2]) - (l.args[1] < l.args[3] ? 16 : 0);
            const bool besideABar = cellX < c.bar + 32 || cellX + 32 > c.sw - c.bar - 32;
            EXPECT_TRUE(besideABar) << c.sw << "x" << c.sh << ": a cell at x " << cellX;
        }
        EXPECT_EQ(onWindow("ClearBackground").size(), 1u) << "the window is cleared in every frame";
    }
    fake::SetScreenSize(0, 0);
    auto presented = Presented();
    EXPECT_EQ(onWindow("DrawRectangle").size() + onWindow("DrawLine").size(), 0u);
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
    int hudLayer = -1;
    for (const auto &d : fake::DrawsOf("BeginTextureMode")) hudLayer = static_cast<int>(d.args[0]);
    for (const auto &d : fake::Draws()) {
        if (d.fn == "DrawRectangle" && d.args[2] == 800 && d.args[3] == 600 && d.color.a == 120) {
            veil = true;
            EXPECT_NE(d.layer, hudLayer) << "the veil dims the game layer, not the HUD";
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
        {LOGO_STUDIO, 0.5f, 7, 127}, {LOGO_STUDIO, 2.0f, 7, 255}, {LOGO_STUDIO, 3.5f, 7, 127},
        {LOGO_GAME, -0.5f, 8, 0},    {LOGO_GAME, 0.0f, 8, 0},     {LOGO_GAME, 0.5f, 8, 127}};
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

// ---- The order of the game layer's draws ------------------------------------------

// One part of the game layer, drawn on its own.
struct FramePart {
    const char *name;
    void (*draw)();
};

// The game layer of a frame in play, back to front: the backdrop's five layers,
// then the playing field.
const FramePart kPlayFrameParts[] = {
    {"pictures behind the stars", BackgroundObjects_Images_DrawBehindStars},
    {"ruins behind the stars", BackgroundObjects_SpaceshipRuins_DrawBehindPlanet02},
    {"stars", Stars_Draw},
    {"ruins in front of the stars", BackgroundObjects_SpaceshipRuins_DrawFrontPlanet02},
    {"picture in front of the stars", BackgroundObjects_Images_DrawInFrontOfStars},
    {"steel plates", Level1_Draw},
    {"fighters", Enemies_Draw},
    {"saucers", Enemies2_Draw},
    {"cruiser", Enemies3_Draw},
    {"gunship", Enemies4_Draw},
    {"shield power-up", PowerUps_Draw},
    {"weapon power-up", PowerUps2_Draw},
    {"rocket power-up", PowerUps4_Draw},
    {"coin", Coins_Draw},
    {"ship", [] { Player_Draw(&player); }},
    {"shot", [] { Weapons_Draw(bullets); }},
    {"explosion", Effects_Draw},
};

bool SameCall(const fake::DrawCall &a, const fake::DrawCall &b) {
    return a.fn == b.fn && a.args == b.args && a.text == b.text && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

bool SameCalls(const std::vector<fake::DrawCall> &a, const std::vector<fake::DrawCall> &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameCall);
}

// A round begun at 0 and now at 76,000 points: the picture in front of the
// stars (from 0) is still passing when the two behind them (from 26,000 and
// 63,000) begin, both groups of ruins and the plates are fading in, and every
// enemy kind, every power-up, a coin, a shot and an explosion are in the field.
class GameLayerOrder : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        fake::SetImageAnim("graphics/CoinAni.gif", 4, 4, 1, std::vector<uint8_t>(4 * 4 * 4, 255));
        for (const char *picture : {"graphics/Planet01.png", "graphics/Planet02.png", "graphics/Galaxy01.png"})
            fake::SetTextureFile(picture, 800, 300);
        Game_ResetShell();
        shell.logoShowing = false;
        shell.logoStage = LOGO_DONE;
        versionText[0] = '\0';
        Game_InitModules();
        InitialiseGameRound(0);
        shell.state = STATE_PLAYING;
        constexpr float kDt = 1.0f / 30.0f;
        BackgroundObjects_Images_Update(kDt);
        Progression_SetStartScore(76000);
        BackgroundObjects_Images_Update(kDt);
        BackgroundObjects_SpaceshipRuins_Update(kDt);

        Enemies_SpawnFormation();
        Enemies2_SpawnFormation();
        Enemies3_Update(1.5f, &player);  // the cruiser's first spawn check
        Enemies4_Update(1.8f, &player, true);  // the gunship's
        fake::QueueRandom({0, 0, 0, 0, 0, 0});  // each power-up drops, at phase 0
        PowerUps_SpawnShield(200.0f, 300.0f);
        PowerUps2_SpawnWeapon(300.0f, 300.0f);
        PowerUps4_SpawnRocket(400.0f, 300.0f);
        Coins_Spawn(500.0f, 300.0f);
        bullets[0] = Bullet{400.0f, 400.0f, 600.0f, 0.0f, -600.0f, true};
        Effects_SpawnExplosion(600.0f, 200.0f);
    }

    // Leaves the field empty for the frame tests.
    void TearDown() override {
        Game_Cleanup();
        Game_ResetShipAndEnemies();
        Progression_Init();
        Game_ResetShell();
    }
};

// What Game_Draw draws into the game layer is exactly what the parts draw on
// their own, part after part in their order. Each part has something of its
// own on screen here, so two parts swapped, or one drawn in place of another,
// change the frame.
TEST_F(GameLayerOrder, BackdropBackToFrontThenThePlayingFieldInItsFixedOrder) {
    // The plates' spots are new in every frame: each drawing starts from one seed.
    constexpr unsigned kDrawSeed = 17;
    std::vector<std::vector<fake::DrawCall>> alone;
    for (const FramePart &part : kPlayFrameParts) {
        fake::ClearDraws();
        SetRandomSeed(kDrawSeed);
        part.draw();
        alone.push_back(fake::Draws());
        ASSERT_FALSE(alone.back().empty()) << part.name << " draws nothing here";
    }
    for (size_t i = 0; i < alone.size(); i++)
        for (size_t j = i + 1; j < alone.size(); j++)
            ASSERT_FALSE(SameCalls(alone[i], alone[j])) << kPlayFrameParts[i].name << ", " << kPlayFrameParts[j].name;

    Game_Draw();  // creates the layers
    fake::ClearDraws();
    SetRandomSeed(kDrawSeed);
    Game_Draw();
    // At 800 by 600 the game layer is the window: from its clear to the HUD layer.
    const std::vector<fake::DrawCall> &frame = fake::Draws();
    auto call = frame.begin();
    while (call != frame.end() && call->fn != "ClearBackground") ++call;
    ASSERT_NE(call, frame.end());
    ++call;
    for (size_t p = 0; p < alone.size(); p++) {
        for (const fake::DrawCall &expected : alone[p]) {
            ASSERT_NE(call, frame.end()) << "the frame ends within " << kPlayFrameParts[p].name;
            ASSERT_TRUE(SameCall(*call, expected))
                << "where " << kPlayFrameParts[p].name << " should draw, the frame draws " << call->fn;
            ++call;
        }
    }
    ASSERT_NE(call, frame.end());
    EXPECT_EQ(call->fn, "BeginTextureMode") << "the HUD layer follows the playing field";
}

}  // namespace
