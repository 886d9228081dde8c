// Game flow: splash, states and their timers, pause, window keys, round start
// and the restart after the ship is destroyed.
#include <gtest/gtest.h>

#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps2.h"
#include "pickups/coins.h"
#include "scene/Szene01_Progression_01.h"
#include "shell/game1.h"
#include "shell/game2.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        Game_ResetShell();
        Game_InitModules();
    }

    void Frame(float dt = kDt, std::initializer_list<int> pressed = {}, std::initializer_list<int> held = {}) {
        fake::SetFrameTime(dt);
        for (int k : held) fake::HoldKey(k);
        for (int k : pressed) fake::PressKey(k);
        Game_Update(dt);
        fake::NextFrame();
        for (int k : pressed) fake::ReleaseKey(k);
        for (int k : held) fake::ReleaseKey(k);
    }
    void Seconds(float s, float dt = kDt) {
        for (int i = 0, n = static_cast<int>(s / dt + 0.5f); i < n; i++) Frame(dt);
    }
    void SkipSplash() {
        shell.logoShowing = false;
        shell.logoStage = 2;
    }
    // From the menu straight into play at a start score, by the code entry.
    void PlayFrom(int score) {
        SkipSplash();
        shell.menuSelection = 1;
        Frame(kDt, {KEY_ENTER});
        char digits[8];
        std::snprintf(digits, sizeof digits, "%06d", score);
        for (int i = 0; i < 6; i++) Frame(kDt, {KEY_ZERO + (digits[i] - '0')});
        Frame(kDt, {KEY_ENTER});
        ASSERT_EQ(shell.state, STATE_COUNTDOWN);
        Frame(1.0f);
        Frame(1.0f);
        Frame(1.0f);
        Frame(1.0f);
        ASSERT_EQ(shell.state, STATE_PLAYING);
    }
};

TEST_F(GameFlowTest, SplashShowsTheStudioLogoForFourSecondsThenFadesTheGameLogoIn) {
    Frame(3.9f);
    EXPECT_EQ(shell.logoStage, 0);
    Frame(0.2f);
    EXPECT_EQ(shell.logoStage, 1);
    EXPECT_EQ(shell.logoTimer, 0.0f) << "the excess of stage 0 is dropped";
    Frame(0.99f);
    EXPECT_TRUE(shell.logoShowing);
    Frame(0.01f);
    EXPECT_FALSE(shell.logoShowing);
    EXPECT_EQ(shell.logoStage, 2);
    EXPECT_EQ(shell.state, STATE_MENU);
}

TEST_F(GameFlowTest, DuringTheSplashOnlyTheWindowKeysWork) {
    Frame(kDt, {KEY_ENTER, KEY_DOWN, KEY_P});
    Frame(kDt, {KEY_F11});
    Frame(kDt, {KEY_F12});
    Frame(kDt, {KEY_ENTER}, {KEY_LEFT_ALT});
    EXPECT_EQ(shell.menuSelection, 0);
    EXPECT_EQ(shell.state, STATE_MENU);
    EXPECT_FALSE(shell.gamePaused);
    EXPECT_TRUE(shell.logoShowing);
    EXPECT_EQ(fake::BorderlessToggles(), 2);
    EXPECT_EQ(fake::Minimizes(), 1);
}

TEST_F(GameFlowTest, StartGameLeadsThroughTheIntroAndTheCountdownIntoPlay) {
    SkipSplash();
    Frame(kDt, {KEY_ENTER});
    EXPECT_EQ(shell.state, STATE_LEVEL_INTRO);
    Frame(1.5f);
    Frame(1.49f);
    EXPECT_EQ(shell.state, STATE_LEVEL_INTRO);
    Frame(0.01f);
    EXPECT_EQ(shell.state, STATE_COUNTDOWN);
    EXPECT_EQ(shell.countdownNumber, 4);
    EXPECT_EQ(Progression_GetScore(), 0);
    for (int digit : {4, 3, 2, 1}) {
        EXPECT_EQ(shell.countdownNumber, digit);
        Seconds(0.9f);
        EXPECT_EQ(shell.countdownNumber, digit) << "each digit stays a whole second";
        Seconds(0.1f);
    }
    EXPECT_EQ(shell.state, STATE_PLAYING);
}

TEST_F(GameFlowTest, ALongFrameAdvancesTheCountdownByOneDigitOnly) {
    SkipSplash();
    shell.state = STATE_COUNTDOWN;
    Frame(2.5f);
    EXPECT_EQ(shell.countdownNumber, 3);
    EXPECT_EQ(shell.countdownTimer, 0.0f);
}

TEST_F(GameFlowTest, ACodeSkipsTheIntroAndFortyThousandGivesWeaponLevelThree) {
    PlayFrom(40000);
    EXPECT_EQ(Progression_GetScore(), 40000);
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 3);
    SetUp();
    PlayFrom(39999);
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 1);
}

TEST_F(GameFlowTest, SixZerosBehaveLikeStartGame) {
    SkipSplash();
    shell.menuSelection = 1;
    Frame(kDt, {KEY_ENTER});
    for (int i = 0; i < 6; i++) Frame(kDt, {KEY_ZERO});
    Frame(kDt, {KEY_ENTER});
    EXPECT_EQ(shell.state, STATE_LEVEL_INTRO);
}

TEST_F(GameFlowTest, QuitGameAsksTheLoopToEnd) {
    SkipSplash();
    shell.menuSelection = 2;
    Frame(kDt, {KEY_ENTER});
    EXPECT_TRUE(shell.quitRequested);
}

TEST_F(GameFlowTest, PauseKeysWorkOnlyWhilePlayingAndToggleOncePerFrame) {
    SkipSplash();
    Frame(kDt, {KEY_P});
    EXPECT_FALSE(shell.gamePaused) << "menu";
    shell.state = STATE_LEVEL_INTRO;
    Frame(kDt, {KEY_F10});
    EXPECT_FALSE(shell.gamePaused) << "intro";
    shell.state = STATE_COUNTDOWN;
    Frame(kDt, {KEY_P});
    EXPECT_FALSE(shell.gamePaused) << "countdown";
    SetUp();
    PlayFrom(1000);
    Frame(kDt, {KEY_P, KEY_F10});
    EXPECT_TRUE(shell.gamePaused) << "two pause keys in one frame invert once";
    Frame(kDt, {KEY_F10});
    EXPECT_FALSE(shell.gamePaused);
    fake::SetGamepadAvailable(true);
    fake::PressButton(GAMEPAD_BUTTON_MIDDLE_RIGHT);
    Frame();
    EXPECT_TRUE(shell.gamePaused) << "the gamepad's middle-right button";
}

TEST_F(GameFlowTest, WindowKeysWorkWhilePaused) {
    PlayFrom(1000);
    Frame(kDt, {KEY_P});
    Frame(kDt, {KEY_ENTER}, {KEY_RIGHT_ALT});
    Frame(kDt, {KEY_F12});
    EXPECT_EQ(fake::BorderlessToggles(), 1);
    EXPECT_EQ(fake::Minimizes(), 1);
}

TEST_F(GameFlowTest, DestroyedShipRestartsThreeSecondsLaterAndPauseHoldsTheDelay) {
    PlayFrom(40000);
    player.shield = 1;
    player.hitCooldown = 0.0f;
    Player_TakeDamage(&player, 2);
    ASSERT_TRUE(player.destroyed);
    Frame();
    Seconds(1.0f);
    Frame(kDt, {KEY_P});
    const float held = shell.deathTimer;
    Seconds(5.0f);
    EXPECT_EQ(shell.deathTimer, held) << "the pause stops the restart delay";
    EXPECT_EQ(shell.state, STATE_PLAYING);
    Frame(kDt, {KEY_P});
    Seconds(2.0f);
    EXPECT_EQ(shell.state, STATE_COUNTDOWN);
    EXPECT_EQ(shell.countdownNumber, 4);
    EXPECT_EQ(shell.deathTimer, 0.0f);
    EXPECT_FALSE(player.destroyed);
    EXPECT_EQ(player.shield, 30);
    EXPECT_EQ(Progression_GetScore(), 40000) << "back at the start score";
    EXPECT_EQ(Coins_GetCount(), 0);
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 3) << "every restart of a strong start";
    for (int i = 0; i < kBulletPoolSize; i++) EXPECT_FALSE(bullets[i].active);
}

}  // namespace
