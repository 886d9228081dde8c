// HUD motion: kicks from arrow presses and the damped spring that returns the HUD.
#include <gtest/gtest.h>

#include <cmath>

#include "fake_raylib/fake_raylib.h"
#include "shell/HUDMotion.h"

namespace {

// At 30 frames a second the 90 frames of the longest swing test cover 3 s, and a rest after 1.4 s
// falls near frame 42.
constexpr float kDt = 1.0f / 30.0f;

class HUDMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        HUDMotion_Init();
    }
    // Keys go down before the update so that it sees them as pressed. NextFrame and ReleaseAllKeys
    // then clear them, so the same key can count as a new press in the next step.
    void Step(std::initializer_list<int> pressed = {}, float dt = kDt) {
        for (int k : pressed) fake::PressKey(k);
        HUDMotion_Update(dt);
        fake::NextFrame();
        fake::ReleaseAllKeys();
    }
};

TEST_F(HUDMotionTest, RestsExactlyAtZeroWithoutKicks) {
    for (int i = 0; i < 100; i++) Step();
    EXPECT_EQ(HUDMotion_GetOffset().x, 0.0f);
    EXPECT_EQ(HUDMotion_GetOffset().y, 0.0f);
}

TEST_F(HUDMotionTest, OneKickSwingsOutOvershootsAndComesToRest) {
    Step({KEY_RIGHT});
    float peak = HUDMotion_GetOffset().x;
    int peakFrame = 1;
    float overshoot = 0.0f;
    int restFrame = -1;
    for (int frame = 2; frame <= 90; frame++) {
        Step();
        const float x = HUDMotion_GetOffset().x;
        if (x > peak) {
            peak = x;
            peakFrame = frame;
        }
        // Starts at 0 and keeps the most negative offset, so it stays 0 if the HUD never swings
        // back past rest.
        overshoot = std::min(overshoot, x);
        if (restFrame < 0 && x == 0.0f) restFrame = frame;
    }
    EXPECT_NEAR(peak, 5.0f, 0.6f) << "about 5 px out";
    EXPECT_LE(peakFrame, 3) << "within three frames";
    EXPECT_NEAR(-overshoot, 1.4f, 0.25f) << "swings back past rest by about 1.4 px";
    // If the HUD never came to rest, restFrame would still be -1 and give about -0.03 s, which
    // fails here.
    EXPECT_NEAR(restFrame * kDt, 1.4f, 0.2f) << "snaps to rest after about 1.4 s";
    EXPECT_EQ(HUDMotion_GetOffset().y, 0.0f);
}

TEST_F(HUDMotionTest, KicksFollowTheKeysDirections) {
    struct Case { int key; float sx, sy; } cases[] = {
        {KEY_RIGHT, 1, 0}, {KEY_LEFT, -1, 0}, {KEY_DOWN, 0, 1}, {KEY_UP, 0, -1}};
    for (const auto &c : cases) {
        HUDMotion_Init();
        Step({c.key});
        const Vector2 o = HUDMotion_GetOffset();
        // Projects the offset on the expected direction: for the left key an x of -5 times sx of
        // -1 gives 5.
        EXPECT_GT(o.x * c.sx + o.y * c.sy, 1.0f) << "key " << c.key;
        EXPECT_EQ(c.sx == 0 ? o.x : o.y, 0.0f);
    }
}

TEST_F(HUDMotionTest, OppositeKeysCancelAndHoldingKicksOnce) {
    Step({KEY_LEFT, KEY_RIGHT});
    EXPECT_EQ(HUDMotion_GetOffset().x, 0.0f);
    fake::PressKey(KEY_RIGHT);
    HUDMotion_Update(kDt);
    fake::NextFrame();  // still held, no longer pressed
    // Step would release the key, so the updates are called directly. Sixty of them last 2 s,
    // longer than one kick needs to settle.
    for (int i = 0; i < 60; i++) HUDMotion_Update(kDt);
    EXPECT_EQ(HUDMotion_GetOffset().x, 0.0f) << "a held key pushed only once, so the HUD is back at rest";
}

TEST_F(HUDMotionTest, ManyQuickPressesStopAtTheLimitAndReturnAtOnce) {
    // Presses at a fast frame rate pile up more speed than the spring takes away.
    constexpr float kFastDt = 0.005f;
    for (int i = 0; i < 40; i++) Step({KEY_LEFT}, kFastDt);
    EXPECT_EQ(HUDMotion_GetOffset().x, -30.0f);
    Step({}, kFastDt);
    EXPECT_GT(HUDMotion_GetOffset().x, -30.0f) << "the outward velocity was dropped at the limit";
}

TEST_F(HUDMotionTest, SwitchedOffItStaysAtZeroAndResetKeepsTheSwitch) {
    Step({KEY_UP});
    HUDMotion_SetEnabled(false);
    // No update runs between switching off and this check, so the offset must drop to zero at
    // once.
    EXPECT_EQ(HUDMotion_GetOffset().y, 0.0f);
    Step({KEY_UP});
    EXPECT_EQ(HUDMotion_GetOffset().y, 0.0f);
    HUDMotion_Reset();
    EXPECT_FALSE(HUDMotion_IsEnabled());
    HUDMotion_Init();
    EXPECT_TRUE(HUDMotion_IsEnabled());
}

}  // namespace
