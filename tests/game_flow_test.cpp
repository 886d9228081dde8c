// Game flow: splash, states and their timers, pause, window keys, round start
// and the restart after the ship is destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "enemy_kinds/Enemies.h"
#include "enemy_kinds/Enemies2.h"
#include "enemy_kinds/Enemies3.h"
#include "enemy_kinds/Enemies4.h"
#include "enemy_kinds/EnemyKinds.h"
#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "pickups/coins.h"
#include "scene/BackgroundObjects_Images.h"
#include "scene/BackgroundObjects_SpaceshipRuins.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/Szene01_Progression_04.h"
#include "scene/stars.h"
#include "shell/HUDMotion.h"
#include "shell/game1.h"
#include "shell/game2.h"
#include "shell/game3.h"

namespace {

// Seconds divides by this step to count frames, so 0.1 s becomes 3 frames and 0.9 s becomes 27.
constexpr float kDt = 1.0f / 30.0f;

// Drives the real shell through Game_Update while the fake raylib supplies time, keys and random
// values and records the drawing. The shell, the player and the bullets are globals, so a test may
// write them directly to reach a situation quickly, and SetUp has to bring them back before the
// next test.
class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        Game_ResetShell();
        Game_InitModules();
    }

    // The step goes both to the fake's clock and to Game_Update, because some modules take no dt
    // and read the frame time themselves. Held keys go down before pressed ones, so Alt is already
    // down when Enter arrives. All are released after the frame, so no key leaks into the next
    // one.
    void Frame(float dt = kDt, std::initializer_list<int> pressed = {}, std::initializer_list<int> held = {}) {
        fake::SetFrameTime(dt);
        for (int k : held) fake::HoldKey(k);
        for (int k : pressed) fake::PressKey(k);
        Game_Update(dt);
        fake::NextFrame();
        for (int k : pressed) fake::ReleaseKey(k);
        for (int k : held) fake::ReleaseKey(k);
    }
    // Rounds to whole frames instead of truncating, so a quotient that lands just under an integer
    // doesn't lose a frame.
    void Seconds(float s, float dt = kDt) {
        for (int i = 0, n = static_cast<int>(s / dt + 0.5f); i < n; i++) Frame(dt);
    }
    // Sets the end state of the splash without running a frame, so no timer moves and the shell is
    // left in the menu.
    void SkipSplash() {
        shell.logoShowing = false;
        shell.logoStage = LOGO_DONE;
    }
    // From the menu straight into play at a start score, by the code entry.
    void PlayFrom(int score) {
        SkipSplash();
        // Entry 1 is the code entry. The score must not be 0 here: six zeros lead to the intro,
        // and the countdown check below would fail.
        shell.menuSelection = 1;
        Frame(kDt, {KEY_ENTER});
        char digits[8];
        // Pads to the six digits the entry takes, so 1000 is typed as 001000. The key lookup below
        // relies on raylib's digit keys having consecutive codes.
        std::snprintf(digits, sizeof digits, "%06d", score);
        for (int i = 0; i < 6; i++) Frame(kDt, {KEY_ZERO + (digits[i] - '0')});
        Frame(kDt, {KEY_ENTER});
        ASSERT_EQ(shell.state, STATE_COUNTDOWN);
        // Four separate frames are needed, one for each digit from 4 to 1, since a long frame
        // takes off just one digit. A failed ASSERT in this helper leaves only the helper, not the
        // test that called it.
        Frame(1.0f);
        Frame(1.0f);
        Frame(1.0f);
        Frame(1.0f);
        ASSERT_EQ(shell.state, STATE_PLAYING);
    }
    // The score the HUD shows in this frame, read from the drawn text.
    static int HudScore() {
        // Drops earlier draws first, so the search sees this frame alone. The score is recognised
        // by its text position (90, 72), and -1 means nothing was drawn there.
        fake::ClearDraws();
        Game_Draw();
        for (const fake::DrawCall &text : fake::DrawsOf("DrawText"))
            if (text.args[0] == 90.0f && text.args[1] == 72.0f) return std::stoi(text.text);
        return -1;
    }
    // Plays with fire held and the ship out of harm's way until the HUD shows
    // points above the start score; each frame's HUD must already show the
    // points of that frame's hits.
    void FireUntilScored() {
        const int start = HudScore();
        int shown = start;
        // Gives up after 600 frames, which is 20 s at 30 frames a second.
        for (int i = 0; i < 30 * 20 && shown == start; i++) {
            player.hitCooldown = 1.0f;  // enemy shots and contacts pass harmlessly
            Frame(kDt, {}, {KEY_F});
            shown = HudScore();
            // Adds up the start score and the four enemy modules' points right after the frame. A
            // HUD total taken before the hits were counted would differ in the very frame of a
            // hit.
            ASSERT_EQ(shown, Progression_GetStartScore() + Enemies_GetScore() + Enemies2_GetScore() +
                                 Enemies3_GetScore() + Enemies4_GetScore())
                << "frame " << i << ": the HUD lags behind the points scored";
        }
        ASSERT_GT(shown, start) << "no enemy was destroyed in 20 s of fire";
    }
    // Whether this frame shows a gunship: its hull's dark purple fill.
    static bool GunshipDrawn() {
        fake::ClearDraws();
        Game_Draw();
        for (const fake::DrawCall &triangle : fake::DrawsOf("DrawTriangle")) {
            const Color c = triangle.color;
            // All four channels must match, so a hull drawn partly transparent would not count.
            if (c.r == 34 && c.g == 10 && c.b == 48 && c.a == 255) return true;
        }
        return false;
    }
    // Everything the backdrop draws: stars, ruins and the pictures.
    static std::vector<fake::DrawCall> BackdropDraws() {
        // Calls the draw functions without any update, so two lists taken with no movement in
        // between should be equal. The paused test depends on that.
        fake::ClearDraws();
        BackgroundObjects_Images_DrawBehindStars();
        BackgroundObjects_SpaceshipRuins_Draw();
        Stars_Draw();
        BackgroundObjects_Images_DrawInFrontOfStars();
        return fake::Draws();
    }
};

// Compares function names and arguments in order but not colours or texts, so a pure change of
// colour or opacity counts as the same picture.
bool SameDraws(const std::vector<fake::DrawCall> &a, const std::vector<fake::DrawCall> &b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].fn != b[i].fn || a[i].args != b[i].args) return false;
    return true;
}

TEST_F(GameFlowTest, SplashShowsTheStudioLogoForFourSecondsThenFadesTheGameLogoIn) {
    Frame(3.9f);
    EXPECT_EQ(shell.logoStage, LOGO_STUDIO);
    // Brings the total to 4.1 s. The extra 0.1 s is not carried over, so the game logo needs its
    // own full second: 0.99 s is short of it and the next 0.01 s completes it.
    Frame(0.2f);
    EXPECT_EQ(shell.logoStage, LOGO_GAME);
    EXPECT_EQ(shell.logoTimer, 0.0f) << "the excess of stage 0 is dropped";
    Frame(0.99f);
    EXPECT_TRUE(shell.logoShowing);
    Frame(0.01f);
    EXPECT_FALSE(shell.logoShowing);
    EXPECT_EQ(shell.logoStage, LOGO_DONE);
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
    // F11 and Alt+Enter each toggle once. The plain Enter of the first frame adds nothing.
    EXPECT_EQ(fake::BorderlessToggles(), 2);
    EXPECT_EQ(fake::Minimizes(), 1);
}

TEST_F(GameFlowTest, StartGameLeadsThroughTheIntroAndTheCountdownIntoPlay) {
    SkipSplash();
    Frame(kDt, {KEY_ENTER});
    EXPECT_EQ(shell.state, STATE_LEVEL_INTRO);
    Frame(1.5f);
    // The intro lasts 3 s: 1.5 + 1.49 = 2.99 s is still inside it, and the next 0.01 s ends it.
    Frame(1.49f);
    EXPECT_EQ(shell.state, STATE_LEVEL_INTRO);
    Frame(0.01f);
    EXPECT_EQ(shell.state, STATE_COUNTDOWN);
    EXPECT_EQ(shell.countdownNumber, 4);
    EXPECT_EQ(Progression_GetScore(), 0);
    for (int digit : {4, 3, 2, 1}) {
        EXPECT_EQ(shell.countdownNumber, digit);
        // 27 frames here and 3 below make 30 for each digit, so the next turn of the loop starts
        // on the next digit.
        Seconds(0.9f);
        EXPECT_EQ(shell.countdownNumber, digit) << "each digit stays a whole second";
        Seconds(0.1f);
    }
    EXPECT_EQ(shell.state, STATE_PLAYING);
}

TEST_F(GameFlowTest, ALongFrameAdvancesTheCountdownByOneDigitOnly) {
    SkipSplash();
    shell.state = STATE_COUNTDOWN;
    // Covers two and a half digits, yet only 4 to 3 happens, and the remaining 1.5 s is discarded
    // rather than kept in the timer.
    Frame(2.5f);
    EXPECT_EQ(shell.countdownNumber, 3);
    EXPECT_EQ(shell.countdownTimer, 0.0f);
}

TEST_F(GameFlowTest, ACodeSkipsTheIntroAndFortyThousandGivesWeaponLevelThree) {
    PlayFrom(40000);
    EXPECT_EQ(Progression_GetScore(), 40000);
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 3);
}

TEST_F(GameFlowTest, ACodeOf39999StartsAtWeaponLevelOne) {
    // One point below the limit of 40,000, which pins the boundary together with the test above.
    PlayFrom(39999);
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 1);
}

// The round hands the gunship its gate: it comes only once the score is in
// its window, from 76,000 on.
TEST_F(GameFlowTest, TheGunshipComesOnlyFrom76000) {
    const struct {
        int start;
        bool comes;
    } rows[] = {{75999, false}, {76000, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.start);
        // The fixture runs SetUp once for the whole test, so the second row would otherwise begin
        // in the middle of the first row's round.
        SetUp();
        PlayFrom(row.start);
        bool seen = false;
        // 90 frames are 3 s, well past the first check. The ship doesn't fire, since points from a
        // hit could lift the 75,999 row into the window.
        for (int i = 0; i < 3 * 30 && !seen; i++) {  // its first spawn check comes after 1.8 s
            player.hitCooldown = 1.0f;                 // enemy shots and contacts pass harmlessly
            Frame();
            seen = GunshipDrawn();
        }
        EXPECT_EQ(seen, row.comes);
    }
}

// The round collects every kind of power-up the ship touches.
TEST_F(GameFlowTest, TheShipCollectsEveryKindOfPowerUpItTouches) {
    PlayFrom(1000);
    player.shield = 20;
    // Has to be queued before the spawn calls, which take their random values from this queue.
    fake::QueueRandom({0, 0, 0, 0, 0, 0});  // each kind drops, at phase 0
    PowerUps_SpawnShield(player.x, player.y);
    PowerUps2_SpawnWeapon(player.x, player.y);
    PowerUps4_SpawnRocket(player.x, player.y);
    Frame();
    EXPECT_EQ(player.shield, 25);
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 2);
    EXPECT_EQ(PowerUps4_GetRocketLevel(), 1);
}

TEST_F(GameFlowTest, SixZerosBehaveLikeStartGame) {
    SkipSplash();
    shell.menuSelection = 1;
    Frame(kDt, {KEY_ENTER});
    // The value 0 is no special start, so Enter leads to the intro instead of straight to the
    // countdown.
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

// The frame the desktop loop and the browser's callback share: it presents
// every frame but the one that chose QUIT GAME, and then says the run is over.
TEST_F(GameFlowTest, OneFramePresentsUntilQuitGameIsChosen) {
    SkipSplash();
    ASSERT_TRUE(Game_Frame());
    EXPECT_EQ(fake::FramesPresented(), 1);
    fake::NextFrame();
    shell.menuSelection = 2;
    fake::PressKey(KEY_ENTER);
    EXPECT_FALSE(Game_Frame());
    EXPECT_EQ(fake::FramesPresented(), 1) << "the frame that chose QUIT GAME is drawn";
}

// A hidden page pauses a round in play and nothing else.
TEST_F(GameFlowTest, LookingAwayPausesOnlyARoundInPlay) {
    struct Case {
        const char *name;
        bool splash;
        int state;
        bool paused;
    };
    constexpr Case kCases[] = {
        {"splash over a round's state", true, STATE_PLAYING, false},
        {"menu", false, STATE_MENU, false},
        {"level intro", false, STATE_LEVEL_INTRO, false},
        {"countdown", false, STATE_COUNTDOWN, false},
        {"playing", false, STATE_PLAYING, true},
    };
    for (const Case &c : kCases) {
        Game_ResetShell();
        shell.logoShowing = c.splash;
        shell.state = c.state;
        Game_PauseWhileAway();
        EXPECT_EQ(shell.gamePaused, c.paused) << c.name;
    }
}

TEST_F(GameFlowTest, PauseKeysDoNothingOutsidePlay) {
    SkipSplash();
    Frame(kDt, {KEY_P});
    EXPECT_FALSE(shell.gamePaused) << "menu";
    shell.state = STATE_LEVEL_INTRO;
    Frame(kDt, {KEY_F10});
    EXPECT_FALSE(shell.gamePaused) << "intro";
    shell.state = STATE_COUNTDOWN;
    Frame(kDt, {KEY_P});
    EXPECT_FALSE(shell.gamePaused) << "countdown";
}

TEST_F(GameFlowTest, PauseKeysInPlayToggleOncePerFrame) {
    PlayFrom(1000);
    // Inverting once per key would cancel out and leave the game running.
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

TEST_F(GameFlowTest, DestroyedShipRestartsThreeSecondsLaterFromTheStartAndPauseHoldsTheDelay) {
    PlayFrom(40000);
    FireUntilScored();
    // Dropped right on the ship, so the next frame collects it and the restart has a coin count to
    // clear.
    Coins_Spawn(player.x, player.y);
    Frame();
    ASSERT_GT(Coins_GetCount(), 0);
    // Both levels are raised above what a 40,000 start gives, 3 and 0, so the restart must visibly
    // lower them.
    PowerUps2_SetWeaponLevel(5);
    PowerUps4_SetRocketLevel(2);
    player.shield = 1;
    // FireUntilScored leaves a cooldown running that would absorb this damage. With it cleared, 2
    // damage against a shield of 1 destroys the ship.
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
    // Unpaused frames so far are 1 + 30 + 54 = 85, or 87 if both toggle frames count, which is
    // under the 90 of three seconds. The 6 frames below take it past 90.
    Seconds(1.8f);
    EXPECT_EQ(shell.state, STATE_PLAYING) << "not before three seconds";
    bullets[0] = Bullet{400.0f, 300.0f, 0.0f, 0.0f, 0.0f, true};  // a shot still in the field
    Seconds(0.2f);
    EXPECT_EQ(shell.state, STATE_COUNTDOWN);
    EXPECT_EQ(shell.countdownNumber, 4);
    EXPECT_EQ(shell.deathTimer, 0.0f);
    EXPECT_FALSE(player.destroyed);
    EXPECT_EQ(player.shield, 30);
    EXPECT_EQ(Progression_GetScore(), 40000) << "back at the start score";
    EXPECT_EQ(Coins_GetCount(), 0);
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 3) << "every restart of a strong start";
    EXPECT_EQ(PowerUps4_GetRocketLevel(), 0);
    for (int i = 0; i < kBulletPoolSize; i++) EXPECT_FALSE(bullets[i].active) << i;
}

TEST_F(GameFlowTest, HitsReachTheHudInTheirOwnFrame) {
    PlayFrom(1000);
    FireUntilScored();
}

TEST_F(GameFlowTest, FadesInPlayTakeHalfTheirNominalLength) {
    // The plates fade in over 5 nominal seconds from the round start: the
    // score's two updates a frame make that 2.5 s of play.
    PlayFrom(1000);
    // 70 frames are 2.33 s of play and 4.67 s of fade, so the opacity is near 0.93. Five more
    // frames reach 2.5 s and the full 5 s.
    Seconds(70 * kDt);
    EXPECT_LT(Progression_GetSteelPlatesOpacity(), 1.0f);
    EXPECT_GT(Progression_GetSteelPlatesOpacity(), 0.9f);
    Seconds(5 * kDt);
    EXPECT_EQ(Progression_GetSteelPlatesOpacity(), 1.0f);
}

TEST_F(GameFlowTest, BackdropMovesInTheMenuTheIntroAndTheCountdown) {
    SkipSplash();
    for (int s : {STATE_MENU, STATE_LEVEL_INTRO, STATE_COUNTDOWN}) {
        shell.state = s;
        // Taken anew for each state, so a difference can only come from the single frame that
        // follows.
        const std::vector<fake::DrawCall> before = BackdropDraws();
        Frame();
        EXPECT_FALSE(SameDraws(before, BackdropDraws())) << "state " << s;
    }
}

TEST_F(GameFlowTest, BackdropStandsStillWhilePaused) {
    PlayFrom(1000);
    Frame(kDt, {KEY_P});
    const std::vector<fake::DrawCall> paused = BackdropDraws();
    Seconds(1.0f);
    EXPECT_TRUE(SameDraws(paused, BackdropDraws()));
    // The frame that ends the pause already moves the backdrop, so no further frame is needed.
    Frame(kDt, {KEY_P});
    EXPECT_FALSE(SameDraws(paused, BackdropDraws()));
}

}  // namespace

// ---- The round through the real Game_Update: every row of the operation
// tables, the round's order and the restart, seen as a player sees them.

// How each enemy kind shows itself in a frame: one draw call only it makes
// (the fighters' body, the saucers' and the cruiser's hulls, the gunship's fill).
struct KindLook {
    EnemyKindIndex kind;
    const char *fn;
    Color color;
};
constexpr KindLook kKindLooks[] = {
    {kFighterRow, "DrawTriangle", ORANGE},
    {kSaucerRow, "DrawEllipse", {98, 98, 98, 255}},
    {kCruiserRow, "DrawEllipse", {185, 46, 46, 255}},
    {kGunshipRow, "DrawTriangle", {34, 10, 48, 255}},
};

bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Where the frame last drawn shows an enemy of `look`'s kind: of those drawn,
// the one nearest to where the ship can go (a triangle by its centroid); false
// when it shows none.
bool DrawnAt(const KindLook &look, Vector2 *at) {
    bool found = false;
    float nearest = 0.0f;
    for (const fake::DrawCall &call : fake::DrawsOf(look.fn)) {
        if (!SameColor(call.color, look.color)) continue;
        const Vector2 centre = call.fn == "DrawTriangle"
                                   ? Vector2{(call.args[0] + call.args[2] + call.args[4]) / 3.0f,
                                             (call.args[1] + call.args[3] + call.args[5]) / 3.0f}
                                   : Vector2{call.args[0], call.args[1]};
        const float away = std::hypot(centre.x - std::clamp(centre.x, 25.0f, 775.0f),
                                      centre.y - std::clamp(centre.y, 60.0f, 555.0f));
        if (found && away >= nearest) continue;
        found = true;
        nearest = away;
        *at = centre;
    }
    return found;
}

// A kind's points, read from its own module rather than through the table.
int KindScore(EnemyKindIndex kind) {
    switch (kind) {
        case kFighterRow: return Enemies_GetScore();
        case kSaucerRow: return Enemies2_GetScore();
        case kCruiserRow: return Enemies3_GetScore();
        case kGunshipRow: return Enemies4_GetScore();
        default: return -1;
    }
}

// Whether the frame last drawn shows a pickup with this label.
bool LabelDrawn(const char *label) {
    for (const fake::DrawCall &text : fake::DrawsOf("DrawText"))
        if (text.text == label) return true;
    return false;
}

class GameRoundTest : public GameFlowTest {
protected:
    // The game as it starts, again: for a table of rounds in one test.
    void StartOver() {
        fake::Reset();
        Game_ResetShell();
        Game_InitModules();
    }
    // One playing frame, then its picture.
    void PlayedAndDrawn(std::initializer_list<int> held = {}) {
        Frame(kDt, {}, held);
        fake::ClearDraws();
        Game_Draw();
    }
};

TEST_F(GameRoundTest, EveryKindComesIsShotDownScoresAndIsDrawn) {
    PlayFrom(76000);
    bool seen[kEnemyKindCount] = {};
    bool allScored = false;
    for (int i = 0; i < 30 * 180 && !allScored; i++) {
        player.hitCooldown = 1.0f;  // the ship stays intact
        PlayedAndDrawn({KEY_F});
        allScored = true;
        for (const KindLook &look : kKindLooks) {
            Vector2 at{};
            const bool drawn = DrawnAt(look, &at);
            seen[look.kind] = seen[look.kind] || drawn;
            allScored = allScored && KindScore(look.kind) > 0;
            // The ship hunts, under the first kind on the screen not yet shot down.
            if (drawn && KindScore(look.kind) == 0) player.x = std::clamp(at.x, 25.0f, 775.0f);
        }
    }
    for (const KindLook &look : kKindLooks) {
        EXPECT_TRUE(seen[look.kind]) << "kind " << look.kind << " never drawn";
        EXPECT_GT(KindScore(look.kind), 0) << "kind " << look.kind << " never shot down";
    }
    EXPECT_EQ(Progression_GetScore(), 76000 + KindScore(kFighterRow) + KindScore(kSaucerRow) +
                                          KindScore(kCruiserRow) + KindScore(kGunshipRow));
}

// The ship parked on a kind's first enemy in reach is rammed with the kind's
// own damage, every time its hit cooldown runs out. Each start score is chosen
// so that no other hit of that size can reach it then: the fighters and the
// saucers before any of them has fired, the cruiser among fighters whose shots
// deal 2, the gunship alone with its bolts of 3.
TEST_F(GameRoundTest, EveryKindRamsTheShipParkedOnIt) {
    struct Case {
        EnemyKindIndex kind;
        int startScore;
        int contactDamage;
        float contactRadius;  // px
    };
    constexpr Case kCases[] = {
        {kFighterRow, 1, 2, 38.0f},
        {kSaucerRow, 3000, 2, 52.0f},
        {kCruiserRow, 40000, 3, 77.0f},
        {kGunshipRow, 148000, 4, 93.0f},
    };
    constexpr float kMargin = 12.0f;  // px the enemy may move in the next frame
    for (const Case &c : kCases) {
        StartOver();
        PlayFrom(c.startScore);
        const KindLook &look = kKindLooks[c.kind];
        int framesInReach = 0;
        int rams = 0;
        fake::ClearDraws();
        Game_Draw();
        for (int i = 0; i < 30 * 20 && framesInReach < 12; i++) {
            Vector2 at{};
            if (DrawnAt(look, &at)) {
                player.x = std::clamp(at.x, 25.0f, 775.0f);
                player.y = std::clamp(at.y, 60.0f, 555.0f);
                if (std::hypot(player.x - at.x, player.y - at.y) < c.contactRadius - kMargin) framesInReach++;
            }
            player.shield = kShieldMax;
            const bool inReach = framesInReach > 0;
            PlayedAndDrawn();
            if (inReach && kShieldMax - player.shield == c.contactDamage) rams++;
        }
        EXPECT_EQ(framesInReach, 12) << "kind " << c.kind << " never came within reach";
        EXPECT_GE(rams, 3) << "kind " << c.kind << " does not ram the ship";
    }
}

// The round's order where a swap would show: the guns fire from where the ship
// is after this frame's move, and a pickup that falls into reach is collected
// in the same frame.
TEST_F(GameRoundTest, VolleyLeavesFromTheShipAsItMovedThisFrame) {
    PlayFrom(1000);
    const float before = player.x;
    Frame(kDt, {}, {KEY_F, KEY_RIGHT});
    ASSERT_GT(player.x, before);
    int shots = 0;
    for (const Bullet &b : bullets) {
        if (!b.active) continue;
        shots++;
        EXPECT_FLOAT_EQ(b.x, player.x + b.vx * kDt);
    }
    EXPECT_EQ(shots, 1) << "one gun at weapon level 1";
}

TEST_F(GameRoundTest, PickupsFallBeforeTheShipCollectsThem) {
    PlayFrom(1000);
    player.hitCooldown = 1.0f;
    // Half a pixel beyond the pickup reach: this frame's fall brings it in.
    PowerUps4_SpawnRocket(player.x, player.y - 39.5f);
    Frame();
    EXPECT_EQ(PowerUps4_GetRocketLevel(), 1) << "collected in the frame it fell into reach";
}

TEST_F(GameRoundTest, EveryKindOfPickupFallsAndIsDrawn) {
    PlayFrom(1000);
    player.hitCooldown = 1.0f;
    fake::QueueRandom({0, 0});  // the shield's drop roll and pulse
    PowerUps_SpawnShield(200.0f, 100.0f);
    fake::QueueRandom({0, 0});
    PowerUps2_SpawnWeapon(400.0f, 100.0f);
    PowerUps4_SpawnRocket(600.0f, 100.0f);
    const char *const labels[] = {"S", "W", "R"};
    float firstY[3] = {};
    for (int frame = 0; frame < 2; frame++) {
        PlayedAndDrawn();
        for (int k = 0; k < 3; k++) {
            bool drawn = false;
            for (const fake::DrawCall &text : fake::DrawsOf("DrawText")) {
                if (text.text != labels[k]) continue;
                drawn = true;
                if (frame == 0) firstY[k] = text.args[1];
                else EXPECT_GT(text.args[1], firstY[k]) << labels[k] << " does not fall";
            }
            EXPECT_TRUE(drawn) << labels[k] << " not drawn";
        }
    }
}

// The restart, item by item, as the round start left them: every kind's
// pools and points, the power-up levels and pools, the coins, the HUD's sway,
// the background pictures and the ruins, the music from its first bar, and the
// three seconds counted to the frame.
TEST_F(GameRoundTest, RestartPutsBackEverythingTheLostRoundChanged) {
    SkipSplash();
    shell.menuSelection = 1;
    Frame(kDt, {KEY_ENTER});
    for (int key : {KEY_ZERO, KEY_TWO, KEY_SIX, KEY_ZERO, KEY_ZERO, KEY_ZERO}) Frame(kDt, {key});
    Frame(kDt, {KEY_ENTER});
    ASSERT_EQ(shell.state, STATE_COUNTDOWN);
    const auto backdropPictures = [] {
        fake::ClearDraws();
        BackgroundObjects_Images_DrawBehindStars();
        BackgroundObjects_Images_DrawInFrontOfStars();
        BackgroundObjects_SpaceshipRuins_Draw();
        return fake::Draws();
    };
    const std::vector<fake::DrawCall> roundStart = backdropPictures();
    for (int i = 0; i < 4; i++) Frame(1.0f);
    ASSERT_EQ(shell.state, STATE_PLAYING);
    ASSERT_EQ(fake::Streams().size(), 1u);
    ASSERT_FALSE(fake::Streams()[0].blocks.empty());
    const std::vector<int16_t> firstBars = fake::Streams()[0].blocks.front();

    // Long enough for the ringed planet, whose pass starts at 26,000, to be well in view.
    for (int i = 0; i < 30 * 30; i++) {
        player.hitCooldown = 1.0f;
        Frame(kDt, {}, {KEY_F});
    }
    ASSERT_GT(Progression_GetScore(), 26000);
    ASSERT_FALSE(SameDraws(backdropPictures(), roundStart)) << "the pictures and the ruins have not come in";
    PowerUps2_SetWeaponLevel(4);
    PowerUps4_SetRocketLevel(2);
    PowerUps4_SpawnRocket(600.0f, 100.0f);
    Coins_Spawn(player.x, player.y);
    Frame();
    ASSERT_GT(Coins_GetCount(), 0);
    player.shield = 1;
    player.hitCooldown = 0.0f;
    Player_TakeDamage(&player, 2);
    ASSERT_TRUE(player.destroyed);

    for (int i = 0; i < 5; i++) Frame(0.5f);
    ASSERT_EQ(shell.state, STATE_PLAYING) << "restarted before three seconds";
    Frame(0.5f, {KEY_LEFT});  // three seconds on the dot; the arrow kicks the HUD
    ASSERT_EQ(shell.state, STATE_COUNTDOWN) << "no restart at three seconds";

    for (const KindLook &look : kKindLooks) EXPECT_EQ(KindScore(look.kind), 0) << "kind " << look.kind;
    EXPECT_EQ(Progression_GetScore(), 26000);
    EXPECT_EQ(PowerUps2_GetWeaponLevel(), 1);
    EXPECT_EQ(PowerUps4_GetRocketLevel(), 0);
    EXPECT_EQ(Coins_GetCount(), 0);
    EXPECT_EQ(HUDMotion_GetOffset().x, 0.0f);
    EXPECT_EQ(HUDMotion_GetOffset().y, 0.0f);
    EXPECT_TRUE(SameDraws(backdropPictures(), roundStart)) << "the pictures and ruins of the lost round stay";
    ASSERT_EQ(fake::Streams().size(), 2u) << "the music goes on";
    ASSERT_FALSE(fake::Streams()[1].blocks.empty());
    EXPECT_EQ(fake::Streams()[1].blocks.front(), firstBars) << "the music does not start from its first bar";

    for (int i = 0; i < 4; i++) Frame(1.0f);
    ASSERT_EQ(shell.state, STATE_PLAYING);
    fake::ClearDraws();
    Frame();
    Game_Draw();
    for (const KindLook &look : kKindLooks) {
        Vector2 at{};
        EXPECT_FALSE(DrawnAt(look, &at)) << "kind " << look.kind << " of the lost round is still there";
    }
    for (const char *label : {"S", "W", "R"}) EXPECT_FALSE(LabelDrawn(label)) << label;
}

// A fighter shot down in a frame no longer rams the ship in that frame: the
// hit passes come before the contact passes. The ship sits on the fighters
// firing once they are in reach, before any of them has fired, its hit cooldown cleared so
// that every contact counts.
TEST_F(GameRoundTest, AFighterShotDownDoesNotRamInTheSameFrame) {
    PlayFrom(1);
    const KindLook &fighter = kKindLooks[kFighterRow];
    int ramFrames = 0;
    int killFrames = 0;
    fake::ClearDraws();
    Game_Draw();
    for (int i = 0; i < 60; i++) {  // the first fighters fire 2 s into the round
        Vector2 at{};
        bool inReach = false;
        if (DrawnAt(fighter, &at)) {
            // Just below it: in reach of its ram, and of the guns, whose shots
            // leave above the ship's centre.
            player.x = std::clamp(at.x, 25.0f, 775.0f);
            player.y = std::clamp(at.y + 30.0f, 60.0f, 555.0f);
            inReach = std::hypot(player.x - at.x, player.y - at.y) < 34.0f;
        }
        player.shield = kShieldMax;
        player.hitCooldown = 0.0f;
        const int score = Enemies_GetScore();
        if (inReach) PlayedAndDrawn({KEY_F});  // fire only once it can ram
        else PlayedAndDrawn();
        const bool rammed = player.shield < kShieldMax;
        if (Enemies_GetScore() > score) {
            killFrames++;
            EXPECT_FALSE(rammed) << "frame " << i << ": rammed by a fighter shot down in the frame";
        } else if (rammed) {
            ramFrames++;
        }
    }
    EXPECT_GT(ramFrames, 0) << "no fighter came close enough to ram";
    EXPECT_GT(killFrames, 0) << "no fighter was shot down";
}
