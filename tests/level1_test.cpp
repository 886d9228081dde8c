// The steel plates: layout, scrolling, recycling, decorations and fading.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fake_raylib/fake_raylib.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/Szene01_Progression_04.h"
#include "scene/level1.h"

namespace {

// Must equal the number of slots Level1_Init lays, because LayPlates queues random values for each
// of them.
constexpr int kSlots = 70;

// The fields stand in the order in which the level draws them at random. The x is the plate's
// centre, as the body is drawn with half its size as origin.
struct PlateSeed { int width, height, x, rotation, variant; };

// One slot of a scripted layout: a plate or none, and the gap that follows it.
struct SlotSeed {
    // The defaults describe an empty slot with a gap of 45, so with nothing else scripted slot n
    // lies at y = 80 + 45 * n.
    bool plate = false;
    PlateSeed seed{};
    int gap = 45;
};

using Floats = std::vector<float>;

// Scripts the plates through the queue of random values and reads them back from the recorded draw
// calls. Plates move and show only while the progression's steel plates channel is active, so a
// test lays plates first and then sets the channel.
class SteelPlates : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        // Leaves the channel idle, so a test that wants to see plates must fade it in. The unload
        // below removes plates left by an earlier test.
        Progression_Init();
        Level1_Unload();
    }

    // Lays the scripted slots through Level1_Init's random draws; unlisted slots stay empty.
    static void LayPlates(std::map<int, SlotSeed> slots) {
        std::vector<int> values;
        for (int i = 0; i < kSlots; i++) {
            const SlotSeed s = slots.count(i) ? slots[i] : SlotSeed{};
            // The roll decides whether a plate is laid: 0 gives one, 100 leaves the slot empty. An
            // empty slot uses two values, roll and gap, while a plate uses seven, so one wrong
            // count would shift all later slots.
            values.push_back(s.plate ? 0 : 100);
            if (s.plate) values.insert(values.end(), {s.seed.width, s.seed.height, s.seed.x, s.seed.rotation, s.seed.variant});
            values.push_back(s.gap);
        }
        fake::QueueRandom(values);
        Level1_Init();
        // Leftover values would mean the level drew fewer than scripted, and the layout would not
        // be the intended one.
        ASSERT_EQ(fake::QueuedRandomLeft(), 0u);
    }

    // The steel plates channel fully faded in.
    static void PlatesFullyShown() {
        // Setting the start score also advances the fade by one frame time, and 10 s is longer
        // than the whole fade-in. The normal step is restored afterwards.
        fake::SetFrameTime(10.0f);
        Progression_SetStartScore(0);
        fake::SetFrameTime(1.0f / 30.0f);
    }

    // The channel half way through its fade-out at 148,000.
    static void PlatesHalfFadedOut() {
        fake::SetFrameTime(10.0f);
        Progression_SetStartScore(147999);
        // Starting one point below the limit gives a fully shown channel, and the score is then
        // set directly to cross it. The fade-out takes 12 s, so a single update of 6 s stops at
        // opacity 0.5.
        Scene01_Progression_CurrentScore = 148000;
        fake::SetFrameTime(6.0f);
        Szene01_Progression_Background_Update();
        fake::SetFrameTime(1.0f / 30.0f);
    }

    static std::vector<fake::DrawCall> DrawPlates() {
        fake::ClearDraws();
        Level1_Draw();
        return fake::Draws();
    }

    // The strip, ribs and struts use grey 130 and the rivets 200, so grey 80 singles out the body.
    // Alpha is ignored, which keeps this working during a fade.
    static bool IsBody(const fake::DrawCall &call) {
        return call.fn == "DrawRectanglePro" && call.color.r == 80 && call.color.g == 80 && call.color.b == 80;
    }

    // The body rectangles in slot order: (x, y, width, height, origin x, origin y, rotation).
    static std::vector<Floats> Bodies() {
        std::vector<Floats> bodies;
        for (const auto &call : DrawPlates()) {
            if (IsBody(call)) bodies.push_back(call.args);
        }
        return bodies;
    }

    // A single plate (slot 0, at y = 80) and its draw list after one frame at opacity 1.
    static std::vector<fake::DrawCall> DrawOnePlate(PlateSeed seed) {
        LayPlates({{0, {true, seed}}});
        PlatesFullyShown();
        return DrawPlates();
    }
};

// ---- Layout and recycling ------------------------------------------------------------

TEST_F(SteelPlates, InitLaysPlatesFromEightyDownOnRollsOfAtMostEightyOne) {
    // Slot 0 lies at 80 and its gap of 105 puts the empty slot 1 at 185. That slot's gap of 45
    // still counts, so slot 2 lies at 230.
    LayPlates({{0, {true, {100, 50, 300, -4, 1}, 105}},
               {1, {false, {}, 45}},
               {2, {true, {60, 40, 700, 4, 1}, 45}}});
    PlatesFullyShown();
    EXPECT_EQ(Bodies(), (std::vector<Floats>{{300, 80, 100, 50, 50, 25, -4}, {700, 230, 60, 40, 30, 20, 4}}));

    fake::QueueRandom({81, 90, 30, 0, 0, 0, 45});  // a roll of 81 still lays a plate
    for (int i = 1; i < kSlots; i++) fake::QueueRandom({82, 45});  // 82 does not
    // A second init replaces the earlier layout, as only the new plate is left. The channel stays
    // shown because only the plates are laid again.
    Level1_Init();
    EXPECT_EQ(Bodies(), (std::vector<Floats>{{0, 80, 90, 30, 45, 15, 0}}));
}

TEST_F(SteelPlates, NewPlateDrawsItsValuesInOrderWithXKeepingItInsideTheMargins) {
    fake::ClearRandomCalls();
    // The width is fixed because the x range depends on it: 120 px gives -20 to 700.
    fake::QueueRandom({0, 120});  // first slot: a plate 120 px wide
    Level1_Init();
    const auto &calls = fake::RandomCalls();
    ASSERT_GE(calls.size(), 7u);
    // In order: roll, width, height, x, rotation, variant and gap.
    const int expected[][2] = {{0, 100}, {45, 150}, {30, 95}, {-20, 700}, {-4, 4}, {0, 5}, {45, 105}};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(calls[i].min, expected[i][0]) << "draw " << i;
        EXPECT_EQ(calls[i].max, expected[i][1]) << "draw " << i;
    }
}

TEST_F(SteelPlates, PlateExactlyAtSevenHundredStaysAndOnePastItIsReusedAboveTheWindow) {
    std::map<int, SlotSeed> slots;
    slots[10] = {false, {}, 100};
    slots[11] = {true, {80, 40, 200, 0, 1}};  // at 80 + 10 * 45 + 100 = 630
    LayPlates(slots);
    PlatesFullyShown();
    // Plates fall 140 px a second, so 630 + 70 = 700 exactly, which is still kept.
    Level1_Update(0.5f);  // 70 px down
    EXPECT_EQ(Bodies().at(0)[1], 700.0f);
    // A reused plate draws no roll, so there are six values instead of the seven of the first
    // layout.
    fake::QueueRandom({90, 50, 400, 2, 1, 60});  // the new plate, then the gap below the next one
    Level1_Update(0.0125f);  // 1.75 px: past 700
    // The first update pulled the placement line to 80 px above y = 0.
    EXPECT_EQ(Bodies(), (std::vector<Floats>{{400, -80, 90, 50, 45, 25, 2}}));
}

TEST_F(SteelPlates, FirstRecyclesGoToTheEndOfTheLayoutThenThePlacementLineJumpsAboveTheTopmostPlate) {
    std::map<int, SlotSeed> slots;
    slots[13] = {true, {80, 40, 200, 0, 1}};  // at 80 + 13 * 45 = 665
    LayPlates(slots);                          // the layout ends at 80 + 70 * 45 = 3,230
    PlatesFullyShown();
    fake::QueueRandom({80, 40, 200, 0, 1, 50});
    // The plate is reused before the placement line moves, so it still gets the end of the layout.
    // Only then does the line jump, and the next reuse lands above the window.
    Level1_Update(0.5f);  // 735: reused at the end of the layout
    EXPECT_EQ(Bodies().at(0)[1], 3230.0f);
    fake::QueueRandom({80, 40, 300, 0, 1, 50});
    Level1_Update(5.0f);  // 3,930: reused at min(0, 3,230) - 80
    EXPECT_EQ(Bodies().at(0)[1], -80.0f);
    EXPECT_EQ(Bodies().at(0)[0], 300.0f);
}

TEST_F(SteelPlates, AfterTheFirstUpdateEveryReusedPlateStartsAtOrAboveOneHundred) {
    Level1_Init();  // the game's own random layout
    PlatesFullyShown();
    // This first update moves the placement line from the end of the layout to above the window.
    // Without it, early reuses could land far below 100.
    Level1_Update(1.0f / 30.0f);
    std::vector<Floats> before = Bodies();
    ASSERT_FALSE(before.empty());
    int reused = 0;
    for (int frame = 0; frame < 30 * 60; frame++) {
        Level1_Update(1.0f / 30.0f);
        const std::vector<Floats> after = Bodies();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); i++) {
            // Scrolling only increases y, so a smaller value means the plate was reused. Comparing
            // by index works because a reused plate keeps its slot and Bodies lists the plates in
            // slot order.
            if (after[i][1] < before[i][1]) {
                reused++;
                // Adds one frame's fall of about 4.67 px to the last seen position, which must
                // have taken the plate past 700.
                EXPECT_GT(before[i][1] + 140.0f / 30.0f, 700.0f) << "only a plate past 700 is reused";
                EXPECT_LE(after[i][1], 100.0f);
            }
        }
        before = after;
    }
    // Without a single reuse the checks in the loop would never have run.
    EXPECT_GT(reused, 0);
}

// ---- Fading ----------------------------------------------------------------------

TEST_F(SteelPlates, IdleChannelNeitherMovesNorDrawsNorDrawsRandomValues) {
    // Variant 5 draws random values each time it is shown, so an empty call list also proves that
    // the decoration was skipped.
    LayPlates({{0, {true, {100, 50, 300, 0, 5}}}});
    fake::ClearRandomCalls();
    Level1_Update(1.0f);
    EXPECT_TRUE(DrawPlates().empty());
    EXPECT_TRUE(fake::RandomCalls().empty());
    PlatesFullyShown();
    EXPECT_EQ(Bodies().at(0)[1], 80.0f);
}

TEST_F(SteelPlates, PlatesKeepMovingWhileFadingOutAndStandStillUnseenAfterwards) {
    LayPlates({{0, {true, {100, 50, 300, 0, 1}}}});
    PlatesHalfFadedOut();
    ASSERT_TRUE(Progression_AreSteelPlatesActive());
    // Half a second still moves the plate 70 px, from 80 to 150, although the channel is fading
    // out.
    Level1_Update(0.5f);
    EXPECT_EQ(Bodies().at(0)[1], 150.0f);
    fake::SetFrameTime(6.0f);
    Szene01_Progression_Background_Update();  // the fade-out ends
    ASSERT_FALSE(Progression_AreSteelPlatesActive());
    Level1_Update(0.5f);
    EXPECT_TRUE(DrawPlates().empty());
    // The plate reappears at 150, so the update made while the channel was off did not move it.
    Scene01_Progression_CurrentScore = 0;  // the restart brings the channel back
    Szene01_Progression_Background_Update();
    EXPECT_EQ(Bodies().at(0)[1], 150.0f);
}

TEST_F(SteelPlates, AllThreeGreysTakeTheChannelsOpacityTruncated) {
    struct Case { const char *name; void (*setUp)(); unsigned char alpha; };
    // Half of 255 is 127.5, and truncation makes it 127 where rounding would give 128.
    const Case cases[] = {{"opacity 1", PlatesFullyShown, 255}, {"opacity 0.5", PlatesHalfFadedOut, 127}};
    for (const Case &c : cases) {
        // Together the two variants show all three greys: 80 for the body, 130 for the strip and
        // struts, 200 for the rivets.
        for (int variant : {2, 3}) {  // light rivets, mid struts
            LayPlates({{0, {true, {100, 50, 300, 0, variant}}}});
            c.setUp();
            for (const auto &call : DrawPlates()) {
                EXPECT_EQ(call.color.a, c.alpha) << c.name << " " << call.fn;
                EXPECT_TRUE(call.color.r == 80 || call.color.r == 130 || call.color.r == 200) << call.fn;
            }
        }
    }
}

// ---- Decorations -------------------------------------------------------------------

// A plate 100 by 60 at (400, 80), tilted 3 degrees: its body's corner is (350, 50).
TEST_F(SteelPlates, EachVariantDrawsBodyStripAndItsDecoration) {
    const fake::DrawCall body{"DrawRectanglePro", {400, 80, 100, 60, 50, 30, 3}, {80, 80, 80, 255}};
    // The strip sits 4 px in from the body and is 100 - 8 = 92 px wide. It takes the body's origin
    // and rotation, so it tilts along with it.
    const fake::DrawCall strip{"DrawRectanglePro", {404, 84, 92, 5, 50, 30, 3}, {130, 130, 130, 255}};
    const Color mid{130, 130, 130, 255}, light{200, 200, 200, 255};
    struct Case { int variant; std::vector<fake::DrawCall> decoration; };
    // Rectangles carry the tilt of 3 degrees, but circles and lines are placed from the untilted
    // corner (350, 50). The first rivet is at 350 + 12 and 50 + 30, and the struts run 10 px
    // inside the edges.
    const Case cases[] = {
        {0, {{"DrawRectanglePro", {415, 98, 8, 32, 50, 30, 3}, mid},
             {"DrawRectanglePro", {440, 98, 8, 32, 50, 30, 3}, mid},
             {"DrawRectanglePro", {465, 98, 8, 32, 50, 30, 3}, mid}}},
        {1, {{"DrawRectanglePro", {412, 100, 76, 8, 50, 30, 3}, mid},
             {"DrawRectanglePro", {420, 122, 60, 7, 50, 30, 3}, mid}}},
        {2, {{"DrawCircleSector", {362, 80, 4, 0, 360, 0}, light}, {"DrawCircleSector", {392, 80, 4, 0, 360, 0}, light},
             {"DrawCircleSector", {422, 80, 4, 0, 360, 0}, light}}},
        {3, {{"DrawLineEx", {360, 60, 440, 100, 5}, mid}, {"DrawLineEx", {440, 60, 360, 100, 5}, mid}}},
        {4, {{"DrawRectanglePro", {410, 90, 12, 40, 50, 30, 3}, light},
             {"DrawRectanglePro", {478, 90, 12, 40, 50, 30, 3}, light}}},
    };
    for (const Case &c : cases) {
        const auto draws = DrawOnePlate({100, 60, 400, 3, c.variant});
        std::vector<fake::DrawCall> expected = {body, strip};
        expected.insert(expected.end(), c.decoration.begin(), c.decoration.end());
        // Must stop the test on a mismatch, since the loop below indexes both lists together.
        ASSERT_EQ(draws.size(), expected.size()) << "variant " << c.variant;
        for (size_t i = 0; i < draws.size(); i++) {
            EXPECT_EQ(draws[i].fn, expected[i].fn) << "variant " << c.variant << " call " << i;
            EXPECT_EQ(draws[i].args, expected[i].args) << "variant " << c.variant << " call " << i;
            // The colours are greys, so the red channel is enough to tell them apart.
            EXPECT_EQ(draws[i].color.r, expected[i].color.r) << "variant " << c.variant << " call " << i;
            EXPECT_EQ(draws[i].color.a, 255) << "variant " << c.variant << " call " << i;
        }
    }
}

TEST_F(SteelPlates, SpotsAreDrawnAfreshEachFrameFromFifteenRandomValues) {
    LayPlates({{0, {true, {100, 60, 400, 0, 5}}}});
    PlatesFullyShown();
    for (int frame = 0; frame < 2; frame++) {
        // Five spots of x, y and radius, measured from the corner (350, 50): 8 and 52 give (358,
        // 102). They are queued again for each frame because a spot's position is not stored.
        fake::QueueRandom({8, 52, 2, 92, 8, 5, 50, 30, 3, 10, 11, 4, 20, 21, 5});
        fake::ClearRandomCalls();
        const auto spots = [] {
            std::vector<Floats> out;
            for (const auto &call : DrawPlates())
                if (call.fn == "DrawCircleSector") out.push_back({call.args[0], call.args[1], call.args[2]});
            return out;
        }();
        EXPECT_EQ(spots, (std::vector<Floats>{{358, 102, 2}, {442, 58, 5}, {400, 80, 3}, {360, 61, 4}, {370, 71, 5}}));
        const auto &calls = fake::RandomCalls();
        ASSERT_EQ(calls.size(), 15u);
        for (size_t i = 0; i < calls.size(); i += 3) {
            // The ranges keep spot centres 8 px inside the plate: 8 to 100 - 8 = 92 across and 8
            // to 60 - 8 = 52 down.
            EXPECT_EQ(calls[i].min, 8);
            EXPECT_EQ(calls[i].max, 92);
            EXPECT_EQ(calls[i + 1].min, 8);
            EXPECT_EQ(calls[i + 1].max, 52);
            EXPECT_EQ(calls[i + 2].min, 2);
            EXPECT_EQ(calls[i + 2].max, 5);
        }
    }
}

TEST_F(SteelPlates, RibsAndRivetsFitTheWidthOfThePlate) {
    struct Case { int width; Floats ribX; Floats rivetX; };
    // Plates at x = 200: a 45-px body's corner is at 177.5, a 150-px one's at 125.
    const Case cases[] = {
        {45, {215}, {189}},  // 177.5 + 12 = 189.5, truncated
        {150, {215, 240, 265, 290, 315}, {137, 167, 197, 227, 257}},
    };
    for (const Case &c : cases) {
        Floats ribs, rivets;
        for (const auto &call : DrawOnePlate({c.width, 60, 200, 0, 0})) {
            // A width of 8 picks out the ribs, as the body and the strip are far wider at both
            // tested widths.
            if (call.fn == "DrawRectanglePro" && call.args[2] == 8.0f) ribs.push_back(call.args[0]);
        }
        for (const auto &call : DrawOnePlate({c.width, 60, 200, 0, 2})) {
            if (call.fn == "DrawCircleSector") rivets.push_back(call.args[0]);
        }
        EXPECT_EQ(ribs, c.ribX) << "width " << c.width;
        EXPECT_EQ(rivets, c.rivetX) << "width " << c.width;
    }
}

TEST_F(SteelPlates, UnloadClearsEveryPlate) {
    LayPlates({{0, {true, {100, 50, 300, 0, 1}}}, {1, {true, {100, 50, 300, 0, 1}}}});
    PlatesFullyShown();
    // Shows that both plates were visible beforehand, so the empty list below comes from the
    // unload and not from an idle channel.
    ASSERT_EQ(Bodies().size(), 2u);
    Level1_Unload();
    EXPECT_TRUE(DrawPlates().empty());
}

}  // namespace
