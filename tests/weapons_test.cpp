// The ship's guns: the fire input and cooldown, the fan of each weapon level,
// volleys that must fit into the pool, rockets and sound per volley, the
// flight and removal of shots, and their drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/Sounds.h"
#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "ship/weapons.h"
#include "sound_probe.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Power-up levels, sounds and the raylib fake live outside the fixture, so SetUp resets them
// before each test; only the bullet pool is the fixture's own.
class Guns : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        Sounds_Init();
        PowerUps2_Reset();
        PowerUps4_Reset();
        Weapons_Init(bullets);
        // The probe finds the sound's id from its play function, so the tests can count plays
        // without fixing a number.
        weaponSound = probe::SoundIdOf(Sounds_PlayWeapon);
    }
    void TearDown() override { Sounds_Unload(); }

    int Active() const {
        int n = 0;
        for (const Bullet &b : bullets) n += b.active ? 1 : 0;
        return n;
    }
    // One frame of play with the ship at (400, 500); true when a volley left.
    bool Frame(float dt = kFrame, bool destroyed = false) {
        // A volley shows as a rise in the count, so a shot leaving the field in the same update
        // could hide one. The tests avoid this: a shot fired at y 475 climbs 20 px a frame and is
        // only at 155 after 16 frames.
        const int before = Active();
        Weapons_Update(bullets, dt, 400.0f, 500.0f, destroyed);
        return Active() > before;
    }
    // Rockets in flight, counted by their white centre sparks.
    static int RocketsDrawn() {
        // Clearing first leaves only the rockets' drawing in the record, which callers can still
        // read afterwards for positions.
        fake::ClearDraws();
        PowerUps4_Draw();
        int n = 0;
        // The third argument is the sector's radius; 0.5 picks out one sector per rocket and skips
        // the others.
        for (const auto &d : fake::DrawsOf("DrawCircleSector")) n += d.args[2] == 0.5f ? 1 : 0;
        return n;
    }

    Bullet bullets[kBulletPoolSize]{};
    int weaponSound = -1;
};

// ---- Fire and cooldown ---------------------------------------------------------

TEST_F(Guns, HoldingFireAt30FpsFiresEveryFifthFrame) {
    fake::HoldKey(KEY_F);
    std::vector<int> volleyFrames;
    for (int frame = 1; frame <= 16; frame++)
        if (Frame()) volleyFrames.push_back(frame);
    // Five frames at 1/30 s put the volleys 0.167 s apart.
    EXPECT_EQ(volleyFrames, (std::vector<int>{1, 6, 11, 16}));
}

// The volley fires on frame 1, the key is up on frames 2 and 3 and down again from frame 4, yet
// the next volley waits for frame 6, just as if fire had been held.
TEST_F(Guns, ReleasingAndPressingAgainDoesNotShortenTheCooldown) {
    fake::HoldKey(KEY_F);
    ASSERT_TRUE(Frame());
    fake::ReleaseKey(KEY_F);
    EXPECT_FALSE(Frame());
    EXPECT_FALSE(Frame());
    fake::PressKey(KEY_F);
    EXPECT_FALSE(Frame());
    EXPECT_FALSE(Frame());
    EXPECT_TRUE(Frame());
}

TEST_F(Guns, GamepadRightFaceRightFiresOnlyWhenThePadIsThere) {
    fake::HoldButton(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    EXPECT_FALSE(Frame());
    fake::SetGamepadAvailable(true);
    EXPECT_TRUE(Frame());
}

TEST_F(Guns, NothingFiresWithoutTheFireInput) {
    fake::HoldKey(KEY_SPACE);
    for (int i = 0; i < 10; i++) EXPECT_FALSE(Frame());
}

TEST_F(Guns, DestroyedShipFiresNothingButItsShotsFlyOn) {
    fake::HoldKey(KEY_F);
    ASSERT_TRUE(Frame());
    // The new shot has already moved 20 px in its first frame; ten more frames take it another 200
    // px up.
    const float y = bullets[0].y;
    for (int i = 0; i < 10; i++) EXPECT_FALSE(Frame(kFrame, true));
    EXPECT_TRUE(bullets[0].active);
    EXPECT_NEAR(bullets[0].y, y - 10 * 600.0f * kFrame, 1e-2f);
}

// ---- Volleys -------------------------------------------------------------------

TEST_F(Guns, EveryWeaponLevelFansItsShotsLeftToRight) {
    // Degrees from straight up, negative to the left. From level 2 on, the fan spans 36 degrees in
    // equal steps of 36 / (level - 1), so level 4 steps by 12 and level 6 by 7.2.
    const std::vector<std::vector<float>> angles{
        {0},
        {-18, 18},
        {-18, 0, 18},
        {-18, -6, 6, 18},
        {-18, -9, 0, 9, 18},
        {-18, -10.8f, -3.6f, 3.6f, 10.8f, 18},
    };
    fake::HoldKey(KEY_F);
    for (int level = 1; level <= 6; level++) {
        SCOPED_TRACE(level);
        // Empties the pool and ends the cooldown; the zero-length frames below would never let it
        // run out between levels.
        Weapons_Init(bullets);
        PowerUps2_SetWeaponLevel(level);
        // With no time passing, the shots stay where they start, 25 px above the ship's centre.
        Frame(0.0f);
        ASSERT_EQ(Active(), level);
        for (int i = 0; i < level; i++) {
            const Bullet &b = bullets[i];
            EXPECT_EQ(b.x, 400.0f);
            EXPECT_EQ(b.y, 475.0f);
            EXPECT_EQ(b.speed, 600.0f);
            EXPECT_NEAR(std::hypot(b.vx, b.vy), 600.0f, 1e-2f);
            // Screen y grows downwards, so -vy is the upward part, and this argument order
            // measures the angle from the vertical.
            EXPECT_NEAR(std::atan2(b.vx, -b.vy) * 180.0f / 3.14159265f, angles[level - 1][i], 1e-3f);
        }
    }
}

TEST_F(Guns, SingleShotFliesStraightUpAt600) {
    fake::HoldKey(KEY_F);
    Frame(0.5f);
    EXPECT_EQ(bullets[0].vx, 0.0f);
    EXPECT_EQ(bullets[0].vy, -600.0f);
    // A shot already flies in the update that fires it: 0.5 s at 600 px/s is 300 px.
    EXPECT_FLOAT_EQ(bullets[0].y, 475.0f - 300.0f);
    EXPECT_FLOAT_EQ(bullets[0].x, 400.0f);
}

// Slots 0 and 2 are taken, so the three shots go to 1, 3 and 4, still from left to right.
TEST_F(Guns, VolleyTakesTheLowestFreeSlots) {
    bullets[0].active = true;
    bullets[0].y = 100.0f;
    bullets[2].active = true;
    bullets[2].y = 100.0f;
    PowerUps2_SetWeaponLevel(3);
    fake::HoldKey(KEY_F);
    Frame(0.0f);
    EXPECT_LT(bullets[1].vx, 0.0f);   // leftmost shot
    EXPECT_EQ(bullets[3].vx, 0.0f);   // middle shot
    EXPECT_GT(bullets[4].vx, 0.0f);   // rightmost shot
    EXPECT_FALSE(bullets[5].active);
}

// Five shots still make one sound, and rocket level 2 gives two pairs whatever the weapon level.
TEST_F(Guns, EachVolleyLaunchesRocketsAndSoundsOnce) {
    PowerUps2_SetWeaponLevel(5);
    PowerUps4_SetRocketLevel(2);
    fake::HoldKey(KEY_F);
    fake::ClearSoundEvents();
    ASSERT_TRUE(Frame(0.0f));
    EXPECT_EQ(probe::PlaysOf(weaponSound), 1);
    EXPECT_EQ(RocketsDrawn(), 4);
    // The pairs leave from the ship's centre, 6 px above and below it.
    for (const auto &d : fake::DrawsOf("DrawCircleSector")) {
        if (d.args[2] != 0.5f) continue;
        EXPECT_EQ(d.args[0], 400.0f);
        EXPECT_TRUE(d.args[1] == 494.0f || d.args[1] == 506.0f) << d.args[1];
    }
}

TEST_F(Guns, NoVolleyRocketOrSoundWhenThePoolCannotHoldIt) {
    // Only slot 0 stays free, one short of the two shots that level 2 needs. A volley is all or
    // nothing, so that slot must stay empty too.
    for (int i = 1; i < kBulletPoolSize; i++) bullets[i] = Bullet{400, 300, 0, 0, 0, true};  // parked shots
    PowerUps2_SetWeaponLevel(2);
    PowerUps4_SetRocketLevel(3);
    fake::HoldKey(KEY_F);
    fake::ClearSoundEvents();
    EXPECT_FALSE(Frame());
    EXPECT_FALSE(bullets[0].active);
    EXPECT_EQ(probe::PlaysOf(weaponSound), 0);
    EXPECT_EQ(RocketsDrawn(), 0);

    // The cooldown did not start: the frame after a slot frees up fires.
    bullets[1].active = false;
    EXPECT_TRUE(Frame());
    EXPECT_EQ(probe::PlaysOf(weaponSound), 1);
    EXPECT_EQ(RocketsDrawn(), 6);
}

// ---- Flight and removal ----------------------------------------------------------

TEST_F(Guns, ShotsLeaveOnlyAboveOrBesideTheField) {
    struct Case {
        const char *name;
        Bullet shot;
        bool stays;
    };
    // Shots are given as x, y, speed, vx, vy, active. They stand still, so the limits are tested
    // at the exact position; a shot on a limit stays.
    const Case cases[] = {
        {"at y -30 exactly", {400, -30, 600, 0, 0, true}, true},
        {"above -30", {400, -30.01f, 600, 0, 0, true}, false},
        {"at x 830 exactly", {830, 300, 600, 0, 0, true}, true},
        {"beyond 830", {830.01f, 300, 600, 0, 0, true}, false},
        {"at x -30 exactly", {-30, 300, 600, 0, 0, true}, true},
        {"beyond -30", {-30.01f, 300, 600, 0, 0, true}, false},
        {"far below the bottom edge", {400, 2000, 600, 0, 0, true}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Weapons_Init(bullets);
        bullets[7] = c.shot;
        Frame(0.0f);
        EXPECT_EQ(bullets[7].active, c.stays);
    }
}

TEST_F(Guns, ShotFromTheLowestPositionStartsAt530AndLeavesAboveMinus30) {
    fake::HoldKey(KEY_F);
    Weapons_Update(bullets, 0.0f, 400.0f, 555.0f, false);
    ASSERT_EQ(bullets[0].y, 530.0f);
    // Without this a later volley could join the pool, and slot 0 would no longer tell the first
    // shot's fate.
    fake::ReleaseKey(KEY_F);
    // 560 px to -30 takes 0.9333 s at 600 px/s.
    Weapons_Update(bullets, 0.93f, 400.0f, 555.0f, false);
    // 0.93 s is 558 px, which brings the shot to -28; the next 0.01 s takes it 6 px further to
    // -34, past the limit.
    EXPECT_TRUE(bullets[0].active);
    Weapons_Update(bullets, 0.01f, 400.0f, 555.0f, false);
    EXPECT_FALSE(bullets[0].active);
}

// ---- Drawing -------------------------------------------------------------------

TEST_F(Guns, ShotIsAYellowBodyWithAWhiteTipAtTruncatedPosition) {
    bullets[3] = Bullet{100.9f, 200.7f, 600, 0, -600, true};
    // A negative x tells truncation from rounding down, which would give -6 and put the body at
    // -8.
    bullets[5] = Bullet{-5.5f, 50.2f, 600, 0, -600, true};
    Weapons_Draw(bullets);
    const auto rects = fake::DrawsOf("DrawRectangle");
    ASSERT_EQ(rects.size(), 4u);
    // The position truncates to (100, 200), and the 4 by 12 body is centred on it.
    EXPECT_EQ(rects[0].args, (std::vector<float>{98, 194, 4, 12}));
    EXPECT_EQ(rects[0].color.r, 253);
    EXPECT_EQ(rects[0].color.g, 249);
    EXPECT_EQ(rects[0].color.b, 0);
    // The tip spans y 191 to 196 and so overlaps the top 2 px of the body, which starts at 194.
    EXPECT_EQ(rects[1].args, (std::vector<float>{99, 191, 2, 5}));
    EXPECT_EQ(rects[1].color.r, 255);
    EXPECT_EQ(rects[1].color.b, 255);
    // Truncation toward zero: -5.5 becomes -5.
    EXPECT_EQ(rects[2].args, (std::vector<float>{-7, 44, 4, 12}));
}

}  // namespace
