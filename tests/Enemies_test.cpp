// Formation fighters: the formation catalogue, the random draws of a spawn, the
// aimed shots, hits and rockets, the gate and the drawing. The radii and the
// damage all kinds share are checked in EnemyRules_test.
// NOTE: the module's source is compiled into this test so that a test can read
// a shot's velocity and preload the shot pool, a state play reaches only rarely.
#include "enemy_kinds/Enemies.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemy_draws.h"
#include "enemy_fixture.h"
#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "pickups/coins.h"
#include "scene/Szene01_Progression_01.h"
#include "ship/effects.h"

namespace {

using enemy_draws::Circles;
using enemy_draws::OfColor;

constexpr Color kOrange = {255, 161, 0, 255};
constexpr Color kRed = {230, 41, 55, 255};
constexpr Color kYellow = {253, 249, 0, 255};
constexpr Color kDarkGray = {80, 80, 80, 255};
constexpr Color kGreen = {0, 228, 48, 255};
constexpr float kFrame = 1.0f / 30.0f;

// The rolls of one fighter, in the order a spawn draws them.
struct FighterRolls {
    int speed;    // r(0, 45)
    int tough;    // r(0, 100), 14 or less: 3 hit points
    int phase;    // r(0, 100)
    int shooter;  // r(0, 100), 34 or less: fires
    int delay;    // r(0, 100)
};
constexpr FighterRolls kQuietFighter = {0, 100, 0, 100, 0};  // 70 px/s, 2 hp, never fires

class Fighters : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        Effects_Init();
        PowerUps_Reset();
        PowerUps4_Reset();
        Progression_SetStartScore(0);
        Enemies_Init();
        Enemies_ResetScore();
    }

    void Frame(float dt = kFrame) { Enemies_Update(dt, &ship); }

    // Closes the fighters' gate (3,000 points) so that no update spawns by itself.
    static void CloseGate() { Progression_SetStartScore(3000); }

    // The next formation of the catalogue, spawned with the gate opened for the call only.
    static void SpawnNext() {
        Progression_SetStartScore(0);
        Enemies_SpawnFormation();
        CloseGate();
    }

    // Spawns `count` formations and lets them fly out below the window.
    void SkipFormations(int count) {
        for (int i = 0; i < count; i++) {
            SpawnNext();
            Frame(20.0f);
        }
        ASSERT_TRUE(DrawnFighters().empty());
    }

    static void Queue(const FighterRolls &f) { fake::QueueRandom({f.speed, f.tough, f.phase, f.shooter, f.delay}); }
    static void QueueQuiet(int fighters) {
        for (int i = 0; i < fighters; i++) Queue(kQuietFighter);
    }

    // Centres of the fighters as drawn, in slot order (the body's point is 18 px below).
    static std::vector<Vector2> DrawnFighters() {
        fake::ClearDraws();
        Enemies_Draw();
        std::vector<Vector2> centres;
        for (const fake::DrawCall &body : OfColor("DrawTriangle", kOrange)) {
            centres.push_back({body.args[0], body.args[1] - 18.0f});
        }
        return centres;
    }

    // Centres of the fighters' shots as drawn.
    static std::vector<Vector2> DrawnShots() {
        fake::ClearDraws();
        Enemies_Draw();
        std::vector<Vector2> centres;
        for (const fake::DrawCall &c : Circles(8.0f, kOrange)) centres.push_back({c.args[0], c.args[1]});
        return centres;
    }

    // The chevron's point: fighter 10 of formation 1, at (400, -40), with the given rolls.
    void ChevronWithPoint(const FighterRolls &point) {
        QueueQuiet(10);
        Queue(point);
        QueueQuiet(10);
        SpawnNext();
    }
};

// ---- Formations ---------------------------------------------------------------

TEST_F(Fighters, FirstFormationIsTheChevronHalfASecondIntoTheRound) {
    const float lastStep = 1.0f / 1024.0f;  // s, exact in binary, moves a fighter 0.11 px at most
    Frame(0.5f - lastStep);
    EXPECT_TRUE(DrawnFighters().empty());
    Frame(lastStep);
    const std::vector<Vector2> fighters = DrawnFighters();
    ASSERT_EQ(fighters.size(), 21u);
    EXPECT_FLOAT_EQ(fighters[10].x, 400.0f);  // the point, on the centre line
    EXPECT_NEAR(fighters[10].y, -40.0f, 0.12f);
    EXPECT_FLOAT_EQ(fighters[0].x, -350.0f);
    EXPECT_FLOAT_EQ(fighters[20].x, 1150.0f);
    EXPECT_NEAR(fighters[0].y, -490.0f, 0.12f);  // both wing tips 450 px higher
    EXPECT_NEAR(fighters[20].y, -490.0f, 0.12f);

    // The next formation 2.0 to 4.0 s later, by a roll of r(0, 20) tenths.
    int delayRoll = -1;
    for (const fake::RandomCall &call : fake::RandomCalls())
        if (call.min == 0 && call.max == 20) delayRoll = call.result;
    ASSERT_GE(delayRoll, 0);
    Frame(2.0f + static_cast<float>(delayRoll) / 10.0f - 2.0f * lastStep);
    const size_t before = DrawnFighters().size();
    Frame(2.0f * lastStep);
    EXPECT_GT(DrawnFighters().size(), before);
}

// Formations come in the order 1, 2, 3, 0, 1 after Enemies_Init, each with its
// count and its shape; fighters placed beyond the edges are real fighters.
TEST_F(Fighters, FormationsFollowTheCatalogueInOrder) {
    struct Row {
        const char *shape;
        size_t count;
        Vector2 first, second, last;
    };
    const Row rows[] = {
        {"chevron", 21, {-350, -490}, {-275, -445}, {1150, -490}},
        {"sine row, 40 of 43", 40, {100, -40}, {220, -40 - 50 * std::sin(0.9f)}, {4780, -40 - 50 * std::sin(35.1f)}},
        {"zig-zag", 34, {70, -40}, {165, -75}, {3205, -75}},
        {"rising line", 33, {130, -40}, {265, -44}, {4450, -168}},
        {"chevron again", 21, {-350, -490}, {-275, -445}, {1150, -490}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.shape);
        SpawnNext();
        const std::vector<Vector2> f = DrawnFighters();
        ASSERT_EQ(f.size(), row.count);
        EXPECT_NEAR(f[0].x, row.first.x, 0.01f);
        EXPECT_NEAR(f[0].y, row.first.y, 0.01f);
        EXPECT_NEAR(f[1].x, row.second.x, 0.01f);
        EXPECT_NEAR(f[1].y, row.second.y, 0.01f);
        EXPECT_NEAR(f.back().x, row.last.x, 0.01f);
        EXPECT_NEAR(f.back().y, row.last.y, 0.05f);
        Frame(20.0f);  // all of them fly out below the window
    }
}

TEST_F(Fighters, SineRowFillsTheFortySlotsAndDropsItsLastThreeFighters) {
    SkipFormations(1);
    fake::ClearRandomCalls();
    SpawnNext();
    EXPECT_EQ(DrawnFighters().size(), 40u);
    // Five draws for each fighter that found a slot, none for the dropped ones.
    EXPECT_EQ(fake::RandomCalls().size(), 200u);
    EXPECT_EQ(DrawnFighters().back().x, 100.0f + 120.0f * 39);

    // A further formation finds the pool full and creates nothing.
    fake::ClearRandomCalls();
    SpawnNext();
    EXPECT_EQ(DrawnFighters().size(), 40u);
    EXPECT_TRUE(fake::RandomCalls().empty());
}

TEST_F(Fighters, FormationIntoPartlyUsedPoolKeepsItsLowestNumberedFighters) {
    SpawnNext();  // the chevron takes slots 0 to 20
    SpawnNext();  // the sine row gets 19 slots: fighters 0 to 18
    const std::vector<Vector2> f = DrawnFighters();
    ASSERT_EQ(f.size(), 40u);
    EXPECT_EQ(f[21].x, 100.0f);
    EXPECT_EQ(f[39].x, 100.0f + 120.0f * 18);
}

TEST_F(Fighters, SpawnDrawsSpeedToughnessPhaseShooterAndDelayInThatOrder) {
    fake::ClearRandomCalls();
    // The point fighter: 115 px/s, 3 hit points, phase 0, a shooter, first shot after 1.5 s.
    ChevronWithPoint({45, 14, 0, 34, 0});
    const std::vector<fake::RandomCall> &calls = fake::RandomCalls();
    ASSERT_GE(calls.size(), 5u);
    const int ranges[5][2] = {{0, 45}, {0, 100}, {0, 100}, {0, 100}, {0, 100}};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(calls[i].min, ranges[i][0]);
        EXPECT_EQ(calls[i].max, ranges[i][1]);
    }

    ship.x = 400.0f;
    ship.y = 400.0f;
    Frame(1.0f);
    EXPECT_FLOAT_EQ(DrawnFighters()[10].y, 75.0f);  // -40 + 115
    EXPECT_TRUE(DrawnShots().empty());
    Frame(0.25f);
    EXPECT_TRUE(DrawnShots().empty());
    Frame(0.25f);
    EXPECT_EQ(DrawnShots().size(), 1u);

    // Three hit points: after two hits the fighter is still there.
    BulletAt(0, 400.0f, 132.5f);
    BulletAt(1, 400.0f, 132.5f);
    Enemies_CheckCollisions(shots);
    EXPECT_EQ(DrawnFighters().size(), 21u);
    EXPECT_EQ(Enemies_GetScore(), 0);
}

TEST_F(Fighters, ShooterRollOf35MakesAFighterThatNeverFires) {
    ChevronWithPoint({45, 14, 0, 35, 0});
    size_t shots = 0;
    for (int i = 0; i < 90; i++) {  // 3 s: a shooter would have fired at 1.5 s
        Frame();
        shots += DrawnShots().size();
    }
    EXPECT_EQ(shots, 0u);
}

// ---- Shots ----------------------------------------------------------------------

TEST_F(Fighters, FighterOutsideTheWindowFiresShotsThatStillReachTheShip) {
    SkipFormations(3);  // the rising line comes next
    for (int i = 0; i < 33; i++) Queue(i == 5 ? FighterRolls{0, 100, 0, 0, 0} : kQuietFighter);
    SpawnNext();
    const std::vector<Vector2> f = DrawnFighters();
    ASSERT_EQ(f[5].x, 805.0f);  // centre beyond the right edge
    fake::QueueRandom({100});   // its next delay: 3.5 s

    ship.x = 775.0f;
    ship.y = 500.0f;
    Frame(0.5f);
    Frame(0.5f);
    Frame(0.5f);  // 1.5 s: the shot leaves (805, 45) towards the ship
    ASSERT_EQ(DrawnShots().size(), 1u);
    const EnemyBullet &shot = enemyBullets[0];
    EXPECT_NEAR(std::hypot(shot.vx, shot.vy), 220.0f, 0.01f);
    EXPECT_NEAR(shot.vx / shot.vy, (775.0f - 805.0f) / (500.0f - 45.0f), 1e-4f);
    for (int i = 0; i < 90 && ship.shield == 30; i++) Frame();
    EXPECT_EQ(ship.shield, 28);
    EXPECT_TRUE(DrawnShots().empty());
}

TEST_F(Fighters, ShotIsHeldWhenTheShipSitsOnTheMuzzle) {
    struct Row {
        const char *name;
        float shipOffset;  // px below the fighter's centre when it fires
        size_t shots;
    };
    const Row rows[] = {
        {"ship on the centre", 0.0f, 0},
        {"ship 0.0005 px away", 0.0005f, 0},
        {"ship 0.002 px away", 0.002f, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        ChevronWithPoint({0, 100, 0, 0, 0});  // 70 px/s, first shot after 1.5 s
        ship.x = 400.0f;
        ship.y = 65.0f + row.shipOffset;  // -40 + 70 * 1.5
        fake::ClearRandomCalls();
        Frame(0.5f);
        Frame(0.5f);
        Frame(0.5f);
        EXPECT_EQ(DrawnShots().size(), row.shots);
        // Due, so re-armed with a fresh delay whether or not a shot left.
        EXPECT_EQ(enemy_draws::RandomCallsOf(0, 100), 1);
    }
}

TEST_F(Fighters, FullShotPoolDropsTheDueShotButReArmsTheTimer) {
    ChevronWithPoint({0, 100, 0, 0, 0});
    for (EnemyBullet &b : enemyBullets) b = EnemyBullet{10.0f, 300.0f, 0.0f, 0.0f, true};
    ship.x = 400.0f;
    ship.y = 500.0f;
    fake::QueueRandom({0});  // the new delay: 1.5 s
    Frame(0.75f);
    Frame(0.75f);  // due: no slot free
    EXPECT_EQ(DrawnShots().size(), 60u);
    EXPECT_EQ(fake::QueuedRandomLeft(), 0u);  // the delay was drawn

    enemyBullets[7].active = false;  // a slot frees up; the timer is not due again yet
    Frame(1.25f);
    EXPECT_EQ(DrawnShots().size(), 59u);
    Frame(0.25f);
    EXPECT_EQ(DrawnShots().size(), 60u);
    EXPECT_FLOAT_EQ(enemyBullets[7].x, 400.0f);  // the new shot took the freed slot
}

TEST_F(Fighters, DestroyedShipHoldsFireTimersAndLetsShotsPass) {
    ChevronWithPoint({0, 100, 0, 0, 0});  // first shot after 1.5 s
    enemyBullets[0] = EnemyBullet{ship.x, ship.y, 0.0f, 0.0f, true};
    ship.destroyed = true;
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_TRUE(enemyBullets[0].active);  // passes the wreck
    EXPECT_EQ(DrawnShots().size(), 1u);
    EXPECT_FLOAT_EQ(enemies[10].fireTimer, 1.5f);

    ship.destroyed = false;
    ship.shield = 30;
    enemyBullets[0].active = false;
    Frame(1.25f);
    EXPECT_TRUE(DrawnShots().empty());
    Frame(0.25f);
    EXPECT_EQ(DrawnShots().size(), 1u);
}

// ---- Hits and rockets ---------------------------------------------------------------

TEST_F(Fighters, HitPointsDecideHowManyBulletsAFighterTakes) {
    struct Row {
        const char *name;
        int toughRoll;
        int bullets;
    };
    const Row rows[] = {{"two hit points", 15, 2}, {"three hit points", 14, 3}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        ChevronWithPoint({0, row.toughRoll, 0, 100, 0});
        for (int hit = 1; hit <= row.bullets; hit++) {
            BulletAt(hit, 400.0f, -40.0f);
            Enemies_CheckCollisions(shots);
            EXPECT_FALSE(shots[hit].active);
            const bool alive = hit < row.bullets;
            EXPECT_EQ(DrawnFighters().size(), alive ? 21u : 20u) << "after hit " << hit;
            // The half-green bar shows while more than one hit point is left.
            EXPECT_EQ(OfColor("DrawRectangle", kGreen).size(), 20u + (row.bullets - hit > 1 ? 1u : 0u));
        }
        EXPECT_EQ(Enemies_GetScore(), 100);
    }
}

TEST_F(Fighters, BulletsHitInPoolOrderOneFighterEachAndSpareTheRest) {
    ChevronWithPoint({0, 100, 0, 100, 0});
    BulletAt(3, 400.0f, -40.0f);
    BulletAt(5, 400.0f, -40.0f);
    BulletAt(9, 400.0f, -40.0f);  // nothing left to hit: flies on
    Enemies_CheckCollisions(shots);
    EXPECT_FALSE(shots[3].active);
    EXPECT_FALSE(shots[5].active);
    EXPECT_TRUE(shots[9].active);
    EXPECT_EQ(Enemies_GetScore(), 100);
    Progression_Update();
    EXPECT_EQ(Progression_GetScore(), 3100) << "the points count in the score";
}

TEST_F(Fighters, OneRocketDestroysAnyFighterAndEachFighterTakesAtMostOne) {
    ChevronWithPoint({0, 14, 0, 100, 0});  // 3 hit points
    PowerUps4_SetRocketLevel(2);
    PowerUps4_FireRockets(400.0f, -40.0f);  // four rockets, all within reach of the point
    Enemies_CheckCollisions(shots);
    EXPECT_EQ(DrawnFighters().size(), 20u);
    EXPECT_EQ(Enemies_GetScore(), 100);
    // Three rockets are left: fighters only 25 + 8 px from them would take one each.
    int left = 0;
    for (int i = 0; i < 3; i++) left += PowerUps4_CheckRocketCollision(400.0f, -40.0f, 25.0f) > 0 ? 1 : 0;
    EXPECT_EQ(left, 3);
}

// What a fighter leaves when its chances come up is a shield power-up.
TEST_F(Fighters, ALuckyFighterLeavesAShieldPowerUp) {
    InitCoins();
    PowerUps_Init();
    PowerUps2_Init();
    QueueQuiet(21);
    SpawnNext();
    const Vector2 target = DrawnFighters()[0];
    BulletAt(0, target.x, target.y);
    BulletAt(1, target.x, target.y);
    fake::QueueRandom({0, 50, 0, 0});  // the blast heard, no coin; the power-up's roll and pulse
    Enemies_CheckCollisions(shots);
    ASSERT_EQ(Enemies_GetScore(), 100);
    fake::ClearDraws();
    PowerUps_Draw();
    PowerUps2_Draw();
    ASSERT_EQ(fake::DrawsOf("DrawText").size(), 1u);
    EXPECT_EQ(fake::DrawsOf("DrawText")[0].text, "S");
}

TEST_F(Fighters, DestructionExplodesScoresAndRollsACoinBeforeTheShieldChance) {
    InitCoins();
    int coins = 0;
    int misses = 0;
    for (int formation = 0; formation < 2; formation++) {
        QueueQuiet(21);
        SpawnNext();
        for (int kill = 0; kill < 21; kill++) {
            SCOPED_TRACE(kill);
            Effects_Init();
            fake::ClearDraws();
            Effects_Draw();
            ASSERT_TRUE(fake::Draws().empty());
            const Vector2 target = DrawnFighters()[0];
            fake::ClearRandomCalls();
            BulletAt(0, target.x, target.y);
            BulletAt(1, target.x, target.y);
            Enemies_CheckCollisions(shots);
            EXPECT_EQ(Enemies_GetScore(), 100 * (21 * formation + kill + 1));

            // The coin's roll r(1, 100) comes before the shield power-up's own chance.
            int coinRoll = -1;
            bool shieldRolledAfterCoin = false;
            for (const fake::RandomCall &call : fake::RandomCalls()) {
                if (call.min == 1 && call.max == 100) coinRoll = call.result;
                if (call.min == 0 && call.max == 99 && coinRoll >= 0) shieldRolledAfterCoin = true;
            }
            ASSERT_GE(coinRoll, 1);
            EXPECT_TRUE(shieldRolledAfterCoin);
            if (coinRoll <= 11) coins++; else misses++;
            fake::ClearDraws();
            Coins_Draw();
            EXPECT_EQ(fake::DrawsOf("DrawTexture").size(), static_cast<size_t>(coins)) << "roll " << coinRoll;
            fake::ClearDraws();
            Effects_Draw();
            EXPECT_FALSE(fake::Draws().empty());  // the explosion at the fighter
        }
        Frame(20.0f);
    }
    // The fixed-seed rolls gave both outcomes.
    EXPECT_GT(coins, 0);
    EXPECT_GT(misses, 0);
}

// ---- Gate ------------------------------------------------------------------------

TEST_F(Fighters, ClosedGateFrom3000To5999SpawnsNothingAndOpeningAt6000SpawnsAtOnce) {
    CloseGate();
    for (int i = 0; i < 300; i++) Frame();  // 10 s with the gate closed
    EXPECT_TRUE(DrawnFighters().empty());
    Progression_SetStartScore(5999);
    Frame();
    EXPECT_TRUE(DrawnFighters().empty());

    Progression_SetStartScore(6000);
    Frame();
    EXPECT_EQ(DrawnFighters().size(), 21u);
    // The timer is re-armed to 2.0 to 4.0 s: nothing more in the next 1.9 s.
    for (int i = 0; i < 57; i++) Frame();
    EXPECT_EQ(DrawnFighters().size(), 21u);
}

TEST_F(Fighters, LiveFightersCarryOnWhileTheGateIsClosedUntilTheyPass660) {
    ChevronWithPoint({0, 100, 0, 100, 0});  // the gate is closed from here on
    Frame(1.0f);
    EXPECT_FLOAT_EQ(DrawnFighters()[10].y, 30.0f);
    Frame(9.0f);
    EXPECT_FLOAT_EQ(DrawnFighters()[10].y, 660.0f);  // still there at exactly 660
    Frame(1.0f / 1024.0f);
    const std::vector<Vector2> left = DrawnFighters();
    ASSERT_EQ(left.size(), 20u);  // only the point has passed; its neighbours are 45 px behind
    for (const Vector2 &f : left) EXPECT_LE(f.y, 660.0f);
    EXPECT_EQ(Enemies_GetScore(), 0);  // no points for fighters that fly away
}

// ---- Drawing -------------------------------------------------------------------------

TEST_F(Fighters, FighterIsDrawnWingsBodyLightsAndBarWithCounterClockwiseTriangles) {
    ChevronWithPoint({0, 14, 0, 100, 0});  // 3 hit points, phase 0
    enemyBullets[0] = EnemyBullet{200.5f, 300.7f, 0.0f, 0.0f, true};
    fake::ClearDraws();
    Enemies_Draw();
    // The shot first: three circles on its truncated centre.
    const std::vector<fake::DrawCall> &all = fake::Draws();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0].fn, "DrawCircleSector");
    EXPECT_EQ(all[0].args, (std::vector<float>{200, 300, 8, 0, 360, 0}));
    EXPECT_TRUE(enemy_draws::SameColor(all[0].color, kOrange));
    EXPECT_EQ(all[1].args[2], 6.0f);
    EXPECT_TRUE(enemy_draws::SameColor(all[1].color, kRed));
    EXPECT_EQ(all[2].args[2], 2.0f);
    EXPECT_TRUE(enemy_draws::SameColor(all[2].color, kYellow));

    // Every filled triangle runs counter-clockwise on the screen.
    for (const fake::DrawCall &t : fake::DrawsOf("DrawTriangle")) EXPECT_LT(enemy_draws::SignedArea2(t), 0.0f);

    // The point fighter (slot 10) at (400, -40): eleven calls after the shot's three.
    const size_t first = 3 + 10 * 8;  // fighters 0..9 have two hit points: 8 calls each
    ASSERT_GE(all.size(), first + 9);
    const std::vector<std::string> names = {"DrawTriangle", "DrawTriangle", "DrawTriangle", "DrawCircleSector", "DrawCircleSector",
                                            "DrawCircleSector",   "DrawRectangle", "DrawRectangle"};
    for (size_t i = 0; i < names.size(); i++) EXPECT_EQ(all[first + i].fn, names[i]) << i;
    EXPECT_EQ(all[first].args, (std::vector<float>{400, -52, 377, -26, 393, -28}));  // left wing, tip at y + 14
    EXPECT_EQ(all[first + 1].args, (std::vector<float>{400, -52, 407, -28, 423, -26}));
    EXPECT_EQ(all[first + 2].args, (std::vector<float>{400, -22, 410, -52, 390, -52}));
    EXPECT_EQ(all[first + 3].args, (std::vector<float>{400, -43, 5, 0, 360, 0}));
    EXPECT_EQ(all[first + 4].args, (std::vector<float>{387, -27, 4, 0, 360, 0}));
    EXPECT_EQ(all[first + 5].args, (std::vector<float>{413, -27, 4, 0, 360, 0}));
    EXPECT_EQ(all[first + 6].args, (std::vector<float>{390, -68, 20, 3}));
    EXPECT_TRUE(enemy_draws::SameColor(all[first + 6].color, kDarkGray));
    EXPECT_EQ(all[first + 7].args, (std::vector<float>{390, -68, 10, 3}));
    EXPECT_TRUE(enemy_draws::SameColor(all[first + 7].color, kGreen));
}

TEST_F(Fighters, WingTipsFlapThreePixelsWithThePhase) {
    ChevronWithPoint({0, 100, 0, 100, 0});  // phase 0
    const float quarterTurn = 3.14159265f / 2.0f / 8.0f;  // phase grows by 8 per second
    Frame(quarterTurn);
    fake::ClearDraws();
    Enemies_Draw();
    const std::vector<fake::DrawCall> wings = OfColor("DrawTriangle", kRed);
    const fake::DrawCall &left = wings[2 * 10];
    const float y = left.args[1] + 12.0f;
    EXPECT_NEAR(left.args[3] - y, 17.0f, 1e-3f);  // y + 14 + 3
    const fake::DrawCall &right = wings[2 * 10 + 1];
    EXPECT_NEAR(right.args[5] - y, 17.0f, 1e-3f);
}

}  // namespace
