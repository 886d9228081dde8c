// The heavy cruiser: spawn checks, the sway, orbs aimed from the centre and
// launched below it, 32 hit points with a hit sound each, the strength bar,
// rockets, the gate and the drawing. The radii and the damage all kinds share
// are checked in EnemyRules_test.
// NOTE: the module's source is compiled into this test so that a test can read
// the cruiser's and orbs' fields and set a cruiser's hit points.
#include "enemy_kinds/Enemies3.cpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "enemy_draws.h"
#include "enemy_fixture.h"
#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps4.h"
#include "pickups/coins.h"
#include "scene/Szene01_Progression_01.h"
#include "ship/effects.h"
#include "sound_probe.h"

namespace {

using enemy_draws::OfColor;

constexpr Color kGreen = {0, 228, 48, 255};
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kLastStep = 1.0f / 1024.0f;  // s, exact in binary

// The rolls of a cruiser's spawn, in the order they are drawn.
struct CruiserRolls {
    int x = 400;            // r(100, 700)
    int wobblePhase = 0;    // r(0, 628) hundredths of a rad
    int fireDelay = 100;    // 1.4 + 1.6 r/100 s
    int animPhase = 0;      // r(0, 100) tenths of a rad
};

class Cruiser : public EnemyTest {
protected:
    int hitSound = -1;

    void SetUp() override {
        EnemyTest::SetUp();
        Sounds_Init();
        hitSound = probe::SoundIdOf(Sounds_PlayEnemy3Hit);
        Effects_Init();
        PowerUps4_Reset();
        InitCoins();
        Progression_SetStartScore(40000);
        Enemies3_Init();
        Enemies3_ResetScore();
    }

    void Frame(float dt = kFrame) { Enemies3_Update(dt, &ship); }

    // A cruiser from the first spawn check, 1.5 s into the round.
    void SpawnCruiser(const CruiserRolls &rolls = {}) {
        Frame(1.5f - kLastStep);
        fake::QueueRandom({rolls.x, rolls.wobblePhase, rolls.fireDelay, rolls.animPhase});
        Frame(kLastStep);
        ASSERT_TRUE(enemies3[0].active);
    }

    static int CruisersAlive() {
        int n = 0;
        for (const Enemy3 &c : enemies3) n += c.active ? 1 : 0;
        return n;
    }

    // The cruiser's green bar as drawn, in px; -1 when no cruiser is drawn.
    static int GreenBarWidth() {
        fake::ClearDraws();
        Enemies3_Draw();
        const std::vector<fake::DrawCall> bars = OfColor("DrawRectangle", kGreen);
        return bars.empty() ? -1 : static_cast<int>(bars.back().args[2]);
    }
};

// ---- Spawning ---------------------------------------------------------------------------

TEST_F(Cruiser, FirstCheckComesAfterOneAndAHalfSecondsAndDrawsItsRollsInOrder) {
    Frame(1.5f - kLastStep);
    EXPECT_EQ(CruisersAlive(), 0);
    fake::ClearRandomCalls();
    fake::QueueRandom({123, 314, 50, 7});
    Frame(kLastStep);
    ASSERT_EQ(CruisersAlive(), 1);
    const std::vector<fake::RandomCall> &calls = fake::RandomCalls();
    ASSERT_EQ(calls.size(), 4u);
    const int ranges[4][2] = {{100, 700}, {0, 628}, {0, 100}, {0, 100}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(calls[i].min, ranges[i][0]);
        EXPECT_EQ(calls[i].max, ranges[i][1]);
    }
    const Enemy3 &c = enemies3[0];
    EXPECT_FLOAT_EQ(c.baseX, 123.0f);
    EXPECT_FLOAT_EQ(c.wobblePhase, 3.14f);
    // Both have already run for the spawn frame's 1/1024 s.
    EXPECT_NEAR(c.fireTimer, 2.2f, 0.002f);
    EXPECT_NEAR(c.animPhase, 0.7f, 0.006f);
    EXPECT_EQ(c.hp, 32);
    EXPECT_NEAR(c.y, -60.0f, 0.1f);
}

TEST_F(Cruiser, CheckEveryEightSecondsCreatesOnlyWhenNoCruiserIsAlive) {
    ship.destroyed = true;  // no orbs in this test
    SpawnCruiser();
    // The check at 9.5 s finds the cruiser alive: nothing new.
    Frame(8.0f - kLastStep);
    Frame(kLastStep);
    EXPECT_EQ(CruisersAlive(), 1);
    // It leaves below y = 670 after about 11.2 s; the next check, at 17.5 s, brings a new one.
    for (int i = 0; i < 3; i++) Frame(1.0f);  // 12.5 s, y = 655
    EXPECT_EQ(CruisersAlive(), 1);
    Frame(1.0f);
    EXPECT_EQ(CruisersAlive(), 0);
    Frame(4.0f - kLastStep);
    EXPECT_EQ(CruisersAlive(), 0);
    Frame(kLastStep);
    EXPECT_EQ(CruisersAlive(), 1);
    EXPECT_EQ(Enemies3_GetScore(), 0);  // nothing for a cruiser that flies away
}

TEST_F(Cruiser, RoundBelow40000GetsItsFirstCruiserAsSoonAsTheScoreReachesIt) {
    Progression_SetStartScore(39999);
    for (int i = 0; i < 600; i++) Frame();  // 20 s with the gate closed
    EXPECT_EQ(CruisersAlive(), 0);
    Progression_SetStartScore(40000);
    Frame();
    EXPECT_EQ(CruisersAlive(), 1);
}

TEST_F(Cruiser, ClosedGateFrom142000BringsNoNewCruiserButTheLiveOneCarriesOn) {
    ship.destroyed = true;
    SpawnCruiser();  // 1.5 s into the round
    Progression_SetStartScore(142000);
    const float y = enemies3[0].y;
    Frame(1.0f);
    EXPECT_FLOAT_EQ(enemies3[0].y, y + 65.0f);
    for (int i = 0; i < 10; i++) Frame(1.0f);  // 12.5 s: still on the screen
    EXPECT_EQ(CruisersAlive(), 1);
    Frame(1.0f);
    EXPECT_EQ(CruisersAlive(), 0) << "it leaves below y 670";
    // With the gate open the check at 17.5 s would bring the next one.
    for (int i = 0; i < 6; i++) Frame(1.0f);
    EXPECT_EQ(CruisersAlive(), 0);
}

// ---- Flight and orbs ------------------------------------------------------------------------

TEST_F(Cruiser, SwayStaysWithin28PxOfItsCentreLine) {
    struct Row {
        int xRoll;
        float low, high;
    };
    const Row rows[] = {{100, 72.0f, 128.0f}, {700, 672.0f, 728.0f}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.xRoll);
        SetUp();
        ship.destroyed = true;
        SpawnCruiser({row.xRoll, 0, 100, 0});
        float lowest = 1000.0f;
        float highest = -1000.0f;
        for (int i = 0; i < 300; i++) {  // 10 s, more than one period of 8.4 s
            Frame();
            lowest = std::min(lowest, enemies3[0].x);
            highest = std::max(highest, enemies3[0].x);
        }
        EXPECT_GE(lowest, row.low);
        EXPECT_LE(highest, row.high);
        EXPECT_LT(lowest, row.low + 0.1f);
        EXPECT_GT(highest, row.high - 0.1f);
    }
}

TEST_F(Cruiser, OrbIsAimedFromTheCentreButStarts12PxBelowIt) {
    SpawnCruiser({400, 0, 0, 0});  // first orb 1.4 s after the spawn, at y 31
    // Close below and to the side, so that aiming from the launch point would differ by 7 %.
    ship.x = 480.0f;
    ship.y = 200.0f;
    fake::QueueRandom({55});  // the orb's spin, the next draw of this module
    int frames = 0;
    while (!enemy3Bullets[0].active && frames < 60) {
        Frame();
        frames++;
    }
    ASSERT_TRUE(enemy3Bullets[0].active);
    EXPECT_EQ(frames, 42);  // 1.4 s
    const Enemy3 &c = enemies3[0];
    const Enemy3Bullet &orb = enemy3Bullets[0];
    EXPECT_NEAR(std::hypot(orb.vx, orb.vy), 330.0f, 0.01f);
    EXPECT_NEAR(orb.vx / orb.vy, (ship.x - c.x) / (ship.y - c.y), 1e-4f);
    EXPECT_NEAR(orb.x - orb.vx * kFrame, c.x, 1e-3f);
    EXPECT_NEAR(orb.y - orb.vy * kFrame, c.y + 12.0f, 1e-3f);
    EXPECT_NEAR(orb.spin, 5.5f + 12.0f * kFrame, 1e-5f);
}

TEST_F(Cruiser, OrbsOfSuccessiveShotsAreInFlightTogether) {
    SpawnCruiser({400, 0, 0, 0});  // an orb every 1.4 s with rolls of 0
    ship.y = 2000.0f;               // far below: each orb flies on for about 1.8 s
    fake::QueueRandom({0, 0, 0, 0});
    size_t most = 0;
    for (int i = 0; i < 90; i++) {
        Frame();
        fake::ClearDraws();
        Enemies3_Draw();
        most = std::max(most, OfColor("DrawCircleSector", {0, 121, 241, 255}).size());
    }
    EXPECT_EQ(most, 2u);
}

// ---- Hits and rockets -------------------------------------------------------------------------

TEST_F(Cruiser, ThirtyOneHitsLeaveOnePointAndAOnePixelBarAndTheThirtySecondDestroysIt) {
    SpawnCruiser();
    const Vector2 at = {enemies3[0].x, enemies3[0].y};
    fake::ClearSoundEvents();
    for (int i = 0; i < 31; i++) BulletAt(i, at.x, at.y);
    Enemies3_CheckCollisions(shots);
    EXPECT_EQ(enemies3[0].hp, 1);
    EXPECT_EQ(GreenBarWidth(), 1);
    EXPECT_EQ(probe::PlaysOf(hitSound), 31);

    fake::ClearSoundEvents();
    fake::ClearDraws();
    BulletAt(40, at.x, at.y);
    Enemies3_CheckCollisions(shots);
    EXPECT_EQ(CruisersAlive(), 0);
    EXPECT_EQ(Enemies3_GetScore(), 500);
    Progression_Update();
    EXPECT_EQ(Progression_GetScore(), 40500) << "the points count in the score";
    // The hit sound first, then an explosion sound.
    const std::vector<std::string> &events = fake::SoundEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "play:" + std::to_string(hitSound));
    EXPECT_EQ(events[1].rfind("play:", 0), 0u);
    EXPECT_NE(events[1], events[0]);
    // Always a coin where it was.
    Coins_Draw();
    EXPECT_EQ(fake::DrawsOf("DrawTexture").size(), 1u);
    fake::ClearDraws();
    Effects_Draw();
    EXPECT_FALSE(fake::Draws().empty());
}

TEST_F(Cruiser, RocketOfFourOnThreeHitPointsDestroysItWithoutAHitSound) {
    SpawnCruiser();
    enemies3[0].hp = 3;
    PowerUps4_SetRocketLevel(1);
    PowerUps4_FireRockets(enemies3[0].x, enemies3[0].y);
    fake::ClearSoundEvents();
    Enemies3_CheckCollisions(shots);
    EXPECT_EQ(CruisersAlive(), 0);
    EXPECT_EQ(Enemies3_GetScore(), 500);
    EXPECT_EQ(probe::PlaysOf(hitSound), 0);
    EXPECT_EQ(fake::SoundEvents().size(), 1u);  // the explosion alone
}

TEST_F(Cruiser, TakesOneRocketPerPass) {
    SpawnCruiser();
    PowerUps4_SetRocketLevel(2);
    PowerUps4_FireRockets(enemies3[0].x, enemies3[0].y);  // four rockets on it
    Enemies3_CheckCollisions(shots);
    EXPECT_EQ(enemies3[0].hp, 28);
    Enemies3_CheckCollisions(shots);
    EXPECT_EQ(enemies3[0].hp, 24);
}

// ---- Drawing ------------------------------------------------------------------------------------

TEST_F(Cruiser, StrengthBarIsTruncatedHpOver32Of50Px) {
    SpawnCruiser();
    const struct {
        int hp, width;
    } rows[] = {{32, 50}, {31, 48}, {16, 25}, {2, 3}, {1, 1}};
    for (const auto &row : rows) {
        enemies3[0].hp = row.hp;
        EXPECT_EQ(GreenBarWidth(), row.width) << row.hp << " hit points";
    }
}

TEST_F(Cruiser, OrbAndCruiserAreDrawnAsListedWithTruncatedCoordinates) {
    SpawnCruiser();
    Enemy3 &c = enemies3[0];
    c.x = 300.7f;
    c.y = 200.4f;
    c.animPhase = 1.57079633f;  // the hull at its widest
    c.hp = 16;
    const float spin = 1.0f;
    enemy3Bullets[0] = Enemy3Bullet{100.6f, 150.9f, 0.0f, 0.0f, spin, true};
    const auto whole = [](float v) { return static_cast<float>(static_cast<int>(v)); };
    const Color halo = {253, 255, 197, 255};
    const Color white = {255, 255, 255, 255};
    const Color orange = {255, 161, 0, 255};
    const Color red = {230, 41, 55, 255};
    fake::ClearDraws();
    Enemies3_Draw();
    enemy_draws::ExpectDraws(
        {
            {"DrawCircleSector", {100, 150, 16.0f + 2.0f * std::sin(spin), 0, 360, 0}, halo},
            {"DrawCircleSector", {100, 150, 12, 0, 360, 0}, {0, 121, 241, 255}},
            {"DrawCircleSector", {100, 150, 9, 0, 360, 0}, {102, 191, 255, 255}},
            {"DrawCircleSector", {100, 150, 3, 0, 360, 0}, white},
            {"DrawLine", {100, 150, whole(100.6f + 15.0f * std::cos(spin)), whole(150.9f + 15.0f * std::sin(spin))}, white},
            {"DrawLine",
             {100, 150, whole(100.6f + 13.0f * std::cos(spin + 2.1f)), whole(150.9f + 13.0f * std::sin(spin + 2.1f))},
             {121, 121, 121, 255}},
            {"DrawEllipse", {300, 200, 52, 36}, {91, 91, 91, 255}},
            {"DrawEllipse", {300, 200, 46, 31}, {185, 46, 46, 255}},
            {"DrawEllipse", {300, 205, 33.12f, 15.08f}, {114, 31, 43, 255}},
            {"DrawEllipse", {300, 195, 15, 9}, {146, 146, 146, 255}},
            {"DrawEllipse", {300, 194, 8, 4}, {238, 238, 238, 255}},
            {"DrawCircleSector", {267, 200, 5, 0, 360, 0}, orange},
            {"DrawCircleSector", {333, 200, 5, 0, 360, 0}, orange},
            {"DrawCircleSector", {282, 219, 5, 0, 360, 0}, red},
            {"DrawCircleSector", {318, 219, 5, 0, 360, 0}, red},
            {"DrawRectangle", {275, 153, 50, 5}, {80, 80, 80, 255}},
            {"DrawRectangle", {275, 153, 25, 5}, kGreen},
        },
        1e-4f);
}

TEST_F(Cruiser, HullPulsesAtFiveRadiansASecondAndOrbsSpinAtTwelve) {
    ship.destroyed = true;
    SpawnCruiser();  // animPhase 0
    enemy3Bullets[0] = Enemy3Bullet{100.0f, 150.0f, 0.0f, 0.0f, 0.0f, true};
    const float quarter = 3.14159265f / 24.0f;  // s: the orb's spin reaches pi/2
    Frame(quarter);
    fake::ClearDraws();
    Enemies3_Draw();
    const std::vector<fake::DrawCall> halo = OfColor("DrawCircleSector", {253, 255, 197, 255});
    const std::vector<fake::DrawCall> armour = OfColor("DrawEllipse", {91, 91, 91, 255});
    ASSERT_EQ(halo.size(), 1u);
    ASSERT_EQ(armour.size(), 1u);
    EXPECT_NEAR(halo[0].args[2], 18.0f, 1e-3f);
    EXPECT_NEAR(armour[0].args[3], 34.0f + 2.0f * std::sin(5.0f * (kLastStep + quarter)), 1e-3f);
}

}  // namespace
