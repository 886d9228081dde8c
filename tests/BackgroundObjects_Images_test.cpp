// The background pictures: triggers by start score and score, the pass, the
// two layers and the restart.
#include <gtest/gtest.h>

#include <vector>

#include "fake_raylib/fake_raylib.h"
#include "scene/BackgroundObjects_Images.h"
#include "scene/Szene01_Progression_01.h"
#include "shell/assetfiles.h"
#include "shell/game1.h"

namespace {

// Picture sizes of this fixture: a pass takes (600 + height) / 18 seconds.
constexpr int kPlanet01Height = 360;
// Planet02 starts at y -300 and is gone after (600 + 300) / 18 = 50 s.
constexpr int kPlanet02Height = 300;
constexpr int kGalaxy01Height = 420;

// One drawn picture: which one and its y.
struct Shown {
    unsigned id;
    int y;
    bool operator==(const Shown &) const = default;
};

class BackgroundImages : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        AssetFiles_Reset();  // each test a new run, whose files are checked afresh
        fake::SetTextureFile("graphics/Planet01.png", 800, kPlanet01Height);
        fake::SetTextureFile("graphics/Planet02.png", 640, kPlanet02Height);
        fake::SetTextureFile("graphics/Galaxy01.png", 760, kGalaxy01Height);
        BackgroundObjects_Images_Unload();
        BackgroundObjects_Images_Init();
        Progression_Init();
        shell.state = STATE_PLAYING;
    }
    void TearDown() override { shell.state = STATE_MENU; }

    static void StartRoundAt(int startScore) {
        // The score has to be set first, since the round's start decides by it which pictures may
        // still pass.
        Progression_SetStartScore(startScore);
        BackgroundObjects_Images_StartRound();
    }

    // The DrawTexture calls of one layer: x is always 0.
    static std::vector<Shown> Drawn(void (*drawLayer)()) {
        // Drops earlier calls, so that the result holds this layer's pictures alone, in drawing
        // order.
        fake::ClearDraws();
        drawLayer();
        std::vector<Shown> shown;
        for (const auto &call : fake::DrawsOf("DrawTexture")) {
            EXPECT_EQ(call.args[1], 0.0f);
            EXPECT_EQ(call.color.r, 255);
            EXPECT_EQ(call.color.a, 255);
            shown.push_back({static_cast<unsigned>(call.args[0]), static_cast<int>(call.args[2])});
        }
        return shown;
    }
    static std::vector<Shown> Behind() { return Drawn(BackgroundObjects_Images_DrawBehindStars); }
    static std::vector<Shown> InFront() { return Drawn(BackgroundObjects_Images_DrawInFrontOfStars); }

    // Texture ids in load order: Planet01, Planet02, Galaxy01.
    static unsigned Id(int row) { return 100u + static_cast<unsigned>(row); }
};

TEST_F(BackgroundImages, EachPictureIsLoadedOnceAndReleasedOnce) {
    EXPECT_EQ(fake::LoadedTextures(), 3);
    BackgroundObjects_Images_Unload();
    EXPECT_EQ(fake::LoadedTextures(), 0);
    BackgroundObjects_Images_Unload();
    EXPECT_EQ(fake::LoadedTextures(), 0);
    StartRoundAt(0);
    BackgroundObjects_Images_Update(1.0f);
    EXPECT_TRUE(InFront().empty()) << "released pictures are not drawn";
}

TEST_F(BackgroundImages, StartScoreDecidesWhichPicturesStillPass) {
    // A start score equal to a trigger lets that picture pass; one point above it counts the
    // picture as already gone. Hence 0 and 26000 show a picture, while 1 and 26001 do not.
    struct Case { int startScore; bool planet02InFront; bool planet01Behind; };
    const Case cases[] = {
        {0, true, false},
        {1, false, false},
        {25999, false, false},
        {26000, false, true},
        {26001, false, false},
    };
    for (const Case &c : cases) {
        StartRoundAt(c.startScore);
        BackgroundObjects_Images_Update(1.0f / 30.0f);
        EXPECT_EQ(!InFront().empty(), c.planet02InFront) << c.startScore;
        EXPECT_EQ(!Behind().empty(), c.planet01Behind) << c.startScore;
        // 120 s in all, more than the longest pass, so no picture drifts on into the next case.
        for (int i = 0; i < 3; i++) BackgroundObjects_Images_Update(40.0f);  // let every pass end
    }
}

TEST_F(BackgroundImages, PictureEntersFromAboveAndDriftsAtEighteenPixelsPerSecond) {
    StartRoundAt(0);
    BackgroundObjects_Images_Update(1.0f / 30.0f);  // -300 + 0.6, truncated towards zero
    EXPECT_EQ(InFront(), (std::vector<Shown>{{Id(1), -299}}));
    // -299.4 + 180 = -119.4, again cut towards zero.
    BackgroundObjects_Images_Update(10.0f);
    EXPECT_EQ(InFront(), (std::vector<Shown>{{Id(1), -119}}));
    EXPECT_TRUE(Behind().empty());
}

TEST_F(BackgroundImages, PassEndsWhenTheTopEdgeReachesTheBottomAndDoesNotComeBack) {
    StartRoundAt(0);
    BackgroundObjects_Images_Update(49.5f);  // (600 + 300) / 18 = 50 s for the whole pass
    EXPECT_EQ(InFront(), (std::vector<Shown>{{Id(1), 591}}));
    // 49.5 and 0.5 are exact in binary, so this meets the boundary itself: a top edge at 600
    // already counts as gone.
    BackgroundObjects_Images_Update(0.5f);  // exactly 600
    EXPECT_TRUE(InFront().empty());
    // The score still stands at the trigger, yet a finished pass must not start again.
    BackgroundObjects_Images_Update(10.0f);
    EXPECT_TRUE(InFront().empty());
}

TEST_F(BackgroundImages, PicturesStandStillOutsidePlay) {
    for (int s : {STATE_MENU, STATE_LEVEL_INTRO, STATE_COUNTDOWN}) {
        StartRoundAt(0);
        shell.state = s;
        BackgroundObjects_Images_Update(5.0f);
        EXPECT_TRUE(InFront().empty()) << "no trigger in state " << s;
        shell.state = STATE_PLAYING;
        BackgroundObjects_Images_Update(1.0f);
        shell.state = s;
        // The picture stays visible but holds at -300 + 18 = -282; had it moved, it would be at
        // -192.
        BackgroundObjects_Images_Update(5.0f);
        EXPECT_EQ(InFront(), (std::vector<Shown>{{Id(1), -282}})) << "state " << s;
        shell.state = STATE_PLAYING;
    }
}

TEST_F(BackgroundImages, LaterPicturesPassBehindTheStarsInRowOrderWhenTheScoreReachesThem) {
    StartRoundAt(26000);
    BackgroundObjects_Images_Update(20.0f);  // Planet01 at -360 + 360 = 0
    EXPECT_EQ(Behind(), (std::vector<Shown>{{Id(0), 0}}));
    // Changes the running score without a new round, one point short of Galaxy01's trigger.
    Scene01_Progression_CurrentScore = 62999;
    BackgroundObjects_Images_Update(1.0f);
    EXPECT_EQ(Behind(), (std::vector<Shown>{{Id(0), 18}}));
    Scene01_Progression_CurrentScore = 63000;
    BackgroundObjects_Images_Update(1.0f);
    // The triggering update also moves the new picture: -420 + 18 = -402.
    EXPECT_EQ(Behind(), (std::vector<Shown>{{Id(0), 36}, {Id(2), -402}}));
    EXPECT_TRUE(InFront().empty());
}

TEST_F(BackgroundImages, RestartLetsPlanet02PassAgainFromTheTop) {
    StartRoundAt(0);
    BackgroundObjects_Images_Update(60.0f);
    ASSERT_TRUE(InFront().empty());
    BackgroundObjects_Images_Reset();
    EXPECT_TRUE(InFront().empty()) << "no picture before the first playing update";
    BackgroundObjects_Images_Update(1.0f / 30.0f);
    EXPECT_EQ(InFront(), (std::vector<Shown>{{Id(1), -299}}));
}

TEST_F(BackgroundImages, RestartMidPassTakesThePictureAway) {
    StartRoundAt(26000);
    BackgroundObjects_Images_Update(10.0f);
    ASSERT_FALSE(Behind().empty());
    BackgroundObjects_Images_Reset();  // start score 26,000: Planet01 passes anew
    EXPECT_TRUE(Behind().empty());
    BackgroundObjects_Images_Update(1.0f);
    // A fresh pass gives -360 + 18 = -342; the interrupted one would have gone on to -162.
    EXPECT_EQ(Behind(), (std::vector<Shown>{{Id(0), -342}}));
}

TEST_F(BackgroundImages, MissingPictureStillMakesAnInvisiblePassOfTheWindowsHeight) {
    fake::SetMissingFile("graphics/Planet02.png");
    // SetUp has already loaded Planet02, so the pictures are loaded again for the missing file to
    // take effect.
    BackgroundObjects_Images_Unload();
    BackgroundObjects_Images_Init();
    StartRoundAt(0);
    // Without a height the picture starts at y 0 instead of above the field, and 33 * 18 = 594.
    BackgroundObjects_Images_Update(33.0f);  // 594: still passing
    const auto shown = InFront();
    // Stops the test here if the list is empty, as the next check reads its first element.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (Shown{0, 594}));
    BackgroundObjects_Images_Update(0.4f);  // 601.2: gone
    EXPECT_TRUE(InFront().empty());
}

// A picture still on its way at start-up (a browser receives the later ones
// after the menu shows): it is loaded when it arrives, and until then a pass
// due for it is reported, so that the game can wait instead of passing nothing.
TEST_F(BackgroundImages, APictureThatArrivesLateIsLoadedThenAndItsDuePassIsReported) {
    BackgroundObjects_Images_Unload();
    fake::SetMissingFile("graphics/Planet01.png");
    BackgroundObjects_Images_Init();
    EXPECT_FALSE(BackgroundObjects_Images_LoadArrived()) << "nothing has arrived yet";

    StartRoundAt(26000);
    EXPECT_TRUE(BackgroundObjects_Images_PassDueWithoutPicture());
    shell.state = STATE_COUNTDOWN;
    EXPECT_FALSE(BackgroundObjects_Images_PassDueWithoutPicture()) << "no pass starts before play";
    shell.state = STATE_PLAYING;
    StartRoundAt(26001);
    EXPECT_FALSE(BackgroundObjects_Images_PassDueWithoutPicture()) << "a skipped picture is never due";
    StartRoundAt(0);
    EXPECT_FALSE(BackgroundObjects_Images_PassDueWithoutPicture()) << "26000 is not reached at 0";

    fake::SetTextureFile("graphics/Planet01.png", 800, kPlanet01Height);
    EXPECT_TRUE(BackgroundObjects_Images_LoadArrived()) << "its file is checked first";
    EXPECT_EQ(fake::LoadedTextures(), 2) << "and the picture is loaded only at the next step";
    EXPECT_TRUE(BackgroundObjects_Images_LoadArrived());
    EXPECT_FALSE(BackgroundObjects_Images_LoadArrived()) << "loaded once";
    EXPECT_EQ(fake::LoadedTextures(), 3);
    StartRoundAt(26000);
    EXPECT_FALSE(BackgroundObjects_Images_PassDueWithoutPicture());
    BackgroundObjects_Images_Update(1.0f);
    const std::vector<Shown> behind = Behind();
    ASSERT_EQ(behind.size(), 1u);
    EXPECT_EQ(behind[0].y, -kPlanet01Height + 18) << "the pass starts above the window, as with a picture there from the start";
}

// A late picture that does not decode is tried once and then left empty: the
// browser's frame, which takes every step of a due picture at once, must not
// go on trying it for ever.
TEST_F(BackgroundImages, ALatePictureThatDoesNotDecodeIsTriedOnce) {
    BackgroundObjects_Images_Unload();
    fake::SetMissingFile("graphics/Planet01.png");
    BackgroundObjects_Images_Init();
    fake::SetUndecodableFile("graphics/Planet01.png");
    int steps = 0;
    while (BackgroundObjects_Images_LoadArrived() && steps < 10) steps++;
    EXPECT_EQ(steps, 2) << "its check, then its one load";
    EXPECT_EQ(fake::LoadedTextures(), 2);
}

// A picture that is missing for good (no file) is never loaded later.
TEST_F(BackgroundImages, ReleasedPicturesAreNotLoadedAgain) {
    BackgroundObjects_Images_Unload();
    EXPECT_FALSE(BackgroundObjects_Images_LoadArrived());
    EXPECT_EQ(fake::LoadedTextures(), 0);
}

}  // namespace
