// The three falling power-ups (shield, weapon, rocket), the weapon and rocket
// levels, and the side rockets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/Sounds.h"
#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "sound_probe.h"

namespace {

// What a test needs to drive one kind of power-up.
struct Kind {
    // Labels the trace of a failing case, since most tests loop over the kinds.
    const char *name;
    void (*spawn)(float, float);
    void (*update)(float);
    void (*collect)(Player *);
    void (*draw)();
    void (*pickupSound)();
    // The bound is inclusive: 2 lets the rolls 0, 1 and 2 through, 3 in 100, and 99 lets every
    // roll through.
    int dropRollMax;   // highest roll of 0..99 that drops
    float fallSpeed;   // px/s
    // The outer colour also serves Drawn to tell pickups from other circles. Weapon and rocket
    // share it, which does no harm because each kind is drawn by its own function.
    Color outer, middle, inner;
    const char *label;
};

// Tests pick entries by index, so the order shield, weapon, rocket must stay.
const Kind kKinds[] = {
    {"shield", PowerUps_SpawnShield, PowerUps_Update, PowerUps_CheckPlayerCollision, PowerUps_Draw,
     Sounds_PlayShieldUp, 2, 55.0f, {0, 82, 172, 255}, {102, 191, 255, 255}, {0, 121, 241, 255}, "S"},
    {"weapon", PowerUps2_SpawnWeapon, PowerUps2_Update, PowerUps2_CheckPlayerCollision, PowerUps2_Draw,
     Sounds_PlayWeaponUp, 4, 115.0f, {112, 31, 126, 255}, {255, 109, 194, 255}, {200, 122, 255, 255}, "W"},
    {"rocket", PowerUps4_SpawnRocket, PowerUps4_Update, PowerUps4_CheckPlayerCollision, PowerUps4_Draw,
     Sounds_PlayWeaponUp, 99, 55.0f, {112, 31, 126, 255}, {255, 161, 0, 255}, {230, 41, 55, 255}, "R"},
};

// Color is a plain C struct without an equality operator, so the channels are compared one by one,
// alpha included.
bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Drives each kind through its Kind entry and judges the result from outside: pickups by the
// circles that are drawn, sounds by the recorded events, and levels by their getters. The pools
// and levels outlive a single test, so SetUp empties them, and tests that loop over kinds call
// ResetAll again for each one.
class PowerUps : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        Sounds_Init();
        ResetAll();
        shieldUpSound = probe::SoundIdOf(Sounds_PlayShieldUp);
        weaponUpSound = probe::SoundIdOf(Sounds_PlayWeaponUp);
        // The ship stands at (400, 500) with a shield of 20; the collision distances below are
        // measured from that point.
        ship = Player{400, 500, 300, 20, 0, false};
    }
    void TearDown() override { Sounds_Unload(); }

    static void ResetAll() {
        PowerUps_Reset();
        PowerUps2_Reset();
        PowerUps4_Reset();
    }
    // A pickup of `kind` at (x, y) whose drop roll succeeds, with phase 0.
    static void Drop(const Kind &kind, float x, float y) {
        // The first value is the drop roll, and 0 passes for all kinds; the second sets the start
        // phase of the pulse.
        fake::QueueRandom({0, 0});
        kind.spawn(x, y);
    }
    // Centres of the pickups of `kind` now drawn, from their outer circles.
    static std::vector<std::pair<float, float>> Drawn(const Kind &kind) {
        fake::ClearDraws();
        kind.draw();
        std::vector<std::pair<float, float>> centres;
        // A pickup is drawn as three circles, so only the outer one is counted. The colour also
        // leaves out the red and white circles of rockets in flight, which PowerUps4_Draw draws
        // too. Centres come back as whole pixels.
        for (const auto &d : fake::DrawsOf("DrawCircleSector"))
            if (SameColor(d.color, kind.outer)) centres.emplace_back(d.args[0], d.args[1]);
        return centres;
    }
    // Weapon and rocket pickups share one sound, so only the shield needs to be told apart.
    int SoundOf(const Kind &kind) const { return kind.pickupSound == Sounds_PlayShieldUp ? shieldUpSound : weaponUpSound; }

    Player ship{};
    int shieldUpSound = -1, weaponUpSound = -1;
};

// ---- Shared falling-pickup rules -------------------------------------------------

TEST_F(PowerUps, DropRollOfEachKindHasItsOwnThreshold) {
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ResetAll();
        fake::QueueRandom({kind.dropRollMax, 0});
        kind.spawn(100, 100);
        EXPECT_EQ(Drawn(kind).size(), 1u);
        // A limit of 99 has no failing roll to test. For the others the next roll up must fail: 3
        // for the shield, 5 for the weapon.
        if (kind.dropRollMax < 99) {
            fake::QueueRandom({kind.dropRollMax + 1});
            kind.spawn(200, 100);
            EXPECT_EQ(Drawn(kind).size(), 1u);
            // The queue held one value and is now empty, so the refused drop did make its roll.
            EXPECT_EQ(fake::QueuedRandomLeft(), 0u);
        }
    }
}

TEST_F(PowerUps, TwentyFirstPickupOfAKindIsDropped) {
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ResetAll();
        for (int i = 0; i < 21; i++) Drop(kind, static_cast<float>(10 * i), 100);
        const auto centres = Drawn(kind);
        ASSERT_EQ(centres.size(), 20u);
        // The x positions run from 0 to 200 in steps of 10. A last centre at 190 shows that the
        // pickup at 200 was refused and did not replace an older one.
        EXPECT_EQ(centres.back().first, 190.0f);
    }
}

TEST_F(PowerUps, PickupsFallAtTheirKindsSpeedAndLeavePast620) {
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ResetAll();
        Drop(kind, 100, 300);
        kind.update(1.0f);
        auto centres = Drawn(kind);
        ASSERT_EQ(centres.size(), 1u);
        // After one second a shield pickup is at 300 + 55 = 355. The expected height is truncated
        // because circles are drawn at whole pixels.
        EXPECT_EQ(centres[0].second, std::trunc(300.0f + kind.fallSpeed));

        ResetAll();
        Drop(kind, 100, 619);
        EXPECT_EQ(Drawn(kind).size(), 1u);  // drawn until it moves past 620
        // Dividing the distance by the speed gives each kind its own time step for the same half
        // pixel of fall.
        kind.update(0.5f / kind.fallSpeed);  // 619.5
        EXPECT_EQ(Drawn(kind).size(), 1u);
        kind.update(1.0f / kind.fallSpeed);  // 620.5
        EXPECT_TRUE(Drawn(kind).empty());
    }
}

TEST_F(PowerUps, ShipCollectsWithinButNotAt39Pixels) {
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ResetAll();
        // One pickup lies exactly 39 px to the right and one 38.9 px above. Only the nearer may
        // go, so the one left must be at x = 439.
        Drop(kind, 400 + 39.0f, 500);
        Drop(kind, 400, 500 - 38.9f);
        kind.collect(&ship);
        const auto left = Drawn(kind);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].first, 439.0f);
    }
}

TEST_F(PowerUps, DestroyedShipLetsPickupsFallThrough) {
    ship.destroyed = true;
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ResetAll();
        Drop(kind, 400, 500);
        fake::ClearSoundEvents();
        kind.collect(&ship);
        EXPECT_EQ(Drawn(kind).size(), 1u);
        EXPECT_TRUE(fake::SoundEvents().empty());
    }
    // These are the shield from SetUp and the levels that a reset leaves, so no kind had an
    // effect.
    EXPECT_EQ(ship.shield, 20);
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 1);
    EXPECT_EQ(PowerUps4_GetRocketLevel(), 0);
}

TEST_F(PowerUps, TwoPickupsInOneFrameBothCountAndOneSoundIsHeard) {
    struct Case {
        const Kind &kind;
        int before, after;
        // The shield lives in the Player while the two levels are held by their modules. These
        // accessors let one loop read and set all three.
        int (*level)(const Player &);
        void (*set)(Player &, int);
    };
    // The start values tell one pickup from two: a shield of 22 would stop at 27 after one, and
    // after two reaches 32, held at 30. Weapon goes from 4 to 6 and rocket from 2 to 4, each
    // exactly to its top.
    const Case cases[] = {
        {kKinds[0], 22, 30, [](const Player &p) { return p.shield; }, [](Player &p, int v) { p.shield = v; }},
        {kKinds[1], 4, 6, [](const Player &) { return PowerUps2_GetWeaponLevel(); },
         [](Player &, int v) { PowerUps2_SetWeaponLevel(v); }},
        {kKinds[2], 2, 4, [](const Player &) { return PowerUps4_GetRocketLevel(); },
         [](Player &, int v) { PowerUps4_SetRocketLevel(v); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.name);
        ResetAll();
        c.set(ship, c.before);
        Drop(c.kind, 400, 500);
        Drop(c.kind, 410, 510);
        // Weapon and rocket share a sound, so whatever an earlier case started is ended and its
        // events are cleared before the plays of this case are counted.
        fake::FinishAllSounds();
        fake::ClearSoundEvents();
        c.kind.collect(&ship);
        EXPECT_EQ(c.level(ship), c.after);
        EXPECT_TRUE(Drawn(c.kind).empty());
        EXPECT_EQ(probe::PlaysOf(SoundOf(c.kind)), 1);
    }
}

TEST_F(PowerUps, PickupAtTheTopIsStillConsumedAndHeard) {
    struct Case {
        const Kind &kind;
        void (*top)(Player &);
        bool (*unchanged)(const Player &);
    };
    const Case cases[] = {
        {kKinds[0], [](Player &p) { p.shield = 30; }, [](const Player &p) { return p.shield == 30; }},
        {kKinds[1], [](Player &) { PowerUps2_SetWeaponLevel(6); },
         [](const Player &) { return PowerUps2_GetWeaponLevel() == 6; }},
        {kKinds[2], [](Player &) { PowerUps4_SetRocketLevel(4); },
         [](const Player &) { return PowerUps4_GetRocketLevel() == 4; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.name);
        ResetAll();
        Drop(c.kind, 400, 500);  // falling before the top was reached
        // The level is raised only after the drop, because at weapon level 6 the spawn would
        // refuse and leave nothing to collect.
        c.top(ship);
        fake::FinishAllSounds();
        fake::ClearSoundEvents();
        c.kind.collect(&ship);
        EXPECT_TRUE(c.unchanged(ship));
        EXPECT_TRUE(Drawn(c.kind).empty());
        EXPECT_EQ(probe::PlaysOf(SoundOf(c.kind)), 1);
    }
}

TEST_F(PowerUps, ShieldPickupAddsFiveUpToThirty) {
    const Kind &shield = kKinds[0];
    // A plain gain, a gain cut short (27 + 5 = 32, held at 30) and one that lands exactly on the
    // limit.
    const std::pair<int, int> cases[] = {{20, 25}, {27, 30}, {25, 30}};
    for (auto [before, after] : cases) {
        SCOPED_TRACE(before);
        ResetAll();
        ship.shield = before;
        Drop(shield, 400, 500);
        shield.collect(&ship);
        EXPECT_EQ(ship.shield, after);
    }
}

TEST_F(PowerUps, PickupPulsesAndCarriesItsLabel) {
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ResetAll();
        // The second random value is the phase in tenths of a radian. A phase other than 0 is
        // needed to see the pulse, as sin(0) would leave the radius at 14.
        fake::QueueRandom({0, 37});  // start phase 3.7
        kind.spawn(100.8f, 200.6f);
        kind.update(0.0f);
        fake::ClearDraws();
        kind.draw();
        const auto circles = fake::DrawsOf("DrawCircleSector");
        ASSERT_EQ(circles.size(), 3u);
        // With phase 3.7 the sine is about -0.53, so r is about 13.2 and the three circles have
        // radii of about 16.2, 13.2 and 10.2.
        const float r = 14.0f + 1.5f * std::sin(3.7f);
        EXPECT_EQ(circles[0].args[0], 100.0f);
        EXPECT_EQ(circles[0].args[1], 200.0f);
        EXPECT_NEAR(circles[0].args[2], r + 3.0f, 1e-4f);
        EXPECT_NEAR(circles[1].args[2], r, 1e-4f);
        EXPECT_NEAR(circles[2].args[2], r - 3.0f, 1e-4f);
        EXPECT_TRUE(SameColor(circles[0].color, kind.outer));
        EXPECT_TRUE(SameColor(circles[1].color, kind.middle));
        EXPECT_TRUE(SameColor(circles[2].color, kind.inner));
        const auto texts = fake::DrawsOf("DrawText");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, kind.label);
        // The width is halved as an integer before the cast, so an odd width rounds down: 25 would
        // give 12.
        const float half = static_cast<float>(fake::MeasuredWidth(kind.label, 15) / 2);
        EXPECT_EQ(texts[0].args, (std::vector<float>{100.0f - half, 192.0f, 15.0f}));
        EXPECT_TRUE(SameColor(texts[0].color, WHITE));

        // The pulse: 4 rad/s.
        kind.update(0.5f);
        fake::ClearDraws();
        kind.draw();
        // Half a second at 4 rad/s adds 2 to the phase, so 3.7 becomes 5.7.
        EXPECT_NEAR(fake::DrawsOf("DrawCircleSector")[1].args[2], 14.0f + 1.5f * std::sin(5.7f), 1e-3f);
    }
}

TEST_F(PowerUps, ResetEmptiesEveryPoolAndResetsTheLevels) {
    for (const Kind &kind : kKinds) Drop(kind, 100, 100);
    PowerUps2_SetWeaponLevel(5);
    PowerUps4_SetRocketLevel(3);
    PowerUps4_FireRockets(400, 400);
    ResetAll();
    for (const Kind &kind : kKinds) EXPECT_TRUE(Drawn(kind).empty()) << kind.name;
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 1);
    EXPECT_EQ(PowerUps4_GetRocketLevel(), 0);
    // A rocket left over from the volley fired at this point would be hit here, so 0 shows that
    // rockets in flight are cleared as well.
    EXPECT_EQ(PowerUps4_CheckRocketCollision(400, 400, 50), 0);
}

// ---- Weapon level ------------------------------------------------------------------

TEST_F(PowerUps, NoWeaponPickupDropsAtLevelSixAndNoRandomValueIsDrawn) {
    PowerUps2_SetWeaponLevel(6);
    // Forgets the earlier random calls, so an empty list afterwards shows that the level is
    // checked before the roll.
    fake::ClearRandomCalls();
    PowerUps2_SpawnWeapon(100, 100);
    EXPECT_TRUE(fake::RandomCalls().empty());
    EXPECT_TRUE(Drawn(kKinds[1]).empty());
}

TEST_F(PowerUps, LevelSettersClampToTheirRanges) {
    // Each list holds values beyond both ends, both limits themselves and one value between them.
    const std::pair<int, int> weapon[] = {{7, 6}, {0, 1}, {-5, 1}, {3, 3}, {6, 6}, {1, 1}};
    for (auto [in, out] : weapon) {
        PowerUps2_SetWeaponLevel(in);
        EXPECT_EQ(PowerUps2_GetWeaponLevel(), out) << "weapon " << in;
    }
    const std::pair<int, int> rocket[] = {{5, 4}, {-1, 0}, {2, 2}, {4, 4}, {0, 0}};
    for (auto [in, out] : rocket) {
        PowerUps4_SetRocketLevel(in);
        EXPECT_EQ(PowerUps4_GetRocketLevel(), out) << "rocket " << in;
    }
}

// ---- Side rockets ------------------------------------------------------------------

class Rockets : public PowerUps {
protected:
    struct Seen {
        float x, y;
        // -1 flies left and +1 flies right.
        int direction;
    };
    // Every rocket in flight, in slot order: its centre spark and nose side.
    static std::vector<Seen> InFlight() {
        fake::ClearDraws();
        PowerUps4_Draw();
        std::vector<Seen> seen;
        const auto circles = fake::DrawsOf("DrawCircleSector");
        // Each rocket draws its nose circle of radius 0.3 directly before its centre circle of
        // radius 0.5, so neighbouring circles are tested as a pair. Pickup circles are far larger,
        // at least 9.5, and never match. Writing i + 1 < size also keeps an empty list from
        // wrapping around.
        for (size_t i = 0; i + 1 < circles.size(); i++) {
            if (circles[i].args[2] != 0.3f || circles[i + 1].args[2] != 0.5f) continue;
            const float x = circles[i + 1].args[0];
            // The nose lies 13 px ahead of the centre, so a nose to the right of it means a rocket
            // flying right.
            seen.push_back({x, circles[i + 1].args[1], circles[i].args[0] > x ? +1 : -1});
        }
        return seen;
    }
};

TEST_F(Rockets, LevelZeroLaunchesNoRockets) {
    PowerUps4_FireRockets(400, 500);
    EXPECT_TRUE(InFlight().empty());
}

TEST_F(Rockets, PairsAreStacked12PixelsApartAroundTheVolley) {
    // Row i of level n sits at 500 + 12 · (i - (n - 1) / 2). At level 4 the top row is 500 - 18 =
    // 482.
    const std::vector<std::vector<float>> heights{{500}, {494, 506}, {488, 500, 512}, {482, 494, 506, 518}};
    for (int level = 1; level <= 4; level++) {
        SCOPED_TRACE(level);
        PowerUps4_Reset();
        PowerUps4_SetRocketLevel(level);
        PowerUps4_FireRockets(400, 500);
        const auto seen = InFlight();
        ASSERT_EQ(seen.size(), 2u * level);
        for (int i = 0; i < level; i++) {
            // Each pair fills two slots, the left-flying rocket first, so even entries fly left
            // and odd ones right.
            EXPECT_EQ(seen[2 * i].y, heights[level - 1][i]);
            EXPECT_EQ(seen[2 * i].direction, -1);
            EXPECT_EQ(seen[2 * i + 1].y, heights[level - 1][i]);
            EXPECT_EQ(seen[2 * i + 1].direction, +1);
            EXPECT_EQ(seen[2 * i].x, 400.0f);
        }
    }
}

TEST_F(Rockets, RocketsFlyAt420AndLeave40PixelsBeyondTheFieldWhateverTheWindow) {
    fake::SetScreenSize(1920, 1080);
    PowerUps4_SetRocketLevel(1);
    PowerUps4_FireRockets(400, 300);
    // Half a second at 420 px/s is 210 px, which takes the pair from 400 to 190 and 610.
    PowerUps4_Update(0.5f);
    auto seen = InFlight();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0].x, 190.0f);
    EXPECT_FLOAT_EQ(seen[1].x, 610.0f);

    // 400 + 420 * 1.05 = 841: beyond the 800-px field plus 40, though the
    // window is 1920 wide; the left one at -41 likewise.
    PowerUps4_Update(0.55f);
    EXPECT_TRUE(InFlight().empty());
    EXPECT_EQ(PowerUps4_CheckRocketCollision(841, 300, 30), 0);
}

TEST_F(Rockets, RocketAtTheMarginStaysAndBeyondIsGone) {
    PowerUps4_SetRocketLevel(1);
    // 787.5 + 420 · 0.125 is exactly 840, with no rounding in single precision, so the limit
    // itself is tested. The next 0.001 s adds 0.42 px and puts only the right-flying rocket beyond
    // it.
    PowerUps4_FireRockets(787.5f, 300);
    PowerUps4_Update(0.125f);  // 52.5 px: at 735 and at 840 exactly
    ASSERT_EQ(InFlight().size(), 2u);
    PowerUps4_Update(0.001f);
    auto seen = InFlight();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].direction, -1);

    PowerUps4_Reset();
    PowerUps4_SetRocketLevel(1);
    // The mirror case: 12.5 - 52.5 is exactly -40, and the next step takes the left-flying rocket
    // past it.
    PowerUps4_FireRockets(12.5f, 300);
    PowerUps4_Update(0.125f);  // at -40 exactly and at 65
    ASSERT_EQ(InFlight().size(), 2u);
    PowerUps4_Update(0.001f);
    seen = InFlight();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].direction, +1);
}

TEST_F(Rockets, FullPoolOf256LaunchesNothingMore) {
    PowerUps4_SetRocketLevel(4);
    // Each level 4 volley launches 8 rockets, so 32 volleys fill the 256 slots. The heights differ
    // by volley, with the top row of the first at 100 - 18 = 82.
    for (int volley = 0; volley < 32; volley++) PowerUps4_FireRockets(400, static_cast<float>(100 + volley));
    ASSERT_EQ(InFlight().size(), 256u);
    PowerUps4_FireRockets(400, 50);
    const auto seen = InFlight();
    ASSERT_EQ(seen.size(), 256u);
    // The top row of the refused volley would have been at 32.
    for (const Seen &s : seen) EXPECT_NE(s.y, 50.0f - 18.0f);

    // A rocket used up frees its slot for the next volley.
    ASSERT_EQ(PowerUps4_CheckRocketCollision(400, 82, 1), 4);
    PowerUps4_FireRockets(400, 50);
    // One slot was free, so only the first rocket of the new volley fits, and it takes slot 0 at
    // height 50 - 18 = 32.
    EXPECT_EQ(InFlight()[0].y, 32.0f);
}

TEST_F(Rockets, HitNeedsToBeStrictlyCloserThanRadiusPlus8) {
    PowerUps4_SetRocketLevel(1);
    PowerUps4_FireRockets(100, 200);
    PowerUps4_Update(0.0f);
    // 3-4-5: (115, 220) is exactly 25 from (100, 200).
    EXPECT_EQ(PowerUps4_CheckRocketCollision(115, 220, 17), 0);
    EXPECT_EQ(InFlight().size(), 2u);
    // Here the distance is about 24.92, just under 17 + 8 = 25, and the hit returns 4.
    EXPECT_EQ(PowerUps4_CheckRocketCollision(115, 219.9f, 17), 4);
}

TEST_F(Rockets, OneRocketPerCallTheLowestSlotFirst) {
    PowerUps4_SetRocketLevel(1);
    PowerUps4_FireRockets(100, 200);  // slot 0 flies left, slot 1 right
    // Both rockets are still at the launch point and in range, yet one call uses up only one. The
    // third call finds none left and returns 0.
    EXPECT_EQ(PowerUps4_CheckRocketCollision(100, 200, 10), 4);
    auto seen = InFlight();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].direction, +1);
    EXPECT_EQ(PowerUps4_CheckRocketCollision(100, 200, 10), 4);
    EXPECT_EQ(PowerUps4_CheckRocketCollision(100, 200, 10), 0);
}

TEST_F(Rockets, EveryRocketPickupSpawnWhileASlotIsFree) {
    // No random values are queued because any roll from 0 to 99 drops a rocket pickup. Twenty of
    // them just fill the pool.
    for (int i = 0; i < 20; i++) PowerUps4_SpawnRocket(static_cast<float>(i), 100);
    EXPECT_EQ(Drawn(kKinds[2]).size(), 20u);
}

TEST_F(Rockets, RocketIsDrawnWithFlamesBehindAndNoseAhead) {
    PowerUps4_SetRocketLevel(1);
    PowerUps4_FireRockets(200.7f, 300.4f);
    fake::ClearDraws();
    PowerUps4_Draw();
    const auto &draws = fake::Draws();
    // Two rockets of five draws each: two flames, the body, the nose and the centre.
    ASSERT_EQ(draws.size(), 10u);
    // The left-flying rocket (d = -1): flames to its right.
    EXPECT_EQ(draws[0].fn, "DrawLineEx");
    EXPECT_EQ(draws[0].args, (std::vector<float>{200.7f + 18, 300.4f, 200.7f + 32, 300.4f, 1}));
    EXPECT_TRUE(SameColor(draws[0].color, RED));
    EXPECT_EQ(draws[1].args, (std::vector<float>{200.7f + 18, 300.4f, 200.7f + 28, 300.4f, 2}));
    EXPECT_TRUE(SameColor(draws[1].color, YELLOW));
    EXPECT_EQ(draws[2].args, (std::vector<float>{200.7f + 12, 300.4f, 200.7f - 12, 300.4f, 0.5f}));
    EXPECT_TRUE(SameColor(draws[2].color, DARKGRAY));
    EXPECT_EQ(draws[3].fn, "DrawCircleSector");
    // Lines keep the fractions of the position but circles are cut to whole pixels: 200.7 - 13 =
    // 187.7 is drawn at 187.
    EXPECT_EQ(draws[3].args, (std::vector<float>{187, 300, 0.3f, 0, 360, 0}));
    EXPECT_TRUE(SameColor(draws[3].color, RED));
    EXPECT_EQ(draws[4].args, (std::vector<float>{200, 300, 0.5f, 0, 360, 0}));
    EXPECT_TRUE(SameColor(draws[4].color, WHITE));
    // The second rocket starts at draw 5, so its nose is draw 8, at 200.7 + 13 = 213.7 cut to 213.
    EXPECT_EQ(draws[8].args, (std::vector<float>{213, 300, 0.3f, 0, 360, 0}));  // right-flying nose
}

}  // namespace
