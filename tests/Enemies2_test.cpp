// Sweeping saucers: waves and their spacing, the random draws of a spawn, the
// five paths with the clamp, fast aimed shots, hits and rockets, the weapon
// power-up's chance, the gate and the drawing. The radii and the damage all
// kinds share are checked in EnemyRules_test.
// NOTE: the module's source is compiled into this test so that a test can read
// a saucer's fields and place it, and check the path table directly.
#include "enemy_kinds/Enemies2.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemy_draws.h"
#include "enemy_fixture.h"
#include "enemy_kinds/Enemies.h"
#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "pickups/coins.h"
#include "scene/Szene01_Progression_01.h"
#include "ship/effects.h"

namespace {

using enemy_draws::OfColor;

constexpr Color kRimColor = {45, 29, 100, 255};
constexpr Color kHullColor = {98, 98, 98, 255};
constexpr Color kShotColor = {0, 82, 172, 255};
constexpr Color kGreen = {0, 228, 48, 255};
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kHalfPi = 1.57079633f;

// The seven rolls of one saucer, in the order a spawn draws them.
struct SaucerRolls {
    int speed = 0;        // 112 + 248 r/100 px/s
    int wobbleAmp = 0;    // 8 + 22 r/100 px
    int wobbleFreq = 0;   // 1.5 + 2 r/100 rad/s
    int wobblePhase = 0;  // 6.2831855 r/100 rad
    int tough = 100;      // 19 or less: 6 hit points
    int animPhase = 0;    // r/10 rad
    int fireDelay = 100;  // 1.8 + 5 r/100 s
};

class Saucers : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        Effects_Init();
        PowerUps2_Reset();
        PowerUps4_Reset();
        InitCoins();
        Progression_SetStartScore(0);
        Enemies_Init();
        Enemies2_Init();
        Enemies2_ResetScore();
    }

    void Frame(float dt = kFrame) { Enemies2_Update(dt, &ship); }

    // A wave of n with the given side roll (0: -1, 1: +1), each saucer with `rolls`.
    static void QueueWave(int n, int sideRoll, const SaucerRolls &rolls = {}) {
        fake::QueueRandom({n, sideRoll});
        for (int i = 0; i < n; i++) {
            fake::QueueRandom({rolls.speed, rolls.wobbleAmp, rolls.wobbleFreq, rolls.wobblePhase, rolls.tough,
                               rolls.animPhase, rolls.fireDelay});
        }
    }

    // The next wave, spawned at once by an open gate.
    static void SpawnWave(int n, int sideRoll, const SaucerRolls &rolls = {}) {
        QueueWave(n, sideRoll, rolls);
        Enemies2_SpawnFormation();
    }

    // Centres of the saucers as drawn (the outer rim's ellipse), in slot order.
    static std::vector<Vector2> DrawnSaucers() {
        fake::ClearDraws();
        Enemies2_Draw();
        std::vector<Vector2> centres;
        for (const fake::DrawCall &rim : OfColor("DrawEllipse", kRimColor)) centres.push_back({rim.args[0], rim.args[1]});
        return centres;
    }

    static size_t DrawnShots() {
        fake::ClearDraws();
        Enemies2_Draw();
        return OfColor("DrawCircleSector", kShotColor).size();
    }
};

// ---- Waves -------------------------------------------------------------------------

TEST_F(Saucers, FirstWaveComesAfterFiveSecondsAndWavesTakePaths1To4Then0) {
    const float lastStep = 1.0f / 1024.0f;
    Frame(5.0f - lastStep);
    EXPECT_TRUE(DrawnSaucers().empty());
    fake::ClearRandomCalls();
    Frame(lastStep);
    const size_t n = DrawnSaucers().size();
    ASSERT_FALSE(fake::RandomCalls().empty());
    EXPECT_EQ(fake::RandomCalls()[0].min, 4);
    EXPECT_EQ(fake::RandomCalls()[0].max, 9);
    EXPECT_EQ(static_cast<int>(n), fake::RandomCalls()[0].result);
    EXPECT_EQ(enemies2[0].path, 1);

    // Then a wave every 5.0 to 9.0 s, on the paths 2, 3, 4, 0 and 1 again.
    for (int path : {2, 3, 4, 0, 1}) {
        SCOPED_TRACE(path);
        enemies2.fill(Enemy2{});
        float waited = 0.0f;
        while (DrawnSaucers().empty() && waited < 10.0f) {
            Frame(0.125f);
            waited += 0.125f;
        }
        EXPECT_GE(waited, 5.0f);
        EXPECT_LE(waited, 9.125f);  // the timer runs out within the last 0.125-s step
        EXPECT_EQ(enemies2[0].path, path);
    }
}

TEST_F(Saucers, WaveSpansX90To710InEqualSteps) {
    struct Row {
        int n;
        std::vector<float> xs;
    };
    const Row rows[] = {
        {4, {90.0f, 90.0f + 620.0f / 3.0f, 90.0f + 1240.0f / 3.0f, 710.0f}},
        {9, {90.0f, 167.5f, 245.0f, 322.5f, 400.0f, 477.5f, 555.0f, 632.5f, 710.0f}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.n);
        SetUp();
        SpawnWave(row.n, 1);
        ASSERT_EQ(DrawnSaucers().size(), row.xs.size());
        for (size_t i = 0; i < row.xs.size(); i++) {
            EXPECT_FLOAT_EQ(enemies2[i].baseX, row.xs[i]) << i;
            EXPECT_FLOAT_EQ(enemies2[i].x, row.xs[i]) << i;
            EXPECT_FLOAT_EQ(enemies2[i].y, -45.0f);
            EXPECT_FLOAT_EQ(enemies2[i].phaseOffset, 2.0f * static_cast<float>(i) / static_cast<float>(row.n));
        }
    }
}

TEST_F(Saucers, WaveOfNineWithFiveFreeSlotsCreatesItsLeftPart) {
    SpawnWave(9, 0);
    SpawnWave(9, 0);
    SpawnWave(7, 0);
    ASSERT_EQ(DrawnSaucers().size(), 25u);
    SpawnWave(9, 0);
    const std::vector<Vector2> saucers = DrawnSaucers();
    ASSERT_EQ(saucers.size(), 30u);
    for (int i = 0; i < 5; i++) EXPECT_FLOAT_EQ(enemies2[25 + i].baseX, 90.0f + 77.5f * i);
}

TEST_F(Saucers, SpawnDrawsItsRollsInTheOrderTheFieldsAreWritten) {
    fake::ClearRandomCalls();
    SpawnWave(4, 1, {100, 50, 0, 25, 19, 30, 0});
    const std::vector<fake::RandomCall> &calls = fake::RandomCalls();
    ASSERT_EQ(calls.size(), 2u + 4u * 7u);
    EXPECT_EQ(calls[0].min, 4);
    EXPECT_EQ(calls[1].max, 1);
    for (size_t i = 2; i < calls.size(); i++) EXPECT_EQ(calls[i].max, 100);

    const Enemy2 &s = enemies2[0];
    EXPECT_FLOAT_EQ(s.speed, 360.0f);
    EXPECT_FLOAT_EQ(s.wobbleAmp, 19.0f);
    EXPECT_FLOAT_EQ(s.wobbleFreq, 1.5f);
    EXPECT_NEAR(s.wobblePhase, 6.2831855f / 4.0f, 1e-6f);
    EXPECT_EQ(s.hp, 6);
    EXPECT_FLOAT_EQ(s.animPhase, 3.0f);
    EXPECT_FLOAT_EQ(s.fireTimer, 1.8f);
    EXPECT_EQ(s.side, 1);
    EXPECT_TRUE(s.canShoot);
}

// ---- Paths ---------------------------------------------------------------------------

TEST_F(Saucers, TriangleWaveRisesAndFallsOverTwoUnitsAlsoForNegativeArguments) {
    const struct {
        float h, tri;
    } rows[] = {{0.0f, -1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}, {1.5f, 0.0f}, {2.0f, -1.0f},
                {3.0f, 1.0f},  {-0.5f, 0.0f}, {-0.25f, -0.5f}, {-1.0f, 1.0f}};
    for (const auto &row : rows) EXPECT_FLOAT_EQ(TriangleWave(row.h), row.tri) << "h = " << row.h;
}

TEST_F(Saucers, PathShapesGiveTheirSidewaysOffsets) {
    struct Row {
        const char *name;
        int path;
        int side;
        float time, y, phaseOffset;
        float offset;
    };
    const Row rows[] = {
        {"straight dive", 0, 1, 3.0f, 300.0f, 0.0f, 0.0f},
        {"drift left, half way", 1, -1, 0.0f, 270.0f, 0.0f, -115.0f},
        {"drift right, full at y 600", 1, 1, 0.0f, 600.0f, 0.0f, 230.0f},
        {"drift held at 230 below 600", 1, 1, 0.0f, 650.0f, 0.0f, 230.0f},
        {"sine sweep at its peak", 2, 1, kHalfPi / 1.25f, 0.0f, 0.0f, 165.0f},
        {"sine sweep shifted by its phase", 2, 1, 0.0f, 0.0f, kHalfPi, 165.0f},
        {"zig-zag at its top", 3, 1, 1.0f / 0.72f, 0.0f, 0.0f, 165.0f},
        {"zig-zag at its start", 3, 1, 0.0f, 0.0f, 0.0f, -165.0f},
        {"wide sweep at its peak", 4, 1, kHalfPi / 0.62f, 0.0f, 0.0f, 220.0f},
    };
    for (const Row &row : rows) {
        Enemy2 s{};
        s.path = row.path;
        s.side = row.side;
        s.time = row.time;
        s.y = row.y;
        s.phaseOffset = row.phaseOffset;
        EXPECT_NEAR(kPathOffsets[row.path](s), row.offset, 0.01f) << row.name;
    }
}

TEST_F(Saucers, Path1SaucerIsHeldAtTheEdgeItDriftsTowards) {
    struct Row {
        const char *name;
        int sideRoll;
        int slot;
        float edge;
    };
    const Row rows[] = {{"side -1 from x 90", 0, 0, 25.0f}, {"side +1 from x 710", 1, 3, 775.0f}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        SpawnWave(4, row.sideRoll, {0, 100, 0, 0, 100, 0, 100});  // 112 px/s, wobble of 30 px
        ASSERT_EQ(enemies2[0].path, 1);
        ship.destroyed = true;  // nobody fires
        for (int i = 0; i < 90; i++) {
            Frame();
            // Below y = 213 the drift passes 95 px: with a wobble of up to 30 px it
            // would carry the saucer past the edge.
            if (enemies2[row.slot].y > 213.0f) {
                EXPECT_FLOAT_EQ(enemies2[row.slot].x, row.edge) << "frame " << i;
            }
        }
        EXPECT_GT(enemies2[row.slot].y, 213.0f);
        // The saucer at the other end drifts freely towards the middle.
        const float other = enemies2[3 - row.slot].x;
        EXPECT_GT(other, 25.0f);
        EXPECT_LT(other, 775.0f);
    }
}

TEST_F(Saucers, SaucerWobblesAboutItsPathWithItsOwnAmplitudeFrequencyAndPhase) {
    struct Row {
        const char *name;
        int phaseRoll;
        float peak;  // px beside the centre line a third of a wobble period in
    };
    const Row rows[] = {{"phase 0", 0, 30.0f}, {"phase pi", 50, -30.0f}};
    const float third = 3.14159265f / 3.0f;  // s: a wobble of 1.5 rad/s turns by pi/2
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        ship.destroyed = true;
        for (int wave = 0; wave < 5; wave++) SpawnWave(4, 1, {0, 100, 0, row.phaseRoll, 100, 0, 100});
        ASSERT_EQ(enemies2[16].path, 0);  // the fifth wave dives straight
        const float line = 90.0f + 620.0f / 3.0f;  // its second saucer's centre line
        Frame(third);
        ASSERT_EQ(DrawnSaucers().size(), 20u);
        EXPECT_EQ(DrawnSaucers()[17].x, std::trunc(line + row.peak));
        Frame(third);
        ASSERT_EQ(DrawnSaucers().size(), 20u);
        EXPECT_EQ(DrawnSaucers()[17].x, std::trunc(line)) << "half a period: back on its line";
    }
}

TEST_F(Saucers, DriftOfPath1FollowsTheHeightAfterTheFramesDescent) {
    ship.destroyed = true;
    SpawnWave(4, 1, {0, 0, 0, 0, 100, 0, 100});  // 112 px/s, a wobble of 1.5 rad/s
    const float period = 2.0f * 3.14159265f / 1.5f;  // one frame of a whole wobble period
    Frame(period);
    const float y = -45.0f + 112.0f * period;
    ASSERT_EQ(DrawnSaucers().size(), 4u);
    const Vector2 drawn = DrawnSaucers()[0];
    EXPECT_EQ(drawn.y, std::trunc(y));
    EXPECT_NEAR(drawn.x, 90.0f + 230.0f * (y + 60.0f) / 660.0f, 1.0f);
}

TEST_F(Saucers, SaucerLeavesOnlyOnceItsCentrePassesY660) {
    const struct {
        float y;
        size_t left;
    } rows[] = {{660.0f, 4}, {660.01f, 3}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.y);
        SetUp();
        ship.destroyed = true;
        SpawnWave(4, 1);
        enemies2[0].speed = 0.0f;
        enemies2[0].y = row.y;
        Frame();
        EXPECT_EQ(DrawnSaucers().size(), row.left);
    }
    EXPECT_EQ(Enemies2_GetScore(), 0);
}

TEST_F(Saucers, RimsBreatheTwoPixelsAtSevenRadiansASecond) {
    ship.destroyed = true;
    SpawnWave(4, 1, {0, 0, 0, 0, 100, 0, 100});  // animPhase 0
    Frame(3.14159265f / 14.0f);                  // animPhase pi/2: the rims at their widest
    fake::ClearDraws();
    Enemies2_Draw();
    const std::vector<fake::DrawCall> rims = OfColor("DrawEllipse", kRimColor);
    const std::vector<fake::DrawCall> hulls = OfColor("DrawEllipse", kHullColor);
    ASSERT_EQ(rims.size(), 4u);
    ASSERT_EQ(hulls.size(), 4u);
    EXPECT_NEAR(rims[0].args[3], 19.0f, 1e-4f);
    EXPECT_NEAR(hulls[0].args[3], 16.0f, 1e-4f);
    EXPECT_EQ(rims[0].args[2], 28.0f);
}

// ---- Shots ------------------------------------------------------------------------------

TEST_F(Saucers, EverySaucerOfAFullPoolFiresAt420AfterItsDelayAndAgainAfterItsNext) {
    for (int n : {9, 9, 8, 4}) SpawnWave(n, 1, {0, 0, 0, 0, 100, 0, 0});  // first shots after 1.8 s
    ASSERT_EQ(DrawnSaucers().size(), 30u);
    ship.y = 2000.0f;  // far below: no shot reaches it in this test
    Frame(0.9f);
    EXPECT_EQ(DrawnShots(), 0u);
    fake::QueueRandom(std::vector<int>(30, 40));  // each next shot 1.8 + 2.0 s later
    Frame(0.9f);
    ASSERT_EQ(DrawnShots(), 30u);
    for (int i = 0; i < 30; i++) {
        EXPECT_NEAR(std::hypot(enemy2Bullets[i].vx, enemy2Bullets[i].vy), 420.0f, 0.01f);
    }
    Frame(3.7f);
    EXPECT_EQ(DrawnShots(), 0u) << "the first shots have left, the next are not due";
    ship.y = -2000.0f;  // far above: the next shots stay in the field for this frame
    Frame(0.2f);
    EXPECT_EQ(DrawnShots(), 30u);
}

// ---- Hits and rockets -------------------------------------------------------------------

TEST_F(Saucers, SixHitSaucerSurvivesFiveBulletsAndTheSixthDestroysIt) {
    SpawnWave(4, 1, {0, 0, 0, 0, 19, 0, 100});
    for (int hit = 0; hit < 5; hit++) BulletAt(hit, 90.0f, -45.0f);
    Enemies2_CheckCollisions(shots);
    EXPECT_EQ(DrawnSaucers().size(), 4u);
    EXPECT_EQ(OfColor("DrawRectangle", kGreen).size(), 3u);  // one hit point left: no bar
    BulletAt(5, 90.0f, -45.0f);
    Enemies2_CheckCollisions(shots);
    EXPECT_EQ(DrawnSaucers().size(), 3u);
    EXPECT_EQ(Enemies2_GetScore(), 100);
    Progression_Update();
    EXPECT_EQ(Progression_GetScore(), 100) << "the points count in the score";
}

TEST_F(Saucers, RocketOfFourDestroysAFourHitSaucerAndLeavesASixHitOneAtTwo) {
    struct Row {
        const char *name;
        int toughRoll;
        int hpAfter;  // 0: destroyed
    };
    const Row rows[] = {{"four hit points", 20, 0}, {"six hit points", 19, 2}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        SpawnWave(4, 1, {0, 0, 0, 0, row.toughRoll, 0, 100});
        PowerUps4_SetRocketLevel(2);
        PowerUps4_FireRockets(90.0f, -45.0f);  // four rockets on the first saucer
        Enemies2_CheckCollisions(shots);
        EXPECT_EQ(enemies2[0].active, row.hpAfter > 0);
        if (row.hpAfter > 0) {
            EXPECT_EQ(enemies2[0].hp, row.hpAfter);
        }
        EXPECT_EQ(Enemies2_GetScore(), row.hpAfter > 0 ? 0 : 100);
    }
    // The survivor takes one more rocket in the next pass, not in the same one.
    Enemies2_CheckCollisions(shots);
    EXPECT_FALSE(enemies2[0].active);
    EXPECT_EQ(Enemies2_GetScore(), 100);
}

TEST_F(Saucers, BulletHitsOnlyTheLowestSlotOfOverlappingSaucers) {
    SpawnWave(4, 1);
    SpawnWave(4, 1);  // slots 4 to 7 on the same spots as 0 to 3
    BulletAt(0, 90.0f, -45.0f);
    Enemies2_CheckCollisions(shots);
    EXPECT_EQ(enemies2[0].hp, 3);
    EXPECT_EQ(enemies2[4].hp, 4);
}

TEST_F(Saucers, BulletUsedUpByAFighterIsNotSeenByTheSaucers) {
    // The chevron's point sits at (400, -40); a saucer of a wave of 9 at (400, -45).
    Enemies_SpawnFormation();
    SpawnWave(9, 1);
    BulletAt(0, 400.0f, -42.0f);
    Enemies_CheckCollisions(shots);
    Enemies2_CheckCollisions(shots);
    EXPECT_FALSE(shots[0].active);
    EXPECT_EQ(enemies2[4].hp, 4);
}

TEST_F(Saucers, DestroyedSaucerDropsACoinOnARollOfElevenOrLessThenOffersTheWeaponPowerUp) {
    const int weaponDropMax = kPowerUpKinds[POWERUP_WEAPON].dropRollMax;
    int drops = 0;
    int coins = 0;
    for (int wave = 0; wave < 5; wave++) {
        SpawnWave(9, 1);
        for (int i = 0; i < 9; i++) {
            const Enemy2 target = enemies2[i];
            fake::ClearRandomCalls();
            for (int hit = 0; hit < 4; hit++) BulletAt(hit, target.x, target.y);
            Enemies2_CheckCollisions(shots);
            int coinRoll = -1;
            int weaponRoll = -1;
            for (const fake::RandomCall &call : fake::RandomCalls()) {
                if (call.min == 1 && call.max == 100) coinRoll = call.result;
                if (call.min == 0 && call.max == 99 && coinRoll >= 0) weaponRoll = call.result;
            }
            ASSERT_GE(coinRoll, 1);
            ASSERT_GE(weaponRoll, 0);
            if (weaponRoll <= weaponDropMax) drops++;
            if (coinRoll <= 11) coins++;
        }
    }
    EXPECT_EQ(Enemies2_GetScore(), 4500);
    fake::ClearDraws();
    PowerUps2_Draw();
    int labels = 0;
    for (const fake::DrawCall &text : fake::DrawsOf("DrawText")) labels += text.text == "W" ? 1 : 0;
    EXPECT_EQ(labels, drops);
    EXPECT_GT(drops, 0);
    fake::ClearDraws();
    PowerUps_Draw();
    EXPECT_TRUE(fake::Draws().empty());  // saucers offer no shield power-up
    Coins_Draw();
    EXPECT_EQ(static_cast<int>(fake::DrawsOf("DrawTexture").size()), coins) << "a coin for every roll of 11 or less";
    EXPECT_GT(coins, 0);
}

// ---- Gate ----------------------------------------------------------------------------------

TEST_F(Saucers, GateClosedFrom148000SpawnsNoWavesButLiveSaucersCarryOn) {
    SpawnWave(4, 1, {0, 0, 0, 0, 100, 0, 100});  // 112 px/s
    Progression_SetStartScore(148000);
    ship.destroyed = true;
    Frame(1.0f);
    EXPECT_FLOAT_EQ(enemies2[0].y, 67.0f);
    for (int i = 0; i < 270; i++) Frame();  // 9 s more: the four fly out below, no wave comes
    EXPECT_TRUE(DrawnSaucers().empty());
    Progression_SetStartScore(147999);
    Frame();
    EXPECT_FALSE(DrawnSaucers().empty());  // the timer ran below 0: a wave at once
}

// ---- Drawing ---------------------------------------------------------------------------------

TEST_F(Saucers, SaucerAndShotAreDrawnAsListedWithTruncatedCentres) {
    SpawnWave(4, 1, {0, 0, 0, 0, 100, 0, 100});  // animPhase 0: the rims do not breathe
    enemies2[0].x = 90.7f;
    enemies2[0].y = 100.6f;
    for (int i = 1; i < 4; i++) enemies2[i].active = false;
    enemy2Bullets[0] = EnemyBullet{300.9f, 200.2f, 0.0f, 0.0f, true};
    fake::ClearDraws();
    Enemies2_Draw();
    const std::vector<fake::DrawCall> &all = fake::Draws();
    const std::vector<std::pair<std::string, std::vector<float>>> expected = {
        {"DrawCircleSector", {300, 200, 8.5f, 0, 360, 0}},       {"DrawCircleSector", {300, 200, 5.5f, 0, 360, 0}},
        {"DrawCircleSector", {300, 200, 2, 0, 360, 0}},          {"DrawEllipse", {90, 100, 28, 17}},
        {"DrawEllipse", {90, 100, 24, 14}},     {"DrawEllipse", {90, 103, 19, 8}},
        {"DrawEllipse", {90, 97, 9, 6}},        {"DrawEllipse", {90, 96, 5, 3}},
        {"DrawCircleSector", {73, 100, 3, 0, 360, 0}},           {"DrawCircleSector", {107, 100, 3, 0, 360, 0}},
        {"DrawCircleSector", {81, 110, 3, 0, 360, 0}},           {"DrawCircleSector", {99, 110, 3, 0, 360, 0}},
        {"DrawRectangle", {78, 73, 24, 3}},     {"DrawRectangle", {78, 73, 12, 3}},
    };
    ASSERT_EQ(all.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(all[i].fn, expected[i].first) << i;
        EXPECT_EQ(all[i].args, expected[i].second) << i;
    }
    EXPECT_TRUE(enemy_draws::SameColor(all[3].color, kRimColor));
    EXPECT_TRUE(enemy_draws::SameColor(all[13].color, kGreen));
}

}  // namespace
