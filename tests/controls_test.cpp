// The player's controls: the bindings of keys and gamepad buttons, a gamepad
// that goes and comes back, and the fingers on a touch screen (steering,
// fire, taps, the pause button) with nothing left held when they go.
#include <gtest/gtest.h>

#include <cmath>

#include "common/controls.h"
#include "fake_raylib/fake_raylib.h"

namespace {

// Half of this, 5 px, matters to the steering tests: a ship nearer than that to its goal gets no
// direction at all.
constexpr float kStep = 10.0f;  // the ship's step in one frame at 300 px/s

// The controls are free functions whose state outlives a test, so SetUp clears both the fake input
// and the controls. Tests feed in input, run one update and then ask what is held, pressed or
// steered.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        Controls_Reset();
    }

    // The fake moves on before the controls look at it. Tests whose input belongs to the very
    // first frame call Controls_Update directly instead.
    void Frame() {
        fake::NextFrame();
        Controls_Update();
    }

    // Which ways a finger steers a ship standing at (x, y).
    std::string Steering(float x, float y) {
        // Letters are added in the fixed order L, R, U, D, so expected strings must keep it ("RU",
        // not "UR"). Two opposite ways at once would show up as "LR", and an empty string means no
        // steering.
        std::string ways;
        if (Controls_Steer(ACTION_MOVE_LEFT, x, y, kStep)) ways += "L";
        if (Controls_Steer(ACTION_MOVE_RIGHT, x, y, kStep)) ways += "R";
        if (Controls_Steer(ACTION_MOVE_UP, x, y, kStep)) ways += "U";
        if (Controls_Steer(ACTION_MOVE_DOWN, x, y, kStep)) ways += "D";
        return ways;
    }
};

// One row is one input tried on freshly reset controls. Rows with `pressed` false pin down what
// must not trigger the action.
struct BindingCase {
    const char *name;
    ControlAction action;
    int key;     // KEY_NULL: none
    int button;  // GAMEPAD_BUTTON_UNKNOWN: none
    bool alt;
    bool pressed;
};

TEST_F(ControlsTest, KeysAndButtonsPressTheirActions) {
    // One button may serve several actions: Start has to pause, choose and accept, while A chooses
    // and presses a pad key but must not accept. A changed binding can therefore touch more than
    // one row.
    const BindingCase cases[] = {
        {"P pauses", ACTION_PAUSE, KEY_P, GAMEPAD_BUTTON_UNKNOWN, false, true},
        {"F10 pauses", ACTION_PAUSE, KEY_F10, GAMEPAD_BUTTON_UNKNOWN, false, true},
        {"Start pauses", ACTION_PAUSE, KEY_NULL, GAMEPAD_BUTTON_MIDDLE_RIGHT, false, true},
        {"Enter chooses", ACTION_CHOOSE, KEY_ENTER, GAMEPAD_BUTTON_UNKNOWN, false, true},
        {"keypad Enter chooses", ACTION_CHOOSE, KEY_KP_ENTER, GAMEPAD_BUTTON_UNKNOWN, false, true},
        {"Alt+Enter does not choose", ACTION_CHOOSE, KEY_ENTER, GAMEPAD_BUTTON_UNKNOWN, true, false},
        {"A chooses", ACTION_CHOOSE, KEY_NULL, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false, true},
        {"Start chooses", ACTION_CHOOSE, KEY_NULL, GAMEPAD_BUTTON_MIDDLE_RIGHT, false, true},
        {"Enter accepts a code", ACTION_ACCEPT, KEY_ENTER, GAMEPAD_BUTTON_UNKNOWN, false, true},
        {"Start accepts a code", ACTION_ACCEPT, KEY_NULL, GAMEPAD_BUTTON_MIDDLE_RIGHT, false, true},
        {"A does not accept a code", ACTION_ACCEPT, KEY_NULL, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false, false},
        {"A presses a pad key", ACTION_PRESS_KEY, KEY_NULL, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false, true},
        {"Backspace erases", ACTION_ERASE, KEY_BACKSPACE, GAMEPAD_BUTTON_UNKNOWN, false, true},
        {"B goes back", ACTION_BACK, KEY_NULL, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, false, true},
        {"Escape cancels", ACTION_CANCEL, KEY_ESCAPE, GAMEPAD_BUTTON_UNKNOWN, false, true},
        {"D-pad up moves the highlight", ACTION_MENU_UP, KEY_NULL, GAMEPAD_BUTTON_LEFT_FACE_UP, false, true},
        {"up arrow moves the highlight", ACTION_MENU_UP, KEY_UP, GAMEPAD_BUTTON_UNKNOWN, false, true},
        {"the left arrow does not walk the digit pad", ACTION_MENU_LEFT, KEY_LEFT, GAMEPAD_BUTTON_UNKNOWN, false, false},
    };
    for (const auto &c : cases) {
        // SetUp runs once for the whole table, so each row resets for itself; otherwise an earlier
        // row's press could satisfy or spoil a later one.
        fake::Reset();
        Controls_Reset();
        fake::SetGamepadAvailable(true);
        // Alt is already down when Enter goes down, which is what the Alt+Enter row needs.
        if (c.alt) fake::HoldKey(KEY_LEFT_ALT);
        if (c.key != KEY_NULL) fake::PressKey(c.key);
        if (c.button != GAMEPAD_BUTTON_UNKNOWN) fake::PressButton(c.button);
        Controls_Update();
        EXPECT_EQ(Controls_Pressed(c.action), c.pressed) << c.name;
    }
}

TEST_F(ControlsTest, AButtonOfAnUnpluggedPadIsNotHeld) {
    fake::SetGamepadAvailable(true);
    fake::PressButton(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    Controls_Update();
    EXPECT_TRUE(Controls_Held(ACTION_FIRE));
    // The fake never gets a release for B, so the pad's absence alone has to end the fire.
    fake::SetGamepadAvailable(false);  // unplugged with B still down
    Frame();
    EXPECT_FALSE(Controls_Held(ACTION_FIRE));
    EXPECT_FALSE(Controls_Steer(ACTION_MOVE_LEFT, 400.0f, 500.0f, kStep));
}

TEST_F(ControlsTest, AReturningPadWorksAtOnceButNotWithTheButtonsItHadDown) {
    fake::SetGamepadAvailable(true);
    fake::PressButton(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    Controls_Update();
    fake::SetGamepadAvailable(false);
    // This frame lets the controls run once with the pad away; without it the pad would be gone
    // and back between two updates.
    Frame();
    // Back, still reporting B down as when it went, though nobody holds it.
    fake::SetGamepadAvailable(true);
    Frame();
    EXPECT_FALSE(Controls_Held(ACTION_FIRE)) << "a button left down by the unplugged pad fires";
    // Pressed after the return, so it must count even while the stale B is still being ignored.
    fake::PressButton(GAMEPAD_BUTTON_LEFT_FACE_LEFT);
    Frame();
    fake::PressButton(GAMEPAD_BUTTON_LEFT_FACE_LEFT);
    EXPECT_TRUE(Controls_Steer(ACTION_MOVE_LEFT, 400.0f, 500.0f, kStep)) << "the returning pad steers at once";
    // B has to be seen up for a frame before a new press counts, hence the release, a frame, the
    // press and another frame.
    fake::ReleaseButton(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    Frame();
    fake::PressButton(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    Frame();
    EXPECT_TRUE(Controls_Held(ACTION_FIRE)) << "pressed again, B fires";
}

TEST_F(ControlsTest, AHeldFingerLeadsTheShipTheWayItMoves) {
    Controls_FingerDown(1, Vector2{100.0f, 300.0f});
    Controls_Update();
    EXPECT_EQ(Steering(400.0f, 500.0f), "") << "a finger that has not moved leaves the ship where it is";
    EXPECT_TRUE(Controls_Held(ACTION_FIRE)) << "a held finger fires";
    // The ship's goal is its own place plus the finger's travel: 400 + 80 = 480 and 500 - 60 =
    // 440.
    Controls_FingerMoved(1, Vector2{180.0f, 240.0f});  // 80 px right, 60 up
    Frame();
    EXPECT_EQ(Steering(400.0f, 500.0f), "RU");
    // 4 px short of (480, 440) on both axes, under the 5 px limit. The next check is 10 px past it
    // on both, so the ship is led back. Neither question shifts the goal.
    EXPECT_EQ(Steering(476.0f, 444.0f), "") << "within half a step of the place: no shaking about it";
    EXPECT_EQ(Steering(490.0f, 430.0f), "LD") << "overshot by more than half a step";
    Controls_FingerUp(1);
    Frame();
    EXPECT_EQ(Steering(400.0f, 500.0f), "");
    EXPECT_FALSE(Controls_Held(ACTION_FIRE));
}

TEST_F(ControlsTest, AFingerThatMovedBeforeTheFrameStillLeadsTheShip) {
    Controls_FingerDown(1, Vector2{100.0f, 300.0f});
    // Travel counts from where the finger came down, not from where the first update finds it;
    // otherwise these 60 px would be lost.
    Controls_FingerMoved(1, Vector2{160.0f, 300.0f});  // all before the game's next frame
    Controls_Update();
    EXPECT_EQ(Steering(400.0f, 500.0f), "R");
}

TEST_F(ControlsTest, FingersAreMappedThroughTheLetterbox) {
    // A 2400 by 1200 window at 3 px a point: the field is 1600 by 1200 from x 400.
    Controls_SetView(Rectangle{400.0f, 0.0f, 1600.0f, 1200.0f}, 3.0f);
    // The field's top left corner in window pixels. The 400 px bar is taken off before scaling, so
    // the tap must come out as (0, 0).
    Controls_FingerDown(1, Vector2{400.0f, 0.0f});
    Controls_Update();
    Vector2 tap{};
    ASSERT_TRUE(Controls_PointChosen(&tap));
    EXPECT_FLOAT_EQ(tap.x, 0.0f);
    EXPECT_FLOAT_EQ(tap.y, 0.0f);
    EXPECT_EQ(Steering(400.0f, 500.0f), "");
    // 40 window px at 2 window px per field px make 20 field px, well over half a step.
    Controls_FingerMoved(1, Vector2{440.0f, 0.0f});  // 20 field px
    Frame();
    EXPECT_EQ(Steering(400.0f, 500.0f), "R");
}

TEST_F(ControlsTest, TwoFingersLeaveNothingHeld) {
    Controls_FingerDown(1, Vector2{100.0f, 300.0f});
    Controls_FingerDown(2, Vector2{600.0f, 300.0f});
    Controls_Update();
    EXPECT_EQ(Steering(400.0f, 500.0f), "");
    // Measured from the first finger's start, the second would seem to have travelled 500 px right
    // and the ship would dart off. Its travel has to begin at zero.
    Controls_FingerUp(1);  // the steering finger lifts: the other takes over from where it is
    Frame();
    EXPECT_EQ(Steering(400.0f, 500.0f), "");
    EXPECT_TRUE(Controls_Held(ACTION_FIRE));
    // 100 px left of where finger 2 took over, so the lead is to the left with no vertical part.
    Controls_FingerMoved(2, Vector2{500.0f, 300.0f});
    Frame();
    EXPECT_EQ(Steering(400.0f, 500.0f), "L");
    Controls_FingerUp(2);
    Frame();
    EXPECT_EQ(Steering(400.0f, 500.0f), "");
    EXPECT_FALSE(Controls_Held(ACTION_FIRE));
    Controls_FingerUp(2);  // a second end for the same finger changes nothing
    Controls_FingerDown(3, Vector2{100.0f, 100.0f});
    Controls_FingerDown(4, Vector2{200.0f, 100.0f});
    // Unlike Controls_FingerUp, which leaves a short tap to be reported, this drops the tap as
    // well: both fingers came down since the last frame, yet no point may be chosen.
    Controls_ReleaseFingers();  // the page lost the player's attention
    Frame();
    EXPECT_FALSE(Controls_Held(ACTION_FIRE));
    Vector2 tap{};
    EXPECT_FALSE(Controls_PointChosen(&tap));
}

TEST_F(ControlsTest, ATapShorterThanAFrameIsKeptForOneFrame) {
    Controls_FingerDown(7, Vector2{250.0f, 420.0f});
    // Down and up both arrive before the update. The point must survive until that update, but the
    // hold must not.
    Controls_FingerUp(7);
    Controls_Update();
    Vector2 tap{};
    ASSERT_TRUE(Controls_PointChosen(&tap));
    EXPECT_FLOAT_EQ(tap.x, 250.0f);
    EXPECT_FLOAT_EQ(tap.y, 420.0f);
    EXPECT_FALSE(Controls_Held(ACTION_FIRE)) << "the finger is gone";
    Frame();
    EXPECT_FALSE(Controls_PointChosen(&tap)) << "taken once";
}

TEST_F(ControlsTest, ThePauseButtonSitsInTheCornerAndNeitherSteersNorFires) {
    fake::SetScreenSize(2532, 1170);  // a phone on its side, 844 by 390 points at 3 px a point
    // The 1560 px wide field is centred, (2532 - 1560) / 2 = 486, and ends at x 2046. The pause
    // button's touch at x 2412 thus lands in the bar beside the field.
    Controls_SetView(Rectangle{486.0f, 0.0f, 1560.0f, 1170.0f}, 3.0f);
    EXPECT_FALSE(Controls_ScreenKeysWanted());
    fake::ClearDraws();
    Controls_DrawScreenButtons(false);
    EXPECT_TRUE(fake::Draws().empty()) << "no button before the first touch";

    Controls_FingerDown(1, Vector2{2532.0f - 120.0f, 120.0f});  // 40 points from both edges
    Controls_Update();
    EXPECT_TRUE(Controls_Pressed(ACTION_PAUSE));
    EXPECT_FALSE(Controls_Held(ACTION_FIRE));
    EXPECT_EQ(Steering(400.0f, 500.0f), "");
    EXPECT_TRUE(Controls_ScreenKeysWanted());
    // The finger is still down here, so a held touch must not count as a second press.
    Frame();
    EXPECT_FALSE(Controls_Pressed(ACTION_PAUSE)) << "one tap, one press";

    fake::ClearDraws();
    Controls_DrawScreenButtons(false);
    const auto boxes = fake::DrawsOf("DrawRectangleLines");
    ASSERT_EQ(boxes.size(), 1u);
    // The outline's first three arguments are its left, top and width in window pixels; dividing
    // by the 3 px a point turns them into points. 48 points are 144 px.
    const float x = boxes[0].args[0], y = boxes[0].args[1], size = boxes[0].args[2];
    EXPECT_GE(size / 3.0f, 48.0f) << "at least 48 points square";
    EXPECT_LE(std::fabs(2532.0f - (x + size / 2.0f)) / 3.0f, 60.0f) << "centre near the right edge";
    EXPECT_LE((y + size / 2.0f) / 3.0f, 60.0f) << "centre near the top edge";
    EXPECT_EQ(fake::DrawsOf("DrawTriangle").size(), 0u) << "the pause symbol while playing";
    fake::ClearDraws();
    Controls_DrawScreenButtons(true);
    EXPECT_EQ(fake::DrawsOf("DrawTriangle").size(), 1u) << "the play symbol while paused";

    // The finger on the button lifts first, so the fire checked below can come only from the one
    // in the middle of the field.
    Controls_FingerUp(1);
    Controls_FingerDown(2, Vector2{1200.0f, 600.0f});  // the middle: not the button
    Frame();
    EXPECT_FALSE(Controls_Pressed(ACTION_PAUSE));
    EXPECT_TRUE(Controls_Held(ACTION_FIRE));
}

TEST_F(ControlsTest, AGamepadPressAsksForTheScreenKeysAndAPluggedPadAloneDoesNot) {
    fake::SetGamepadAvailable(true);
    Controls_Update();
    EXPECT_FALSE(Controls_ScreenKeysWanted());
    // Frame() is split by hand because the press has to fall between the step to the next frame
    // and the update.
    fake::NextFrame();
    fake::PressButton(GAMEPAD_BUTTON_LEFT_FACE_DOWN);
    Controls_Update();
    EXPECT_TRUE(Controls_ScreenKeysWanted());
}

TEST_F(ControlsTest, OnlyTheKeyboardArrowsCountAsArrows) {
    fake::SetGamepadAvailable(true);
    // The pad's right button and a finger are both down before the first checks, so either one
    // leaking into the arrows would show.
    fake::PressButton(GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    Controls_FingerDown(1, Vector2{100.0f, 100.0f});
    Controls_Update();
    EXPECT_FALSE(Controls_ArrowPressed(ARROW_RIGHT));
    EXPECT_FALSE(Controls_ArrowHeld(ARROW_RIGHT));
    // No update runs between this key press and the checks, so the arrow functions have to see the
    // key without one.
    fake::PressKey(KEY_RIGHT);
    EXPECT_TRUE(Controls_ArrowPressed(ARROW_RIGHT));
    EXPECT_TRUE(Controls_ArrowHeld(ARROW_RIGHT));
}

}  // namespace
