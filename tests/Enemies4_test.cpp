// The spinning gunship: entries, the normalised flight with its sway, volleys of
// three bolts, bolt life, 65 hit points with a hit sound each, the burst and its
// drops, the drone, the freeze while its gate is closed, and the drawing. The
// radii and the damage all kinds share are checked in EnemyRules_test.
// NOTE: the module's source is compiled into this test so that a test can read
// and place gunships and bolts, and fill the bolt pool.
#include "enemy_kinds/Enemies4.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemy_draws.h"
#include "enemy_fixture.h"
#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps4.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/Szene01_Progression_02.h"
#include "sound_probe.h"

namespace {

using enemy_draws::OfColor;

constexpr Color kGreen = {0, 228, 48, 255};
constexpr Color kHullFill = {34, 10, 48, 255};
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kLastStep = 1.0f / 1024.0f;  // s, exact in binary

// The rolls of a gunship's entry, in the order they are drawn.
struct EntryRolls {
    int side = 0;         // r(0, 2)
    int coord = 400;      // x r(80, 720) from above, y r(-80, 20) from a corner
    int angle = 0;        // r(0, 628) hundredths of a rad
    int turnRate = 60;    // r(60, 120) hundredths of a rad/s
    int turnSign = 1;     // r(0, 1), 0 turns the other way
    int swayPhase = 0;    // r(0, 628)
    int fireDelay = 100;  // 1.1 + 1.3 r/100 s
    int animPhase = 0;    // r(0, 628)
};

class Gunship : public EnemyTest {
protected:
    int hitSound = -1;
    int explosionSound = -1;
    int drone = -1;

    void SetUp() override {
        EnemyTest::SetUp();
        Sounds_Init();
        hitSound = probe::SoundIdOf(Sounds_PlayEnemy4Hit);
        explosionSound = probe::SoundIdOf(Sounds_PlayEnemy4Explosion);
        drone = DroneId();
        Effects_Init();
        PowerUps4_Reset();
        InitCoins();
        Progression_SetStartScore(76000);
        Enemies4_Init();
        Enemies4_ResetScore();
    }

    // The drone's sound: the one the loop starts; stopped again right away.
    static int DroneId() {
        fake::ClearSoundEvents();
        Sounds_UpdateEnemy4(true);
        int id = -1;
        for (const std::string &e : fake::SoundEvents()) {
            if (e.rfind("play:", 0) == 0) id = std::stoi(e.substr(5));
        }
        Sounds_UpdateEnemy4(false);
        fake::ClearSoundEvents();
        return id;
    }

    // One frame, with the gate as the game flow reads it right before.
    void Frame(float dt = kFrame) { Enemies4_Update(dt, &ship, Progression_AreEnemies4Active()); }

    // A gunship from the first spawn check, 1.8 s after the gate opened.
    void Enter(const EntryRolls &r = {}) {
        Frame(1.8f - kLastStep);
        fake::QueueRandom({r.side, r.coord, r.angle, r.turnRate, r.turnSign, r.swayPhase, r.fireDelay, r.animPhase});
        Frame(kLastStep);
        ASSERT_TRUE(enemies4[0].active);
    }

    static int BoltsInUse() {
        int n = 0;
        for (const Enemy4Bullet &b : enemy4Bullets) n += b.active ? 1 : 0;
        return n;
    }

    // A muzzle of the hull: O +- 45 r - 10 f, with r = (cos a, sin a) and f = (sin a, -cos a).
    static Vector2 Muzzle(const Enemy4 &g, float side) {
        const float c = std::cos(g.angle);
        const float s = std::sin(g.angle);
        return {g.x + side * 45.0f * c - 10.0f * s, g.y + side * 45.0f * s + 10.0f * c};
    }
};

// ---- Entry -----------------------------------------------------------------------------

TEST_F(Gunship, EntersFromAboveOrAnUpperCornerWithItsCourse) {
    struct Row {
        const char *name;
        int side, coord;
        float x, y, dirX, dirY;
    };
    const Row rows[] = {
        {"from above", 0, 123, 123.0f, -80.0f, 0.0f, 1.0f},
        {"from the upper left", 1, -30, -80.0f, -30.0f, 0.48f, 0.88f},
        {"from the upper right", 2, 20, 880.0f, 20.0f, -0.48f, 0.88f},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        Frame(1.8f - kLastStep);
        ship.destroyed = true;
        fake::ClearRandomCalls();
        // The gunship moves for the rest of its first frame: read it with that frame undone.
        fake::QueueRandom({row.side, row.coord, 314, 90, 0, 100, 50, 200});
        Frame(kLastStep);
        const std::vector<fake::RandomCall> &calls = fake::RandomCalls();
        ASSERT_EQ(calls.size(), 8u);
        EXPECT_EQ(calls[0].max, 2);
        EXPECT_EQ(calls[1].min, row.side == 0 ? 80 : -80);
        EXPECT_EQ(calls[1].max, row.side == 0 ? 720 : 20);
        const Enemy4 &g = enemies4[0];
        EXPECT_NEAR(g.x, row.x, 0.1f);
        EXPECT_NEAR(g.y, row.y, 0.1f);
        EXPECT_FLOAT_EQ(g.dirX, row.dirX);
        EXPECT_FLOAT_EQ(g.dirY, row.dirY);
        EXPECT_FLOAT_EQ(g.speed, 69.0f);
        EXPECT_FLOAT_EQ(g.turnRate, -0.9f);  // the sign roll 0 turns it the other way
        EXPECT_NEAR(g.angle, 3.14f - 0.9f * kLastStep, 1e-5f);
        EXPECT_FLOAT_EQ(g.swayPhase, 1.0f);
        EXPECT_FLOAT_EQ(g.fireTimer, 1.75f);  // held: the ship is down
        EXPECT_EQ(g.hp, 65);
    }
}

TEST_F(Gunship, SpawnTimerCountsOnlyWhileTheGateIsOpenAndChecksEveryNineSeconds) {
    Progression_SetStartScore(75999);
    for (int i = 0; i < 300; i++) Frame();  // 10 s before the gate opens
    EXPECT_FALSE(AnyActive(enemies4));
    Progression_SetStartScore(76000);
    ship.destroyed = true;
    Frame(1.8f - kLastStep);
    EXPECT_FALSE(AnyActive(enemies4));
    Frame(kLastStep);
    EXPECT_TRUE(AnyActive(enemies4));
    // The check 9 s later finds it alive and creates none.
    Frame(9.0f - kLastStep);
    Frame(kLastStep);
    int alive = 0;
    for (const Enemy4 &g : enemies4) alive += g.active ? 1 : 0;
    EXPECT_EQ(alive, 1);
}

// ---- Flight ----------------------------------------------------------------------------

TEST_F(Gunship, FliesItsNormalisedCourseAt69PxPerSecondRockingAcrossIt) {
    ship.destroyed = true;
    Enter({1, -30});  // from the upper left along (0.48, 0.88)
    const float length = std::hypot(0.48f, 0.88f);
    const Vector2 n = {0.48f / length, 0.88f / length};
    float largestSway = 0.0f;
    for (int i = 0; i < 90; i++) {
        const Vector2 before = {enemies4[0].x, enemies4[0].y};
        Frame();
        const float dx = enemies4[0].x - before.x;
        const float dy = enemies4[0].y - before.y;
        EXPECT_NEAR(dx * n.x + dy * n.y, 69.0f * kFrame, 1e-4f) << "frame " << i;
        const float across = std::fabs(-dx * n.y + dy * n.x) / kFrame;
        EXPECT_LE(across, 8.0f + 1e-3f);
        // Across its course it rocks by 8 sin(1.7 t), with a sway phase of 0.
        EXPECT_NEAR((-dx * n.y + dy * n.x) / kFrame, 8.0f * std::sin(1.7f * enemies4[0].time), 0.01f) << "frame " << i;
        largestSway = std::max(largestSway, across);
    }
    EXPECT_GT(largestSway, 7.0f);
}

TEST_F(Gunship, IsRemovedOnlyPastY720OrXMinus140Or940) {
    struct Row {
        const char *name;
        float x, y, dirX, dirY;
        bool removed;
    };
    const Row rows[] = {
        {"short of y 720", 400.0f, 719.9f, 0.0f, 1.0f, false},
        {"passes y 720", 400.0f, 720.0f, 0.0f, 1.0f, true},
        {"passes x 940", 940.0f, 300.0f, 1.0f, 0.0f, true},
        {"passes x -140", -140.0f, 300.0f, -1.0f, 0.0f, true},
        {"inside", 800.0f, 300.0f, 1.0f, 0.0f, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        ship.destroyed = true;
        Enter();
        Enemy4 &g = enemies4[0];
        g.x = row.x;
        g.y = row.y;
        g.dirX = row.dirX;
        g.dirY = row.dirY;
        g.swayPhase = 3.14159265f - 1.7f * (g.time + kLastStep);  // no sway in the next step
        Frame(kLastStep);
        EXPECT_EQ(!g.active, row.removed);
    }
}

TEST_F(Gunship, CourseWithoutDirectionFallsBackToStraightDown) {
    ship.destroyed = true;
    Enter();
    enemies4[0].dirX = 0.0005f;
    enemies4[0].dirY = 0.0f;
    const Vector2 before = {enemies4[0].x, enemies4[0].y};
    Frame();
    EXPECT_FLOAT_EQ(enemies4[0].dirX, 0.0f);
    EXPECT_FLOAT_EQ(enemies4[0].dirY, 1.0f);
    EXPECT_NEAR(enemies4[0].y - before.y, 69.0f * kFrame, 1e-4f);
}

// ---- Volleys and bolts -----------------------------------------------------------------

TEST_F(Gunship, VolleyFiresFromTheLeftMuzzleTheCoreAndTheRightMuzzle) {
    Enter({0, 400, 0, 60, 1, 0, 0, 0});  // angle 0: muzzles 45 px to the sides and 10 px below
    ship.x = 400.0f;
    ship.y = 500.0f;
    fake::QueueRandom({100, 200, 300});  // the three sparks
    int frames = 0;
    while (BoltsInUse() == 0 && frames < 60) {
        Frame();
        frames++;
    }
    ASSERT_EQ(BoltsInUse(), 3);
    const Enemy4 &g = enemies4[0];
    const Vector2 origins[3] = {Muzzle(g, -1.0f), {g.x, g.y}, Muzzle(g, 1.0f)};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        const Enemy4Bullet &b = enemy4Bullets[i];
        // Not moved yet: the bolts fly from the next frame on.
        EXPECT_NEAR(b.x, origins[i].x, 1e-3f);
        EXPECT_NEAR(b.y, origins[i].y, 1e-3f);
        EXPECT_NEAR(std::hypot(b.dirX, b.dirY), 1.0f, 1e-6f);
        EXPECT_NEAR(b.dirX / b.dirY, (ship.x - origins[i].x) / (ship.y - origins[i].y), 1e-5f);
        EXPECT_FLOAT_EQ(b.speed, 260.0f);
        EXPECT_FLOAT_EQ(b.life, 2.8f);
        EXPECT_FLOAT_EQ(b.spin, static_cast<float>(100 * (i + 1)) / 100.0f);
    }
}

TEST_F(Gunship, WithThirtyOfThirtyTwoBoltSlotsInUseAVolleyMakesOnlyTheLeftAndCentreBolts) {
    Enter({0, 400, 0, 60, 1, 0, 0, 0});  // first volley 1.1 s after the entry
    for (int i = 0; i < 32; i++) {
        // Parked bolts far from the ship, with a long life.
        enemy4Bullets[i] = Enemy4Bullet{20.0f, 300.0f, 0.0f, 1.0f, 0.0f, 100.0f, 0.0f, i != 5 && i != 20};
    }
    ship.x = 600.0f;
    ship.y = 500.0f;
    fake::ClearRandomCalls();
    const float timerBefore = enemies4[0].fireTimer;
    int frames = 0;
    while (enemies4[0].fireTimer <= timerBefore && frames < 60) {
        Frame();
        frames++;
    }
    EXPECT_EQ(BoltsInUse(), 32);
    const Enemy4 &g = enemies4[0];
    EXPECT_NEAR(enemy4Bullets[5].x, Muzzle(g, -1.0f).x, 1e-3f);
    EXPECT_FLOAT_EQ(enemy4Bullets[20].x, g.x);
    // Two sparks, then the new delay, drawn although the right bolt found no slot.
    EXPECT_EQ(enemy_draws::RandomCallsOf(0, 628), 2);
    EXPECT_EQ(enemy_draws::RandomCallsOf(0, 100), 1);
    EXPECT_GE(enemies4[0].fireTimer, 1.1f - 1e-6f);
}

TEST_F(Gunship, DestroyedShipStopsTheVolleysAndHoldsTheTimer) {
    Enter({0, 400, 0, 60, 1, 0, 0, 0});
    ship.destroyed = true;
    const float timer = enemies4[0].fireTimer;
    for (int i = 0; i < 90; i++) Frame();
    EXPECT_EQ(BoltsInUse(), 0);
    EXPECT_FLOAT_EQ(enemies4[0].fireTimer, timer);
}

TEST_F(Gunship, MissingBoltExpiresAfter2Point8SecondsEvenInsideTheWindow) {
    // From the left edge towards the right, well away from the ship: 728 px in 2.8 s.
    enemy4Bullets[0] = Enemy4Bullet{-40.0f, 100.0f, 1.0f, 0.0f, 260.0f, 2.8f, 0.0f, true};
    ship.destroyed = true;  // no gunship fires either way
    int frames = 0;
    while (enemy4Bullets[0].active && frames < 200) {
        Frame();
        frames++;
    }
    EXPECT_GE(frames, 84);  // 2.8 s of frames
    EXPECT_LE(frames, 85);
    EXPECT_LT(enemy4Bullets[0].x, 700.0f);  // freed by its age, well inside the window
}

// ---- Hits and rockets --------------------------------------------------------------------

TEST_F(Gunship, SixtyFourHitsLeaveAnEmptyBarAndTheSixtyFifthBurstsIt) {
    Enter();
    const Vector2 at = {enemies4[0].x, enemies4[0].y};
    for (int i = 0; i < 64; i++) BulletAt(i, at.x, at.y);
    fake::ClearSoundEvents();
    Enemies4_CheckCollisions(shots);
    EXPECT_EQ(enemies4[0].hp, 1);
    EXPECT_EQ(probe::PlaysOf(hitSound), 64);
    fake::ClearDraws();
    Enemies4_Draw();
    const std::vector<fake::DrawCall> bars = OfColor("DrawRectangle", kGreen);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].args[2], 0.0f);

    fake::ClearSoundEvents();
    BulletAt(70, at.x, at.y);
    Enemies4_CheckCollisions(shots);
    EXPECT_FALSE(AnyActive(enemies4));
    EXPECT_EQ(Enemies4_GetScore(), 750);
    Progression_Update();
    EXPECT_EQ(Progression_GetScore(), 76750) << "the points count in the score";
    const std::vector<std::string> expected = {"play:" + std::to_string(hitSound),
                                               "play:" + std::to_string(explosionSound)};
    EXPECT_EQ(fake::SoundEvents(), expected);
    // The rocket power-up, the burst and a coin where it was.
    fake::ClearDraws();
    PowerUps4_Draw();
    ASSERT_EQ(fake::DrawsOf("DrawText").size(), 1u);
    EXPECT_EQ(fake::DrawsOf("DrawText")[0].text, "R");
    fake::ClearDraws();
    Coins_Draw();
    EXPECT_EQ(fake::DrawsOf("DrawTexture").size(), 1u);
    fake::ClearDraws();
    Effects_Draw();
    EXPECT_GT(fake::Draws().size(), 10u);  // the particles of the burst
}

// The rocket power-up's roll comes before every random value of the burst, so
// that the same run draws the same burst.
TEST_F(Gunship, DestroyedGunshipRollsItsRocketPowerUpBeforeItsBurst) {
    Enter();
    const Vector2 at = {enemies4[0].x, enemies4[0].y};
    for (int i = 0; i < 65; i++) BulletAt(i, at.x, at.y);
    fake::ClearRandomCalls();
    Enemies4_CheckCollisions(shots);
    ASSERT_FALSE(AnyActive(enemies4));
    ASSERT_FALSE(fake::RandomCalls().empty());
    EXPECT_EQ(fake::RandomCalls()[0].min, 0);
    EXPECT_EQ(fake::RandomCalls()[0].max, 99) << "the first value drawn is not the power-up's roll";
}

TEST_F(Gunship, RocketHitTakesFourAndRingsOnePerPass) {
    Enter();
    PowerUps4_SetRocketLevel(2);
    PowerUps4_FireRockets(enemies4[0].x, enemies4[0].y);  // four rockets on it
    fake::ClearSoundEvents();
    Enemies4_CheckCollisions(shots);
    EXPECT_EQ(enemies4[0].hp, 61);
    EXPECT_EQ(probe::PlaysOf(hitSound), 1);
}

// ---- Drone and gate ------------------------------------------------------------------------

TEST_F(Gunship, FreezesAt150000WithItsDroneStillSoundingUntilDestroyed) {
    Enter({0, 400, 0, 60, 1, 0, 0, 0});
    Frame();
    ASSERT_TRUE(fake::SoundById(drone)->playing);
    enemy4Bullets[0] = Enemy4Bullet{100.0f, 100.0f, 1.0f, 0.0f, 260.0f, 2.8f, 0.0f, true};

    Progression_SetStartScore(150000);
    const Enemy4 frozen = enemies4[0];
    fake::ClearSoundEvents();
    for (int i = 0; i < 150; i++) Frame();  // 5 s
    const Enemy4 &g = enemies4[0];
    EXPECT_TRUE(g.active);
    EXPECT_EQ(g.x, frozen.x);
    EXPECT_EQ(g.y, frozen.y);
    EXPECT_EQ(g.angle, frozen.angle);
    EXPECT_EQ(g.fireTimer, frozen.fireTimer);
    EXPECT_FALSE(enemy4Bullets[0].active);  // bolts fly on and expire
    EXPECT_EQ(BoltsInUse(), 0);             // and no volley while frozen
    EXPECT_TRUE(fake::SoundById(drone)->playing);
    EXPECT_EQ(probe::PlaysOf(drone), 0);  // no restart needed: it never stopped
    for (const std::string &e : fake::SoundEvents()) EXPECT_NE(e, "stop:" + std::to_string(drone));

    // Still drawn, still rams, still hit; destroyed, its drone stops at the next update.
    fake::ClearDraws();
    Enemies4_Draw();
    EXPECT_EQ(OfColor("DrawTriangle", kHullFill).size(), 1u);
    ship.x = g.x;
    ship.y = g.y + 50.0f;
    Enemies4_CheckPlayerCollision(&ship);
    EXPECT_EQ(ship.shield, 26);
    PowerUps4_SetRocketLevel(4);
    for (int pass = 0; pass < 17; pass++) {
        PowerUps4_FireRockets(g.x, g.y);
        Enemies4_CheckCollisions(shots);
    }
    EXPECT_FALSE(g.active);
    EXPECT_EQ(Enemies4_GetScore(), 750);
    Frame();
    EXPECT_FALSE(fake::SoundById(drone)->playing);
}

TEST_F(Gunship, DroneFollowsThePoolAsItStoodAtTheStartOfTheUpdate) {
    ship.destroyed = true;
    fake::ClearSoundEvents();
    Enter();  // the entry frame still judged the pool empty
    EXPECT_EQ(probe::PlaysOf(drone), 0);
    Frame();
    EXPECT_EQ(probe::PlaysOf(drone), 1);
    fake::FinishAllSounds();
    Frame();
    EXPECT_EQ(probe::PlaysOf(drone), 2);  // looped by restart
}

// ---- Drawing -------------------------------------------------------------------------------

TEST_F(Gunship, HullIsFilledCounterClockwiseAtEveryAngle) {
    Enter();
    for (int step = 0; step < 16; step++) {
        enemies4[0].angle = 0.4f * static_cast<float>(step);
        fake::ClearDraws();
        Enemies4_Draw();
        const std::vector<fake::DrawCall> fills = fake::DrawsOf("DrawTriangle");
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_LT(enemy_draws::SignedArea2(fills[0]), 0.0f) << "angle " << enemies4[0].angle;
    }
}

TEST_F(Gunship, GunshipAndBoltAreDrawnAsListed) {
    Enter();
    Enemy4 &g = enemies4[0];
    g.x = 300.0f;
    g.y = 200.0f;
    g.angle = 0.0f;
    g.animPhase = 1.57079633f;  // the core at its largest
    g.hp = 65;
    // A bolt flying right, its spark at the widest of its flicker.
    enemy4Bullets[0] = Enemy4Bullet{100.0f, 400.0f, 1.0f, 0.0f, 260.0f, 2.8f, 1.57079633f, true};
    const Color darkPurple = {112, 31, 126, 255};
    const Color purple = {200, 122, 255, 255};
    const Color skyBlue = {102, 191, 255, 255};
    const Color white = {255, 255, 255, 255};
    const Color orange = {255, 161, 0, 255};
    fake::ClearDraws();
    Enemies4_Draw();
    enemy_draws::ExpectDraws(
        {
            {"DrawLineEx", {78, 400, 122, 400, 5}, {200, 0, 255, 255}},
            {"DrawLineEx", {78, 400, 122, 400, 3}, skyBlue},
            {"DrawLineEx", {78, 404, 122, 396, 1.5f}, white},
            {"DrawLineEx", {100, 400, 114, 409, 2}, white},
            {"DrawTriangleLines", {300, 138, 358, 245, 242, 245}, darkPurple},
            {"DrawTriangleLines", {300, 145, 351, 239, 249, 239}, purple},
            {"DrawTriangle", {300, 138, 242, 245, 358, 245}, kHullFill},
            {"DrawTriangleLines", {300, 138, 358, 245, 242, 245}, purple},
            {"DrawCircleSector", {258, 210, 8, 0, 360, 0}, darkPurple},
            {"DrawCircleSector", {258, 210, 5, 0, 360, 0}, orange},
            {"DrawCircleSector", {342, 210, 8, 0, 360, 0}, darkPurple},
            {"DrawCircleSector", {342, 210, 5, 0, 360, 0}, orange},
            {"DrawCircleSector", {300, 138, 7, 0, 360, 0}, {230, 41, 55, 255}},
            {"DrawCircleSector", {300, 200, 10, 0, 360, 0}, skyBlue},
            {"DrawCircleSector", {300, 200, 3, 0, 360, 0}, white},
            {"DrawRectangle", {268, 122, 64, 5}, {80, 80, 80, 255}},
            {"DrawRectangle", {268, 122, 64, 5}, kGreen},
        },
        1e-4f);
}

}  // namespace
