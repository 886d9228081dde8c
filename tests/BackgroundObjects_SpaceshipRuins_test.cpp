// The spaceship ruins: seeding, spawning once, drifting, replacement, the
// pieces of both groups and their fading.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "fake_raylib/fake_raylib.h"
#include "scene/BackgroundObjects_SpaceshipRuins.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/Szene01_Progression_04.h"

namespace {

// Random draws of a ruin as fractions in ten-thousandths (0 to 10000), except the variant.
struct SeedA { int start, width, height, x, speed, rotation, rotationSpeed, variant; };
// No rotation speed here, so a rear ruin takes seven draws where a front ruin takes eight. The
// fields stand in the order the draws are made, which is what lets a seed be queued field by
// field.
struct SeedB { int start, width, height, x, speed, rotation, variant; };

// Fillers: far above the window and slow, so that they never reach the bottom in a test.
constexpr SeedA kFillerA = {0, 0, 0, 0, 0, 0, 5000, 0};  // y -600, 70 by 31.5, 8 px/s, not turning
// All fractions at 0 except the turning speed of kFillerA, whose 0 px-per-second-like middle lies
// at 5000: that range runs to both sides of zero.
constexpr SeedB kFillerB = {0, 0, 0, 0, 0, 0, 0};        // y -1200, 130 by 58.5, 4 px/s

using Floats = std::vector<float>;

// Each test queues its draws, lets an Update spawn the ruins and then reads their state back from
// the recorded rectangles, since the ruins' own data is not reachable from here.
class SpaceshipRuins : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        Progression_Init();
        BackgroundObjects_SpaceshipRuins_Init();
    }

    // Queues the random draws of the first spawn: group A's eight ruins, then group B's four.
    static void QueueFirstSpawn(std::array<SeedA, 8> a, std::array<SeedB, 4> b) {
        // All of group A goes in before group B because the spawn draws in that order. A field out
        // of place would shift every later value by one draw.
        for (const SeedA &s : a) fake::QueueRandom({s.start, s.width, s.height, s.x, s.speed, s.rotation, s.rotationSpeed, s.variant});
        for (const SeedB &s : b) fake::QueueRandom({s.start, s.width, s.height, s.x, s.speed, s.rotation, s.variant});
    }
    static std::array<SeedA, 8> FillersA() { std::array<SeedA, 8> a; a.fill(kFillerA); return a; }
    static std::array<SeedB, 4> FillersB() { std::array<SeedB, 4> b; b.fill(kFillerB); return b; }

    // Both channels faded in fully at the start of a round.
    static void ChannelsFullyIn() {
        // One frame of 20 s carries the fade to its end at once. The frame time is set back
        // afterwards so that later progression updates take ordinary steps.
        fake::SetFrameTime(20.0f);
        Progression_SetStartScore(0);
        fake::SetFrameTime(1.0f / 30.0f);
    }

    // Spawns both groups with the given seeds, at opacity 1.
    static void SpawnWith(std::array<SeedA, 8> a, std::array<SeedB, 4> b) {
        ChannelsFullyIn();
        QueueFirstSpawn(a, b);
        // A step of zero seconds spawns the ruins without moving them, so they are drawn exactly
        // where their seeds put them.
        BackgroundObjects_SpaceshipRuins_Update(0.0f);
        // A leftover value means that the spawn did not happen or drew fewer numbers than
        // expected. ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_EQ(fake::QueuedRandomLeft(), 0u);
    }

    // Clearing first makes the result hold the rectangles of this one call. Each ruin gives two in
    // a row, its body and then its piece, so ruin i has its body at index 2i.
    static std::vector<fake::DrawCall> DrawnBy(void (*draw)()) {
        fake::ClearDraws();
        draw();
        return fake::DrawsOf("DrawRectanglePro");
    }
    static std::vector<fake::DrawCall> GroupA() { return DrawnBy(BackgroundObjects_SpaceshipRuins_DrawFrontPlanet02); }
    static std::vector<fake::DrawCall> GroupB() { return DrawnBy(BackgroundObjects_SpaceshipRuins_DrawBehindPlanet02); }
};

// The values are x, y, width, height, origin x, origin y and rotation in degrees. The size check
// comes first because the loop indexes both lists by the length of the actual one.
void ExpectRect(const Floats &actual, const Floats &expected, const char *what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); i++) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " value " << i;
}

// ---- Seeding and spawning ------------------------------------------------------------

TEST_F(SpaceshipRuins, InitSeedsTheGeneratorWithTheWholeSecondsSinceTheWindowOpened) {
    struct Case { double time; unsigned seed; };
    // 12.9 must give 12 and 0.7 must give 0: the time is cut off, not rounded. Calls are counted
    // from `before` because SetUp has already run Init once.
    for (const Case c : {Case{0.7, 0}, Case{12.9, 12}}) {
        const int before = fake::SeedCalls();
        fake::SetTime(c.time);
        BackgroundObjects_SpaceshipRuins_Init();
        EXPECT_EQ(fake::SeedCalls(), before + 1);
        EXPECT_EQ(fake::LastSeed(), c.seed) << c.time;
    }
}

TEST_F(SpaceshipRuins, NothingIsSpawnedOrDrawnBeforeTheFirstRound) {
    fake::ClearRandomCalls();
    BackgroundObjects_SpaceshipRuins_Update(1.0f);
    EXPECT_TRUE(fake::RandomCalls().empty());
    EXPECT_TRUE(GroupA().empty());
    EXPECT_TRUE(GroupB().empty());
}

TEST_F(SpaceshipRuins, DrawingBeforeTheSpawnShowsNothingWhateverTheOpacity) {
    // The opacity is full but no Update follows, which shows that ruins come into being in Update
    // and that drawing never spawns them.
    ChannelsFullyIn();
    ASSERT_EQ(Progression_GetSpaceshipRuinsAOpacity(), 1.0f);
    EXPECT_TRUE(GroupA().empty());
    EXPECT_TRUE(GroupB().empty());
}

TEST_F(SpaceshipRuins, EachGroupIsSpawnedOnlyOnTheFirstActiveUpdateAfterAReset) {
    ChannelsFullyIn();
    // The second pass runs after the Reset at the end of the first and shows that Reset makes the
    // next Update spawn again, while without it no further numbers are drawn.
    for (int round = 0; round < 2; round++) {
        fake::ClearRandomCalls();
        BackgroundObjects_SpaceshipRuins_Update(0.1f);
        const auto &calls = fake::RandomCalls();
        ASSERT_EQ(calls.size(), 8u * 8u + 4u * 7u);
        for (size_t i = 0; i < calls.size(); i++) {
            const bool groupA = i < 64;
            // The first 64 draws belong to group A in blocks of eight, the other 28 to group B in
            // blocks of seven. Draw 63 gives k = 7, the variant of the last front ruin; draw 64
            // gives k = 0 and starts the first rear ruin.
            const size_t k = groupA ? i % 8 : (i - 64) % 7;
            const int lastDraw = groupA ? 7 : 6;
            const int maxVariant = groupA ? 3 : 4;
            EXPECT_EQ(calls[i].min, 0);
            EXPECT_EQ(calls[i].max, static_cast<int>(k) == lastDraw ? maxVariant : 10000) << "draw " << i;
        }
        EXPECT_EQ(GroupA().size(), 16u);
        EXPECT_EQ(GroupB().size(), 8u);
        fake::ClearRandomCalls();
        BackgroundObjects_SpaceshipRuins_Update(0.1f);
        EXPECT_TRUE(fake::RandomCalls().empty()) << "no second spawn";
        BackgroundObjects_SpaceshipRuins_Reset();
        EXPECT_TRUE(GroupA().empty());
        EXPECT_TRUE(GroupB().empty());
    }
}

// ---- The two groups' shapes ------------------------------------------------------------

// Group A ruin: 110 by 72 at (400, 0), turned 90 degrees.
TEST_F(SpaceshipRuins, GroupARuinIsItsBodyPlusThePieceOfItsVariantTurnedOnItsOwnPoint) {
    const Floats body = {400, 0, 110, 72, 55, 36, 90};
    // Offsets and sizes are shares of the body, and the angle adds to the body's. Variant 0 sits
    // 27.5 left of 400, a quarter of 110, and has 90 + 12 = 102 degrees. The offset keeps to the
    // screen's axes although the body is turned.
    const Floats pieces[4] = {
        {372.5f, 7.2f, 38.5f, 14.4f, 18.7f, 7.2f, 102},
        {422, -7.2f, 27.5f, 21.6f, 13.2f, 10.8f, 70},
        {389, -14.4f, 22, 32.4f, 11, 16.2f, 120},
        {411, 18, 33, 12.96f, 16.5f, 6.48f, 55},
    };
    for (int variant = 0; variant < 4; variant++) {
        // Without the Reset the ruins of the previous variant would stay, and the queued draws
        // would be left over.
        BackgroundObjects_SpaceshipRuins_Reset();
        auto a = FillersA();
        // 5000 is the middle of each range: y between -600 and 600 gives 0, width between 70 and
        // 150 gives 110, height between 31.5 and 112.5 gives 72. A rotation of 2500 is a quarter
        // turn.
        a[0] = {5000, 5000, 5000, 5000, 0, 2500, 5000, variant};
        SpawnWith(a, FillersB());
        const auto draws = GroupA();
        ASSERT_EQ(draws.size(), 16u);
        ExpectRect(draws[0].args, body, "body");
        ExpectRect(draws[1].args, pieces[variant], "piece");
    }
}

// Group B ruin: 260 by 182 at (400, -300), not turned.
TEST_F(SpaceshipRuins, GroupBRuinIsItsBodyPlusThePieceOfItsVariant) {
    const Floats body = {400, -300, 260, 182, 130, 91, 0};
    // Every origin is half the piece's size, and a piece may be larger than its body: variant 2 is
    // 1.8 times 260 = 468 wide, centred 104 left of the body.
    const Floats pieces[5] = {
        {400, -345.5f, 169, 63.7f, 84.5f, 31.85f, 0},
        {348, -300, 104, 245.7f, 52, 122.85f, 0},
        {296, -318.2f, 468, 45.5f, 234, 22.75f, 0},
        {361, -381.9f, 78, 273, 39, 136.5f, 0},
        {257, -281.8f, 546, 36.4f, 273, 18.2f, 0},
    };
    for (int variant = 0; variant < 5; variant++) {
        BackgroundObjects_SpaceshipRuins_Reset();
        auto b = FillersB();
        // A start of 5000 lies halfway between -1200 and 600, so y is -300. Width and height are
        // at their largest, 260 and 182.
        b[0] = {5000, 10000, 10000, 5000, 0, 5000, variant};
        SpawnWith(FillersA(), b);
        const auto draws = GroupB();
        ASSERT_EQ(draws.size(), 8u);
        ExpectRect(draws[0].args, body, "body");
        ExpectRect(draws[1].args, pieces[variant], "piece");
    }
}

TEST_F(SpaceshipRuins, FrontRuinsTurnAndRearRuinsDoNot) {
    auto a = FillersA();
    a[0].rotationSpeed = 10000;  // +5 degrees per second
    auto b = FillersB();
    b[0].rotation = 10000;  // 25 degrees
    SpawnWith(a, b);
    BackgroundObjects_SpaceshipRuins_Update(2.0f);
    EXPECT_NEAR(GroupA()[0].args[6], 10.0f, 1e-4f);
    EXPECT_NEAR(GroupA()[0].args[1], -584.0f, 1e-4f);  // 8 px/s
    EXPECT_NEAR(GroupB()[0].args[6], 25.0f, 1e-4f);
    EXPECT_NEAR(GroupB()[0].args[1], -1192.0f, 1e-4f);  // 4 px/s
}

TEST_F(SpaceshipRuins, CombinedDrawShowsTheRearGroupFirstInItsOwnGrey) {
    SpawnWith(FillersA(), FillersB());
    const auto draws = DrawnBy(BackgroundObjects_SpaceshipRuins_Draw);
    ASSERT_EQ(draws.size(), 8u + 16u);
    for (size_t i = 0; i < draws.size(); i++) {
        // The first eight rectangles are the four rear ruins, so the front ruins are painted over
        // them. The alphas 45 and 85 are the groups' maximums, as both channels stand at opacity
        // 1.
        const Color expected = i < 8 ? Color{75, 80, 85, 45} : Color{100, 105, 110, 85};
        EXPECT_EQ(draws[i].color.r, expected.r) << i;
        EXPECT_EQ(draws[i].color.g, expected.g) << i;
        EXPECT_EQ(draws[i].color.b, expected.b) << i;
        EXPECT_EQ(draws[i].color.a, expected.a) << i;
    }
}

// ---- Fading and standing still ---------------------------------------------------------

TEST_F(SpaceshipRuins, AlphaIsTheChannelsOpacityTimesTheGroupsMaximumTruncated) {
    // `roundStart` is the last score at which the group is fully shown, `scoreLeft` the next one,
    // where its fade-out begins. `fadeOutHalf` is the frame time in seconds that takes the opacity
    // to 0.5. Then 85 gives 42.5, drawn as 42, and 45 gives 22.5, drawn as 22.
    struct Case { const char *name; int roundStart; int scoreLeft; float fadeOutHalf; bool groupA; unsigned char full, half; };
    const Case cases[] = {
        {"front ruins", 3999, 4000, 6.0f, true, 85, 42},
        {"rear ruins", 137999, 138000, 8.0f, false, 45, 22},
    };
    for (const Case &c : cases) {
        BackgroundObjects_SpaceshipRuins_Reset();
        fake::SetFrameTime(20.0f);
        Progression_SetStartScore(c.roundStart);
        QueueFirstSpawn(FillersA(), FillersB());
        BackgroundObjects_SpaceshipRuins_Update(0.0f);
        for (const auto &call : c.groupA ? GroupA() : GroupB()) EXPECT_EQ(call.color.a, c.full) << c.name;
        Scene01_Progression_CurrentScore = c.scoreLeft;
        fake::SetFrameTime(c.fadeOutHalf);
        // Only the channel is advanced, with no ruins Update before the next draw: the alpha must
        // follow the opacity at the moment of drawing.
        Szene01_Progression_Background_Update();
        ASSERT_FLOAT_EQ(c.groupA ? Progression_GetSpaceshipRuinsAOpacity() : Progression_GetSpaceshipRuinsBOpacity(), 0.5f);
        for (const auto &call : c.groupA ? GroupA() : GroupB()) EXPECT_EQ(call.color.a, c.half) << c.name;
    }
}

TEST_F(SpaceshipRuins, GroupStandsStillUnseenAfterItsFadeOutAndGoesOnFromThereWhenItReturns) {
    fake::SetFrameTime(20.0f);
    Progression_SetStartScore(3999);
    QueueFirstSpawn(FillersA(), FillersB());
    BackgroundObjects_SpaceshipRuins_Update(0.0f);
    Scene01_Progression_CurrentScore = 4000;
    fake::SetFrameTime(6.0f);
    Szene01_Progression_Background_Update();  // half faded out: still drifting
    BackgroundObjects_SpaceshipRuins_Update(1.0f);
    EXPECT_NEAR(GroupA()[0].args[1], -592.0f, 1e-4f);
    Szene01_Progression_Background_Update();  // faded out
    ASSERT_FALSE(Progression_AreSpaceshipRuinsAActive());
    fake::ClearRandomCalls();
    // Ten seconds of drift would add 80 px. The front ruin must stay at -592, so that one more
    // second after its return puts it at -584 and not at -504.
    BackgroundObjects_SpaceshipRuins_Update(10.0f);
    EXPECT_TRUE(GroupA().empty());
    EXPECT_FALSE(GroupB().empty()) << "the rear group has its own channel";
    Scene01_Progression_CurrentScore = 21000;
    Szene01_Progression_Background_Update();
    BackgroundObjects_SpaceshipRuins_Update(1.0f);
    EXPECT_TRUE(fake::RandomCalls().empty()) << "no new spawn";
    EXPECT_NEAR(GroupA()[0].args[1], -584.0f, 1e-4f);
}

// ---- Replacement -------------------------------------------------------------------

TEST_F(SpaceshipRuins, RuinIsReplacedAboveTheWindowOnlyOnceItsTopHasPassedTheBottom) {
    // `heightAbove` is the height of the ruin that leaves, which is also the distance it travels
    // from y 600 before it may be replaced.
    struct Case { const char *name; bool groupA; float speed; float heightAbove; int gapFraction; float newY; };
    const Case cases[] = {
        // A: from y 600 at 8 px/s, 112.5 high; replaced at -112.5 - (20 + 230 f).
        {"front ruins", true, 8.0f, 112.5f, 0, -132.5f},
        {"front ruins, largest gap", true, 8.0f, 112.5f, 10000, -362.5f},
        // B: from y 600 at 4 px/s, 182 high; replaced at -182 - (100 + 300 f).
        {"rear ruins", false, 4.0f, 182.0f, 5000, -432.0f},
    };
    for (const Case &c : cases) {
        BackgroundObjects_SpaceshipRuins_Reset();
        auto a = FillersA();
        auto b = FillersB();
        // The leaving ruin is the narrowest, 70 px, and its replacement is queued with the largest
        // width, 150, so the width tells the two apart.
        if (c.groupA) a[0] = {10000, 0, 10000, 5000, 0, 0, 5000, 0};
        else b[0] = {10000, 0, 10000, 5000, 0, 0, 0};
        SpawnWith(a, b);
        auto group = c.groupA ? GroupA : GroupB;
        // Front: 112.5 / 8 = 14.0625 s; rear: 182 / 4 = 45.5 s. These steps and products are exact
        // in floating point, so the limit itself can be tested with EXPECT_EQ.
        BackgroundObjects_SpaceshipRuins_Update(c.heightAbove / c.speed);  // top exactly on the bottom line
        EXPECT_EQ(group()[0].args[1], 600.0f + c.heightAbove) << c.name;
        // A replacement takes as many draws as a spawn, but its first one sets the gap above the
        // window. The new height is the smallest, yet `newY` counts from the old one: -112.5 - 250
        // = -362.5 for the largest gap.
        if (c.groupA) fake::QueueRandom({c.gapFraction, 10000, 0, 0, 0, 0, 5000, 2});
        else fake::QueueRandom({c.gapFraction, 10000, 0, 0, 0, 0, 3});
        // This step moves the ruin 1 px (front) or 0.5 px (rear) past the limit. The new ruin must
        // stand exactly at `newY`, so it does not drift in the update that creates it.
        BackgroundObjects_SpaceshipRuins_Update(0.125f);
        EXPECT_EQ(fake::QueuedRandomLeft(), 0u) << c.name;
        const auto draws = group();
        EXPECT_NEAR(draws[0].args[1], c.newY, 1e-3f) << c.name;
        EXPECT_EQ(draws[0].args[2], c.groupA ? 150.0f : 260.0f) << c.name << ": a new ruin";
    }
}

}  // namespace
