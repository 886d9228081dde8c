// The score, the enemy gates, the score events and the five fade machines.
#include <gtest/gtest.h>

#include "enemy_kinds/Enemies.h"
#include "enemy_kinds/Enemies2.h"
#include "enemy_kinds/Enemies3.h"
#include "enemy_kinds/Enemies4.h"
#include "fake_raylib/fake_raylib.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/Szene01_Progression_02.h"
#include "scene/Szene01_Progression_03.h"
#include "scene/Szene01_Progression_04.h"
#include "scene/Szene01_Progression_05.h"

namespace {

// Fixture for the scene's score and fade state, which lives in globals and free functions and so
// outlasts a single test. A test sets a starting score, moves the stored score by hand and steps
// the fade machines with a chosen frame time.
class Progression : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        // With the points of the four kinds cleared, a later Progression_Update works the score
        // out as the start score alone. Many tests below use that to force the score back.
        Enemies_ResetScore();
        Enemies2_ResetScore();
        Enemies3_ResetScore();
        Enemies4_ResetScore();
        Progression_Init();
    }

    // The score climbs to `score` during play: the machines see it from their next step.
    static void ScoreReaches(int score) { Scene01_Progression_CurrentScore = score; }

    // `steps` steps of all three machines at the given frame time, as Progression_Update runs them.
    static void StepMachines(int steps, float dt) {
        fake::SetFrameTime(dt);
        for (int i = 0; i < steps; i++) {
            Szene01_Progression_Background_Update();
            Szene01_Progression_Soundtrack_Update();
            Szene01_Progression_Stars_Update();
        }
    }
};

// ---- Score and events ----------------------------------------------------------

TEST_F(Progression, InitLeavesScoreZeroStarsAtFactorOneAndEveryOpacityZero) {
    EXPECT_EQ(Progression_GetScore(), 0);
    EXPECT_EQ(Progression_GetStartScore(), 0);
    EXPECT_TRUE(Progression_AreStarsActive());
    EXPECT_FLOAT_EQ(Progression_GetStarsSpeedMultiplier(), 1.0f);
    EXPECT_EQ(Progression_GetSpaceshipRuinsAOpacity(), 0.0f);
    EXPECT_EQ(Progression_GetSpaceshipRuinsBOpacity(), 0.0f);
    EXPECT_EQ(Progression_GetSteelPlatesOpacity(), 0.0f);
    EXPECT_EQ(Progression_GetSoundtrackOpacity(), 0.0f);
    EXPECT_FALSE(Progression_AreSpaceshipRuinsAActive());
    EXPECT_FALSE(Progression_AreSteelPlatesActive());
    EXPECT_FALSE(Progression_IsSoundtrackActive());
    // Init leaves this flag off although score 0 turns it on once a start score is set, as the
    // event table below shows. The flags come from starting a round, not from Init.
    EXPECT_FALSE(Progression_IsPlanet02Active());
}

TEST_F(Progression, NegativeStartScoreCountsAsZero) {
    Progression_SetStartScore(-5);
    EXPECT_EQ(Progression_GetScore(), 0);
    EXPECT_EQ(Progression_GetStartScore(), 0);
    EXPECT_TRUE(Progression_IsEnemy1Active());
}

TEST_F(Progression, UpdateFallsBackToTheStartScoreWhenTheKindsHaveNoPoints) {
    Progression_SetStartScore(40000);
    ScoreReaches(52300);  // points earned in the round
    Progression_Update();
    EXPECT_EQ(Progression_GetScore(), 40000);
    EXPECT_EQ(Progression_GetStartScore(), 40000);
}

TEST_F(Progression, ScoreEventsFollowTheStartScoreBothWays) {
    // The expected flags switch at 26,000 for the images and at 63,000 for the galaxy; planet02 is
    // on at every score listed. The rows sit on both sides of each threshold.
    struct Case { int score; bool images, planet02, galaxy; };
    const Case cases[] = {
        {0, false, true, false},
        {25999, false, true, false},
        {26000, true, true, false},
        {62999, true, true, false},
        {63000, true, true, true},
        {25999, false, true, false},  // a lower start after a higher one clears the flags again
    };
    for (const Case &c : cases) {
        Progression_SetStartScore(c.score);
        EXPECT_EQ(Progression_AreBackgroundImagesActive(), c.images) << c.score;
        EXPECT_EQ(Progression_IsPlanet02Active(), c.planet02) << c.score;
        EXPECT_EQ(Progression_IsGalaxy01Active(), c.galaxy) << c.score;
    }
}

// ---- Enemy gates ---------------------------------------------------------------

TEST_F(Progression, GatesOpenAndCloseAtTheirInclusiveBounds) {
    // Rows come in pairs around each bound, the last score on one side and the first on the other.
    // Kind 1 has a gap: open up to 2,999, closed from 3,000 to 5,999, open again from 6,000 to
    // 134,999. Kind 3 runs from 40,000 to 141,999 and kind 4 from 76,000 to 149,999.
    struct Case { int score; bool kind1, kind2, kind3, kind4; };
    const Case cases[] = {
        {0, true, true, false, false},
        {2999, true, true, false, false},
        {3000, false, true, false, false},
        {5999, false, true, false, false},
        {6000, true, true, false, false},
        {39999, true, true, false, false},
        {40000, true, true, true, false},
        {75999, true, true, true, false},
        {76000, true, true, true, true},
        {134999, true, true, true, true},
        {135000, false, true, true, true},
        {141999, false, true, true, true},
        {142000, false, true, false, true},
        {147999, false, true, false, true},
        {148000, false, false, false, true},
        {149999, false, false, false, true},
        {150000, false, false, false, false},
        {999999, false, false, false, false},
    };
    for (const Case &c : cases) {
        Progression_SetStartScore(c.score);
        EXPECT_EQ(Progression_IsEnemy1Active(), c.kind1) << c.score;
        EXPECT_EQ(Progression_IsEnemy2Active(), c.kind2) << c.score;
        EXPECT_EQ(Progression_IsEnemy3Active(), c.kind3) << c.score;
        EXPECT_EQ(Progression_AreEnemies4Active(), c.kind4) << c.score;
        // Two functions report the gate of kind 4, and they have to agree at every bound.
        EXPECT_EQ(Progression_IsEnemy4Active(), c.kind4) << c.score;
    }
}

TEST_F(Progression, NegativeScoreOpensNoGateAndStopsTheStars) {
    // Written straight to the stored score because Progression_SetStartScore turns a negative
    // value into 0, so a negative score could not be reached through it.
    Scene01_Progression_CurrentScore = -1;
    EXPECT_FALSE(Progression_IsEnemy1Active());
    EXPECT_FALSE(Progression_IsEnemy2Active());
    EXPECT_FALSE(Progression_AreStarsActive());
}

TEST_F(Progression, GatesReadTheStoredScoreNotTheSum) {
    Progression_SetStartScore(2999);
    ScoreReaches(3000);  // as if a hit had just been scored, before the next update
    EXPECT_FALSE(Progression_IsEnemy1Active());
    Progression_Update();  // the kinds have no points: back at 2,999
    EXPECT_TRUE(Progression_IsEnemy1Active());
}

// ---- Star speed ----------------------------------------------------------------

TEST_F(Progression, StarFactorIsOneJustBelowTheFirstRange) {
    Progression_SetStartScore(2199);
    // Ten seconds would be enough to finish the 5-second fade that starts at 2,200, so a bound one
    // point too low would show up here.
    StepMachines(10, 1.0f);
    EXPECT_FLOAT_EQ(Progression_GetStarsSpeedMultiplier(), 1.0f);
}

TEST_F(Progression, StarFactorStartsFallingOnlyAfterTheRoundStartAndIsExactlyAFifthAfterFiveSeconds) {
    fake::SetFrameTime(1.0f);
    Progression_SetStartScore(2200);
    EXPECT_FLOAT_EQ(Progression_GetStarsSpeedMultiplier(), 1.0f);
    StepMachines(1, 1.0f);
    // One second of a 5-second fade from 1 to 0.2 takes off 0.8 / 5 = 0.16, which leaves 0.84.
    EXPECT_NEAR(Progression_GetStarsSpeedMultiplier(), 0.84f, 1e-5f);
    StepMachines(4, 1.0f);
    // Compared exactly, not within a tolerance: a finished fade has to land on its target without
    // leftover rounding from the steps.
    EXPECT_EQ(Progression_GetStarsSpeedMultiplier(), 0.2f);
}

TEST_F(Progression, StarFactorRunsThroughTheLevelsSequence) {
    struct Stage { int score; float seconds; float factor; };
    // Each stage: the score reached, then the time until the fade is over.
    const Stage stages[] = {
        {2200, 5.0f, 0.2f},
        {31500, 12.0f, 1.0f},
        {76000, 12.0f, 9.0f},
        {92000, 12.0f, 1.0f},
    };
    Progression_SetStartScore(0);
    // A quarter second is exact in binary, and it divides the durations evenly: 5 s gives 20 steps
    // and 12 s gives 48, so half of either is a whole number of steps.
    const float dt = 0.25f;
    for (const Stage &stage : stages) {
        const float before = Progression_GetStarsSpeedMultiplier();
        ScoreReaches(stage.score);
        StepMachines(1, dt);  // starts the fade, which first moves in the next step
        EXPECT_EQ(Progression_GetStarsSpeedMultiplier(), before) << stage.score;
        StepMachines(static_cast<int>(stage.seconds / dt) / 2, dt);
        // Halfway through its time a linear fade stands at the mean of its ends: 0.6 on the way
        // from 1 to 0.2, and 5 on the way from 1 to 9.
        EXPECT_NEAR(Progression_GetStarsSpeedMultiplier(), (before + stage.factor) / 2.0f, 1e-4f) << stage.score;
        StepMachines(static_cast<int>(stage.seconds / dt) / 2, dt);
        EXPECT_EQ(Progression_GetStarsSpeedMultiplier(), stage.factor) << stage.score;
    }
}

TEST_F(Progression, ScoreOfTheSecondStarStageReachedDuringTheFirstFadeWaitsForIt) {
    fake::SetFrameTime(1.0f);
    Progression_SetStartScore(0);
    ScoreReaches(2200);
    StepMachines(3, 1.0f);  // fade started, two seconds of it run
    ScoreReaches(31500);
    StepMachines(3, 1.0f);  // the fade towards 0.2 goes on to its end; the call that ends it starts the way back
    EXPECT_EQ(Progression_GetStarsSpeedMultiplier(), 0.2f);
    StepMachines(6, 1.0f);
    // The way back takes 12 seconds from 0.2 to 1, so six seconds give 0.2 + 0.8 / 2 = 0.6. The
    // step that ended the first fade adds no movement to the second.
    EXPECT_NEAR(Progression_GetStarsSpeedMultiplier(), 0.6f, 1e-5f);
    StepMachines(6, 1.0f);
    EXPECT_EQ(Progression_GetStarsSpeedMultiplier(), 1.0f);
}

TEST_F(Progression, RoundStartRunsTwoStepsInItsFirstFrame) {
    const float dt = 1.0f / 30.0f;
    fake::SetFrameTime(dt);
    Progression_SetStartScore(80000);  // starts the fade towards 9
    Progression_Update();              // the closing update of the round start steps it
    // The fade covers 8 in 12 seconds, so one step of 1/30 s adds about 0.022. Setting the start
    // score only started the fade; the update after it made the first move.
    EXPECT_NEAR(Progression_GetStarsSpeedMultiplier(), 1.0f + 8.0f * dt / 12.0f, 1e-5f);
    // In play two updates a frame: the 12-s fade is over after 6 s.
    for (int frame = 0; frame < 180; frame++) {
        Progression_Update();
        Progression_Update();
    }
    EXPECT_EQ(Progression_GetStarsSpeedMultiplier(), 9.0f);
}

// ---- Opacity channels ----------------------------------------------------------

TEST_F(Progression, FadeInFromNothingStartsAtOneHundredth) {
    // With no time passing, the update inside Progression_SetStartScore starts the fades but
    // cannot advance them, so the starting opacity itself can be read.
    fake::SetFrameTime(0.0f);
    Progression_SetStartScore(0);
    EXPECT_FLOAT_EQ(Progression_GetSpaceshipRuinsAOpacity(), 0.01f);
    EXPECT_FLOAT_EQ(Progression_GetSpaceshipRuinsBOpacity(), 0.01f);
    EXPECT_FLOAT_EQ(Progression_GetSteelPlatesOpacity(), 0.01f);
}

TEST_F(Progression, FadeStartedByTheScoreAdvancesInTheSameStep) {
    fake::SetFrameTime(1.0f);
    Progression_SetStartScore(0);  // ruins A: 5 s from 0.01
    // Unlike the star factor, an opacity moves in the step that starts its fade. Ruins A gain 0.99
    // / 5 = 0.198 and stand at 0.208; ruins B, with 16 seconds, stand near 0.072.
    EXPECT_NEAR(Progression_GetSpaceshipRuinsAOpacity(), 0.01f + 0.99f / 5.0f, 1e-5f);
    EXPECT_NEAR(Progression_GetSpaceshipRuinsBOpacity(), 0.01f + 0.99f / 16.0f, 1e-5f);
    StepMachines(4, 1.0f);
    EXPECT_EQ(Progression_GetSpaceshipRuinsAOpacity(), 1.0f);
}

TEST_F(Progression, ChannelsFadeOutWhenLeavingTheirLastRangeAndEndInactiveAtZero) {
    // A layer's getters, the last score at which it is still shown, and the length of the fade-out
    // that the next point sets off.
    struct Channel {
        const char *name;
        float (*opacity)();
        bool (*active)();
        int lastScoreIn;
        float fadeOutSeconds;
    };
    const Channel channels[] = {
        {"ruins A", Progression_GetSpaceshipRuinsAOpacity, Progression_AreSpaceshipRuinsAActive, 138999, 12.0f},
        {"ruins B", Progression_GetSpaceshipRuinsBOpacity, Progression_AreSpaceshipRuinsBActive, 137999, 16.0f},
        {"steel plates", Progression_GetSteelPlatesOpacity, Progression_AreSteelPlatesActive, 147999, 12.0f},
    };
    for (const Channel &c : channels) {
        Progression_SetStartScore(c.lastScoreIn);
        // Twenty seconds outlast the longest fade-in, so the fade-out below starts from full
        // opacity.
        StepMachines(20, 1.0f);
        ASSERT_EQ(c.opacity(), 1.0f) << c.name;
        ScoreReaches(c.lastScoreIn + 1);
        StepMachines(1, 1.0f);
        EXPECT_NEAR(c.opacity(), 1.0f - 1.0f / c.fadeOutSeconds, 1e-5f) << c.name;
        EXPECT_TRUE(c.active()) << c.name << " stays active while it fades out";
        // Together with the step above this makes one second less than the full fade. With 12
        // seconds that is 11 steps, leaving 1/12, so the layer must still be active; the next step
        // ends it.
        StepMachines(static_cast<int>(c.fadeOutSeconds) - 2, 1.0f);
        EXPECT_TRUE(c.active()) << c.name;
        EXPECT_GT(c.opacity(), 0.0f) << c.name;
        StepMachines(1, 1.0f);
        EXPECT_FALSE(c.active()) << c.name;
        EXPECT_EQ(c.opacity(), 0.0f) << c.name;
        // Further steps at the same score must not start the layer again or push its opacity below
        // zero.
        StepMachines(5, 1.0f);
        EXPECT_EQ(c.opacity(), 0.0f) << c.name;
    }
}

TEST_F(Progression, RuinsAFadeOutAtFourThousandAndReverseFromWhereTheyStandAtTwentyOneThousand) {
    Progression_SetStartScore(3999);
    StepMachines(5, 1.0f);
    ASSERT_EQ(Progression_GetSpaceshipRuinsAOpacity(), 1.0f);
    ScoreReaches(4000);
    StepMachines(6, 1.0f);  // half of the 12-s fade-out
    EXPECT_NEAR(Progression_GetSpaceshipRuinsAOpacity(), 0.5f, 1e-5f);
    ScoreReaches(21000);
    StepMachines(1, 1.0f);  // a 12-s fade-in from 0.5, already one second on
    // The reversed fade spreads the remaining 0.5 over its full 12 seconds, giving about 0.542
    // after one. It neither jumps to 0.01 nor runs faster for the shorter distance.
    EXPECT_NEAR(Progression_GetSpaceshipRuinsAOpacity(), 0.5f + 0.5f / 12.0f, 1e-5f);
    EXPECT_TRUE(Progression_AreSpaceshipRuinsAActive());
    StepMachines(11, 1.0f);
    EXPECT_EQ(Progression_GetSpaceshipRuinsAOpacity(), 1.0f);
}

TEST_F(Progression, ChannelsAreNotResetByTheRestartAndFollowTheLowerScore) {
    Progression_SetStartScore(0);
    ScoreReaches(45000);  // ruins A in their third range
    StepMachines(20, 1.0f);
    ASSERT_EQ(Progression_GetSpaceshipRuinsAOpacity(), 1.0f);
    Progression_Update();  // the restart: back at the start score, first range again
    // Both scores lie in ranges that show ruins A, so the layer stays at full opacity.
    // Progression_Update lowers the score without resetting the machines;
    // Progression_SetStartScore does reset them.
    EXPECT_EQ(Progression_GetSpaceshipRuinsAOpacity(), 1.0f);
    EXPECT_TRUE(Progression_AreSpaceshipRuinsAActive());
}

// ---- Soundtrack ----------------------------------------------------------------

TEST_F(Progression, SoundtrackIsAtFullVolumeFromTheFirstUpdateOfARound) {
    // The last score with a soundtrack. Full volume straight after the call shows that a round
    // begins without a fade-in.
    Progression_SetStartScore(149999);
    EXPECT_EQ(Progression_GetSoundtrackOpacity(), 1.0f);
    EXPECT_EQ(Progression_GetSoundtrackId(), 1);
    EXPECT_TRUE(Progression_IsSoundtrackActive());
}

TEST_F(Progression, SoundtrackFadesOutOverThreeSecondsAtTheEndOfTheLevelAndComesBackAfterARestart) {
    Progression_SetStartScore(0);
    ScoreReaches(150000);
    StepMachines(1, 0.5f);  // the fade-out starts and first moves in the next step
    EXPECT_EQ(Progression_GetSoundtrackOpacity(), 1.0f);
    // Three seconds in steps of 0.5 s are six equal parts, so the volume drops by 1/6 a step. The
    // sixth step, after the loop, brings it to zero.
    const float expected[] = {5.0f / 6.0f, 4.0f / 6.0f, 3.0f / 6.0f, 2.0f / 6.0f, 1.0f / 6.0f};
    for (float opacity : expected) {
        StepMachines(1, 0.5f);
        EXPECT_NEAR(Progression_GetSoundtrackOpacity(), opacity, 1e-5f);
        // The id and the active flag hold until the volume reaches zero, so the track can still be
        // heard fading.
        EXPECT_EQ(Progression_GetSoundtrackId(), 1);
        EXPECT_TRUE(Progression_IsSoundtrackActive());
    }
    StepMachines(1, 0.5f);
    EXPECT_EQ(Progression_GetSoundtrackOpacity(), 0.0f);
    EXPECT_FALSE(Progression_IsSoundtrackActive());
    EXPECT_EQ(Progression_GetSoundtrackId(), 0);
    // A still higher score must not bring the soundtrack back.
    ScoreReaches(180000);
    StepMachines(10, 0.5f);
    EXPECT_EQ(Progression_GetSoundtrackOpacity(), 0.0f);
    EXPECT_EQ(Progression_GetSoundtrackId(), 0);

    Progression_Update();  // the restart after the ship is destroyed: back at 0
    EXPECT_EQ(Progression_GetSoundtrackOpacity(), 1.0f);
    EXPECT_EQ(Progression_GetSoundtrackId(), 1);
}

TEST_F(Progression, RoundStartedAtTheEndOfTheLevelHasNoSoundtrackNoGateAndNoLayer) {
    Progression_SetStartScore(150000);
    Progression_Update();
    // Thirty seconds are longer than any fade in these tests, so one started by mistake would show
    // in the checks below.
    StepMachines(30, 1.0f);
    EXPECT_EQ(Progression_GetSoundtrackOpacity(), 0.0f);
    EXPECT_EQ(Progression_GetSoundtrackId(), 0);
    EXPECT_FALSE(Progression_IsSoundtrackActive());
    EXPECT_FALSE(Progression_IsEnemy1Active() || Progression_IsEnemy2Active() || Progression_IsEnemy3Active() ||
                 Progression_AreEnemies4Active());
    EXPECT_FALSE(Progression_AreSteelPlatesActive());
    EXPECT_FALSE(Progression_AreSpaceshipRuinsAActive());
    EXPECT_FALSE(Progression_AreSpaceshipRuinsBActive());
    EXPECT_EQ(Progression_GetStarsSpeedMultiplier(), 1.0f);
}

TEST_F(Progression, SetStartScoreResetsTheMachines) {
    Progression_SetStartScore(80000);
    StepMachines(20, 1.0f);
    ASSERT_EQ(Progression_GetStarsSpeedMultiplier(), 9.0f);
    Progression_SetStartScore(150000);
    // At 80,000 the factor had reached 9, and fading back would take seconds. Reading 1 at once
    // shows that the new start score reset the machine; 150,000 starts no fade of its own.
    EXPECT_EQ(Progression_GetStarsSpeedMultiplier(), 1.0f);
    EXPECT_EQ(Progression_GetSpaceshipRuinsAOpacity(), 0.0f);
    EXPECT_EQ(Progression_GetSoundtrackOpacity(), 0.0f);
}

}  // namespace
