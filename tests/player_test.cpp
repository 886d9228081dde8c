// The player's ship: hits and their cooldown, shield recharge, the low-shield
// warning, losing weapon or rocket stages, destruction, movement and drawing.
#include <gtest/gtest.h>

#include <vector>

#include "audio/Sounds.h"
#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "ship/effects.h"
#include "ship/player.h"
#include "sound_probe.h"

namespace {

// Runs the real player, sound, effect and pick-up modules on the fake raylib. Tests change the
// ship directly or through Player_Update and Player_TakeDamage, then read the outcome from the
// ship's fields and from the logs of sounds, random calls and draws.
class PlayerShip : public ::testing::Test {
protected:
    // The fake is reset first, since the later calls load into it and log to it. The sound ids can
    // be looked up only once the sounds are loaded, and finding the first two plays them; the
    // probe clears the event log again, so play counts start at zero. Clearing the random calls
    // last keeps set-up draws out of LossRolls.
    void SetUp() override {
        fake::Reset();
        Sounds_Init();
        Effects_Init();
        PowerUps2_Reset();
        PowerUps4_Reset();
        Player_Init(&ship);
        shieldDamageSound = probe::SoundIdOf(Sounds_PlayShieldDamage);
        explosionSound = probe::SoundIdOf(Sounds_PlayPlayerExplosion);
        attentionSound = probe::LastLoadedFrom("sounds/Attention.wav");
        weaponDestroyedSound = probe::LastLoadedFrom("sounds/WeaponDestroyed.wav");
        fake::ClearRandomCalls();
    }
    void TearDown() override {
        Player_Unload();
        Sounds_Unload();
    }

    // Frames of play at 30 FPS for `seconds`.
    void Fly(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one: 3.2 s gives 96 frames.
        const int frames = static_cast<int>(seconds * 30.0f + 0.5f);
        for (int i = 0; i < frames; i++) Player_Update(&ship, 1.0f / 30.0f);
    }
    // A hit that lands: the cooldown of the one before has run out.
    void Hit(int damage) {
        // Clearing the cooldown by hand avoids a Player_Update between hits, which would also
        // recharge the shield and could arm the low-shield warning again.
        ship.hitCooldown = 0.0f;
        Player_TakeDamage(&ship, damage);
    }
    // Number of loss rolls (GetRandomValue(0, 99)) made so far.
    static int LossRolls() {
        // Rolls are recognised by their range, so a random call with other limits does not count.
        int n = 0;
        for (const auto &call : fake::RandomCalls())
            if (call.min == 0 && call.max == 99) n++;
        return n;
    }

    Player ship{};
    // -1 is the probe's value for "no sound", for which PlaysOf returns 0.
    int shieldDamageSound = -1, explosionSound = -1, attentionSound = -1, weaponDestroyedSound = -1;
};

// ---- Start values --------------------------------------------------------------

TEST_F(PlayerShip, InitPlacesAnIntactShipWithFullShield) {
    // The fields start with values that differ from the expected ones, so Init has to set them
    // itself.
    ship = Player{1, 2, 3, 4, 5, true};
    Player_Init(&ship);
    EXPECT_EQ(ship.x, 400.0f);
    EXPECT_EQ(ship.y, 500.0f);
    EXPECT_EQ(ship.speed, 300.0f);
    EXPECT_EQ(ship.shield, 30);
    EXPECT_EQ(ship.hitCooldown, 0.0f);
    EXPECT_FALSE(ship.destroyed);
}

TEST_F(PlayerShip, InitAgainReleasesTheImageItLoadedBefore) {
    // SetUp has already loaded one ship image, so this count includes it. Two more Inits must
    // leave the count unchanged, and the two unloads together must lower it by exactly one.
    const int textures = fake::LoadedTextures();
    Player_Init(&ship);
    Player_Init(&ship);
    EXPECT_EQ(fake::LoadedTextures(), textures);
    Player_Unload();
    Player_Unload();  // a second release must not touch anything
    EXPECT_EQ(fake::LoadedTextures(), textures - 1);
}

// ---- Hits ----------------------------------------------------------------------

TEST_F(PlayerShip, SecondHitWithinTheCooldownIsIgnoredEntirely) {
    Player_TakeDamage(&ship, 2);
    EXPECT_EQ(ship.shield, 28);
    EXPECT_FLOAT_EQ(ship.hitCooldown, 0.08f);

    // 0.03 s of the cooldown is left after this update.
    Player_Update(&ship, 0.05f);
    Player_TakeDamage(&ship, 4);  // still inside the 0.08 s
    EXPECT_EQ(ship.shield, 28);
    EXPECT_EQ(probe::PlaysOf(shieldDamageSound), 1);

    Player_Update(&ship, 0.05f);  // 0.10 s after the first hit
    Player_TakeDamage(&ship, 3);
    EXPECT_EQ(ship.shield, 25);
    EXPECT_EQ(probe::PlaysOf(shieldDamageSound), 2);
    // The ignored hit was not counted: this is only the second counted hit.
    EXPECT_EQ(LossRolls(), 1);
}

// A shield point takes 3.33 s, or 100 frames. The first check comes after 96 frames and the second
// after 102, one on each side of that limit.
TEST_F(PlayerShip, FirstShieldPointReturnsAbout3point33SecondsAfterAHit) {
    Player_TakeDamage(&ship, 2);
    Fly(3.2f);
    EXPECT_EQ(ship.shield, 28);
    Fly(0.2f);
    EXPECT_EQ(ship.shield, 29);
}

// Each hit throws away the recharge progress made so far. Five hits of 2 take the shield from 30
// to 20; if progress were kept, the 15 s flown would have returned 4 points.
TEST_F(PlayerShip, HitsFasterThanEvery3point33SecondsStopTheRecharge) {
    for (int i = 0; i < 5; i++) {
        Hit(2);
        Fly(3.0f);
    }
    EXPECT_EQ(ship.shield, 20);
}

TEST_F(PlayerShip, ShieldRechargesToThirtyAndNoFurther) {
    Hit(2);
    // 28 plus 30 points would be 58, so the cap has to hold within a single long update as well as
    // over many short ones.
    Player_Update(&ship, 100.0f);  // 30 points' worth in one frame
    EXPECT_EQ(ship.shield, 30);
    Fly(20.0f);
    EXPECT_EQ(ship.shield, 30);
}

TEST_F(PlayerShip, LowShieldWarningSoundsOnceUntilTheShieldWasAboveElevenAgain) {
    ship.shield = 14;
    Hit(2);  // 12: not yet low
    EXPECT_EQ(probe::PlaysOf(attentionSound), 0);
    Hit(1);  // 11: low
    EXPECT_EQ(probe::PlaysOf(attentionSound), 1);
    Hit(2);  // 9: stays silent
    EXPECT_EQ(probe::PlaysOf(attentionSound), 1);

    // 14 s at one point per 3.33 s is 4.2 points, so 9 becomes 13. Being above 11 during an update
    // is what arms the warning again; the next hit then brings the shield back to 11 and sounds
    // it.
    Player_Update(&ship, 14.0f);  // recharges 4 points to 13
    ASSERT_EQ(ship.shield, 13);
    Hit(2);  // 11 again: armed again by the update above 11
    EXPECT_EQ(probe::PlaysOf(attentionSound), 2);
}

// The warning is armed in Player_Update and not when a hit lands. The shield goes from 12 to 10
// with a warning, is set to 17, then drops to 11. That is low again, but no update has seen the
// higher value, so it stays silent.
TEST_F(PlayerShip, ShieldRaisedAboveElevenWithoutAnUpdateDoesNotReArmTheWarning) {
    ship.shield = 12;
    Hit(2);
    ASSERT_EQ(probe::PlaysOf(attentionSound), 1);
    ship.shield = 17;  // as a shield power-up does between two updates
    Hit(6);
    EXPECT_EQ(probe::PlaysOf(attentionSound), 1);
}

TEST_F(PlayerShip, FirstNonFatalHitNeverRollsAndTheSecondDoes) {
    // The queued 0 stays unused through the first hit, because that hit makes no roll. The second
    // hit takes it and loses a stage, and the third starts a new pair without rolling.
    fake::QueueRandom({0});  // a loss on the first roll made
    PowerUps2_SetWeaponLevel(4);
    Hit(2);
    EXPECT_EQ(LossRolls(), 0);
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 4);
    Hit(2);
    EXPECT_EQ(LossRolls(), 1);
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 3);
    Hit(2);
    EXPECT_EQ(LossRolls(), 1);
}

// Without the restart, the hit after Init would be the second of a pair and would roll.
TEST_F(PlayerShip, PairCounterStartsAgainAtEveryInit) {
    Hit(2);
    Player_Init(&ship);
    Hit(2);
    EXPECT_EQ(LossRolls(), 0);
}

struct LossCase {
    const char *name;
    int weapon, rockets;
    // The length is also the expected number of random calls, so a case with a single value proves
    // that no choice roll was made.
    std::vector<int> rolls;  // the loss roll, then the choice roll if any
    int weaponAfter, rocketsAfter;
    bool lost;
};

// Of the rolls 0 to 99, 11 still loses a stage and 12 does not, which makes the chance 12 in 100.
// The choice between weapon and rocket is rolled only when both can be lost. Weapon level 1 and
// rocket level 0 are the lowest levels, so the last case rolls but loses nothing.
TEST_F(PlayerShip, LossRollTakesOneStageByTheTable) {
    const LossCase cases[] = {
        {"roll 12 loses nothing", 3, 2, {12}, 3, 2, false},
        {"roll 11 with both: choice 1 takes a rocket", 3, 2, {11, 1}, 3, 1, true},
        {"roll 0 with both: choice 0 takes a weapon stage", 3, 2, {0, 0}, 2, 2, true},
        {"weapon only: a weapon stage", 2, 0, {5}, 1, 0, true},
        {"rockets only: a rocket", 1, 4, {5}, 1, 3, true},
        {"weapon 1, no rockets: nothing to lose", 1, 0, {5}, 1, 0, false},
    };
    for (const LossCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Init refills the shield and restarts the pair counter, so the first hit of each case is
        // again the one that does not roll.
        Player_Init(&ship);
        // Looked up again after Init, so the id belongs to the most recently loaded copy of the
        // sound.
        weaponDestroyedSound = probe::LastLoadedFrom("sounds/WeaponDestroyed.wav");
        PowerUps2_SetWeaponLevel(c.weapon);
        PowerUps4_SetRocketLevel(c.rockets);
        Hit(2);
        // The first hit only completes the set-up. Clearing the logs here leaves the calls and
        // sounds of the second hit to be counted.
        fake::ClearRandomCalls();
        fake::ClearSoundEvents();
        fake::QueueRandom(c.rolls);
        Hit(2);
        EXPECT_EQ(fake::RandomCalls().size(), c.rolls.size());
        EXPECT_EQ(PowerUps2_GetWeaponLevel(), c.weaponAfter);
        EXPECT_EQ(PowerUps4_GetRocketLevel(), c.rocketsAfter);
        EXPECT_EQ(probe::PlaysOf(weaponDestroyedSound), c.lost ? 1 : 0);
        EXPECT_EQ(probe::PlaysOf(shieldDamageSound), 1);
    }
}

TEST_F(PlayerShip, StageLossSoundsBeforeTheHitSound) {
    PowerUps2_SetWeaponLevel(2);
    Hit(2);
    fake::ClearSoundEvents();
    // A roll of 0 is below 12, so the second hit takes a weapon stage and both sounds are played.
    fake::QueueRandom({0});
    Hit(2);
    const std::vector<std::string> expected{"play:" + std::to_string(weaponDestroyedSound),
                                            "play:" + std::to_string(shieldDamageSound)};
    EXPECT_EQ(fake::SoundEvents(), expected);
}

TEST_F(PlayerShip, EmptyShieldDestroysTheShipWithExplosionAndSound) {
    ship.shield = 4;
    // A position away from the start values shows that the explosion is placed where the ship is.
    ship.x = 321.0f;
    ship.y = 456.0f;
    Player_TakeDamage(&ship, 4);
    EXPECT_TRUE(ship.destroyed);
    EXPECT_EQ(ship.shield, 0);
    EXPECT_EQ(probe::PlaysOf(explosionSound), 1);
    // The fatal hit plays the explosion in place of the ordinary hit sound.
    EXPECT_EQ(probe::PlaysOf(shieldDamageSound), 0);
    EXPECT_EQ(LossRolls(), 0);

    Effects_Draw();
    const auto fireballs = fake::DrawsOf("DrawCircleSector");
    ASSERT_FALSE(fireballs.empty());
    EXPECT_EQ(fireballs[0].args[0], 321.0f);
    EXPECT_EQ(fireballs[0].args[1], 456.0f);
}

TEST_F(PlayerShip, OverkillLeavesShieldAtZero) {
    ship.shield = 2;
    // 2 minus 4 would be -2; the shield is held at 0, so code that reads it never sees a negative
    // value here.
    Player_TakeDamage(&ship, 4);
    EXPECT_TRUE(ship.destroyed);
    EXPECT_EQ(ship.shield, 0);
}

TEST_F(PlayerShip, DestroyedShipTakesNoHitsAndDoesNotMove) {
    ship.shield = 2;
    Player_TakeDamage(&ship, 2);
    fake::ClearSoundEvents();
    Player_TakeDamage(&ship, 2);
    // Hit clears the cooldown first, so this hit is refused because the ship is destroyed. The
    // call before it could also have been refused by the cooldown.
    Hit(3);
    EXPECT_EQ(ship.shield, 0);
    EXPECT_TRUE(fake::SoundEvents().empty());

    fake::HoldKey(KEY_LEFT);
    // A ship still in play would move 300 px to the left in this second, as far as its bound
    // allows.
    Fly(1.0f);
    EXPECT_EQ(ship.x, 400.0f);
    EXPECT_EQ(ship.shield, 0);  // no recharge either
}

// ---- Movement ------------------------------------------------------------------

struct MoveCase {
    const char *name;
    std::vector<int> keys;
    std::vector<int> buttons;
    bool gamepad;
    // At 300 px per second a step is 30 px. A diagonal moves the full 30 px on both axes.
    float dx, dy;  // px after 0.1 s
};

TEST_F(PlayerShip, ControlsMoveTheFullStepOnEachAxis) {
    const MoveCase cases[] = {
        {"left", {KEY_LEFT}, {}, false, -30, 0},
        {"down", {KEY_DOWN}, {}, false, 0, 30},
        {"left and right cancel", {KEY_LEFT, KEY_RIGHT}, {}, false, 0, 0},
        {"up and down cancel", {KEY_UP, KEY_DOWN}, {}, false, 0, 0},
        {"up and right: no normalisation", {KEY_UP, KEY_RIGHT}, {}, false, 30, -30},
        {"gamepad left face right and up", {}, {GAMEPAD_BUTTON_LEFT_FACE_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_UP}, true, 30, -30},
        {"gamepad left face down", {}, {GAMEPAD_BUTTON_LEFT_FACE_DOWN}, true, 0, 30},
        {"buttons of an absent gamepad", {}, {GAMEPAD_BUTTON_LEFT_FACE_LEFT}, false, 0, 0},
        {"key and button of one direction move once", {KEY_LEFT}, {GAMEPAD_BUTTON_LEFT_FACE_LEFT}, true, -30, 0},
    };
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(c.name);
        Player_Init(&ship);
        // Held keys and buttons stay set in the fake from one case to the next, so they are
        // released before the new ones are applied.
        fake::ReleaseAllKeys();
        for (int b : {GAMEPAD_BUTTON_LEFT_FACE_LEFT, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_UP,
                      GAMEPAD_BUTTON_LEFT_FACE_DOWN})
            fake::ReleaseButton(b);
        fake::SetGamepadAvailable(c.gamepad);
        for (int k : c.keys) fake::HoldKey(k);
        for (int b : c.buttons) fake::HoldButton(b);
        Player_Update(&ship, 0.1f);
        EXPECT_NEAR(ship.x, 400.0f + c.dx, 1e-3f);
        EXPECT_NEAR(ship.y, 500.0f + c.dy, 1e-3f);
    }
}

TEST_F(PlayerShip, ShipStopsAtItsBounds) {
    struct Bound {
        int key;
        float x, y;
    };
    const Bound bounds[] = {{KEY_LEFT, 25, 500}, {KEY_RIGHT, 775, 500}, {KEY_UP, 400, 60}, {KEY_DOWN, 400, 555}};
    for (const Bound &b : bounds) {
        SCOPED_TRACE(b.key);
        Player_Init(&ship);
        fake::ReleaseAllKeys();
        fake::HoldKey(b.key);
        // 3 s is enough for 900 px, while the longest way to a bound is 440 px, from y 500 up to
        // 60. The ship therefore reaches each bound, and the exact comparison shows it rests on
        // the limit itself.
        Fly(3.0f);
        EXPECT_EQ(ship.x, b.x);
        EXPECT_EQ(ship.y, b.y);
    }
}

// ---- Drawing -------------------------------------------------------------------

TEST_F(PlayerShip, ImageIsDrawn23LeftAnd35AboveTheCentreTruncated) {
    // 100.9 - 23 is 77.9 and is drawn at 77; 200.5 - 35 is 165.5 and is drawn at 165. Rounding
    // would give 78 and 166.
    ship.x = 100.9f;
    ship.y = 200.5f;
    Player_Draw(&ship);
    const auto draws = fake::DrawsOf("DrawTexture");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NE(draws[0].args[0], 0.0f);  // the ship's texture
    EXPECT_EQ(draws[0].args[1], 77.0f);
    EXPECT_EQ(draws[0].args[2], 165.0f);
    EXPECT_EQ(draws[0].color.a, 255);

    fake::ClearDraws();
    ship.destroyed = true;
    Player_Draw(&ship);
    EXPECT_TRUE(fake::Draws().empty());
}

TEST_F(PlayerShip, ShieldBarShowsOneSegmentPerPointInTheColourOfTheWholeValue) {
    const Color gray{80, 80, 80, 255}, red{230, 41, 55, 255}, orange{255, 161, 0, 255}, sky{102, 191, 255, 255};
    struct BarCase {
        int shield;
        Color filled;
    };
    // The values lie on both sides of each colour change: red up to 10, orange from 11 to 20, sky
    // blue from 21. With 0 no segment is filled, so the colour given there has no effect.
    const BarCase cases[] = {{0, gray}, {1, red}, {10, red}, {11, orange}, {20, orange}, {21, sky}, {30, sky}};
    const int labelWidth = fake::MeasuredWidth("SHIELD", 14);
    // The label is centred in the first 105 px, and the bar starts 8 px after its end.
    const int labelX = (105 - labelWidth) / 2;
    for (const BarCase &c : cases) {
        SCOPED_TRACE(c.shield);
        fake::ClearDraws();
        ship.shield = c.shield;
        Player_DrawShield(&ship);
        const auto texts = fake::DrawsOf("DrawText");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "SHIELD");
        EXPECT_EQ(texts[0].args, (std::vector<float>{float(labelX), 17, 14}));
        const auto segments = fake::DrawsOf("DrawRectangle");
        ASSERT_EQ(segments.size(), 30u);
        for (int i = 0; i < 30; i++) {
            // At shield 11, segments 0 to 10 are all orange, including the first ten, and the
            // other 19 are gray.
            const Color expected = i < c.shield ? c.filled : gray;
            // Segments are 20 px wide and start 23 px apart, which leaves a gap of 3 px.
            EXPECT_EQ(segments[i].args, (std::vector<float>{float(labelX + labelWidth + 8 + 23 * i), 18, 20, 8}));
            EXPECT_EQ(segments[i].color.r, expected.r);
            EXPECT_EQ(segments[i].color.g, expected.g);
            EXPECT_EQ(segments[i].color.b, expected.b);
        }
    }
}

}  // namespace
