// Title menu and code entry: highlight, choices, and every rule of the code entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/Sounds.h"
#include "common/controls.h"
#include "fake_raylib/fake_raylib.h"
#include "shell/menu.h"

namespace {

constexpr float kSlotFontSize = 26.0f;  // the typed digits'

// Menu_Update writes its answer through pointers to these fields. Each frame starts from a fresh
// result, so a score still at -1 means that the frame reported none, as when QUIT GAME is chosen.
struct MenuResult {
    bool start = false;
    bool quit = false;
    int score = -1;
};

// The fixture stands in for the game loop: a helper feeds one frame of input, runs Menu_Update and
// moves the fake on a frame. What the menu shows is read back by clearing the recorded draws,
// calling Menu_Draw and searching its texts. The open code entry lives in the menu module rather
// than here, so SetUp has to close it between tests.
class MenuTest : public ::testing::Test {
protected:
    // The highlighted entry belongs to the caller: 0 is START GAME, 1 INSERT CODE, 2 QUIT GAME.
    // Tests may set it directly instead of walking there.
    int selection = 0;

    void SetUp() override {
        fake::Reset();
        Controls_Reset();
        Sounds_Init();
        // Leave any code entry an earlier test opened.
        fake::PressKey(KEY_ESCAPE);
        Frame();
        // The empty Frame above releases only the keys passed to it, so Escape has to be let go
        // here or it would stay down into the test.
        fake::ReleaseAllKeys();
    }

    // One frame with the keys pressed in it.
    MenuResult Frame(std::initializer_list<int> pressed = {}, std::initializer_list<int> held = {}) {
        for (int k : held) fake::HoldKey(k);
        for (int k : pressed) fake::PressKey(k);
        MenuResult r;
        Menu_Update(&selection, &r.start, &r.quit, &r.score);
        // The fake moves on only after Menu_Update has seen the presses. Releasing the keys
        // afterwards lets the next frame press the same key anew, which a code such as 000000
        // depends on.
        fake::NextFrame();
        for (int k : pressed) fake::ReleaseKey(k);
        for (int k : held) fake::ReleaseKey(k);
        return r;
    }

    // One frame in which gamepad 0 presses `button`.
    MenuResult PadFrame(int button) {
        // The gamepad stays available for the rest of the test.
        fake::SetGamepadAvailable(true);
        fake::PressButton(button);
        // Frame leaves this call out, being for the keyboard alone. Here it must come between the
        // press and Menu_Update, so that the menu meets the button in the same frame.
        Controls_Update();
        MenuResult r;
        Menu_Update(&selection, &r.start, &r.quit, &r.score);
        fake::NextFrame();
        fake::ReleaseButton(button);
        return r;
    }

    // One frame in which a finger taps the field at (x, y) (an 800 by 600 window).
    MenuResult TapFrame(float x, float y) {
        // Finger 1 goes down and up before the single Controls_Update, so the whole tap falls into
        // one frame.
        Controls_FingerDown(1, Vector2{x, y});
        Controls_FingerUp(1);
        Controls_Update();
        MenuResult r;
        Menu_Update(&selection, &r.start, &r.quit, &r.score);
        fake::NextFrame();
        return r;
    }

    // The centre of the digit pad's key with this label, as drawn.
    Vector2 PadKeyCentre(const std::string &label) {
        // The point returned lies 4 px right of and below the label's drawn position, which is
        // enough to hit the key. The first text equal to the label wins, and typed digits are
        // drawn as one-character texts too, so ask only for a digit that is not yet in the code.
        fake::ClearDraws();
        Menu_Draw(selection);
        const auto texts = fake::DrawsOf("DrawText");
        for (const auto &d : texts)
            if (d.text == label) return Vector2{d.args[0] + 4.0f, d.args[1] + 4.0f};
        // This marks the test as failed but does not stop it; the caller goes on with the point
        // (0, 0).
        ADD_FAILURE() << "no key " << label;
        return Vector2{0.0f, 0.0f};
    }

    // Compares whole texts, so a word inside a longer line does not count.
    bool Drawn(const std::string &text) {
        fake::ClearDraws();
        Menu_Draw(selection);
        for (const auto &d : fake::DrawsOf("DrawText"))
            if (d.text == text) return true;
        return false;
    }

    void OpenCodeEntry() {
        selection = 1;
        Frame({KEY_ENTER});
    }

    // Spends one frame on each digit, because the code entry takes no more than one a frame. Only
    // the last frame's result comes back. The number row's key codes are consecutive, so '5'
    // becomes KEY_ZERO + 5, which is KEY_FIVE.
    MenuResult TypeDigits(const std::string &digits) {
        MenuResult r;
        for (char c : digits) r = Frame({KEY_ZERO + (c - '0')});
        return r;
    }

    // The digits the code entry shows, read from what it draws.
    std::string ShownDigits() {
        // The digits are joined in the order they are drawn. An empty string can mean an empty
        // code or a closed entry; CodeEntryShown tells the two apart.
        fake::ClearDraws();
        Menu_Draw(selection);
        std::string shown;
        for (const auto &d : fake::DrawsOf("DrawText"))
            if (d.text.size() == 1 && d.text[0] >= '0' && d.text[0] <= '9' && d.args[2] == kSlotFontSize)
                shown += d.text;  // the slots' digits, not the digit pad's keys
        return shown;
    }

    // The code entry shows its six slots as underscores.
    bool CodeEntryShown() {
        fake::ClearDraws();
        Menu_Draw(selection);
        for (const auto &d : fake::DrawsOf("DrawText"))
            if (d.text == "_") return true;
        return false;
    }

    int PlayEvents() {
        int n = 0;
        // rfind with position 0 matches only at the start of the text, so this adds 1 for each
        // event beginning with "play:" and 0 for others.
        for (const auto &e : fake::SoundEvents()) n += e.rfind("play:", 0) == 0;
        return n;
    }
};

TEST_F(MenuTest, ArrowsWrapAroundBothWaysWithOneSoundEach) {
    const int before = PlayEvents();
    Frame({KEY_UP});
    EXPECT_EQ(selection, 2) << "up from START GAME highlights QUIT GAME";
    Frame({KEY_DOWN});
    EXPECT_EQ(selection, 0) << "down from QUIT GAME highlights START GAME";
    Frame({KEY_UP, KEY_DOWN});
    EXPECT_EQ(selection, 0) << "up then down in one frame";
    // One sound for each of the first two frames and two for the third. The last selection would
    // be 0 even if both keys had been ignored; the count shows that both moves took place.
    EXPECT_EQ(PlayEvents() - before, 4);
}

TEST_F(MenuTest, EnterChoosesTheHighlightedEntry) {
    MenuResult r = Frame({KEY_ENTER});
    EXPECT_TRUE(r.start);
    EXPECT_EQ(r.score, 0);
    selection = 2;
    r = Frame({KEY_KP_ENTER});
    EXPECT_TRUE(r.quit);
    EXPECT_FALSE(r.start);
    EXPECT_EQ(r.score, -1);
}

TEST_F(MenuTest, AltEnterDoesNotChoose) {
    // Alt+Enter is a window key, so the menu must not take its Enter as a choice as well.
    for (int alt : {KEY_LEFT_ALT, KEY_RIGHT_ALT}) {
        selection = 0;
        EXPECT_FALSE(Frame({KEY_ENTER}, {alt}).start) << "START GAME";
        selection = 1;
        Frame({KEY_ENTER}, {alt});
        EXPECT_FALSE(CodeEntryShown()) << "INSERT CODE";
        selection = 2;
        EXPECT_FALSE(Frame({KEY_ENTER}, {alt}).quit) << "QUIT GAME";
    }
}

TEST_F(MenuTest, EscapeInTheMenuDoesNothing) {
    selection = 1;
    MenuResult r = Frame({KEY_ESCAPE});
    EXPECT_FALSE(r.start || r.quit);
    EXPECT_EQ(selection, 1);
}

TEST_F(MenuTest, SixDigitsAndEnterStartAtThatScore) {
    OpenCodeEntry();
    EXPECT_FALSE(TypeDigits("12345").start);
    MenuResult r = Frame({KEY_ENTER});
    EXPECT_FALSE(r.start) << "Enter after five digits does nothing";
    // This works only if the digit is taken before Enter is judged; the other way round, Enter
    // would still find five digits.
    r = Frame({KEY_SIX, KEY_ENTER});
    EXPECT_TRUE(r.start) << "the sixth digit and Enter in one frame are taken together";
    EXPECT_EQ(r.score, 123456);
    EXPECT_EQ(ShownDigits(), "") << "an accepted code closes the entry";
}

TEST_F(MenuTest, SixZerosStartAtZero) {
    OpenCodeEntry();
    TypeDigits("000000");
    MenuResult r = Frame({KEY_ENTER});
    EXPECT_TRUE(r.start);
    // An all-zero code is a valid one and gives the same score as START GAME, not the -1 of a
    // frame without a score.
    EXPECT_EQ(r.score, 0);
}

TEST_F(MenuTest, DigitRulesOfTheCodeEntry) {
    OpenCodeEntry();
    Frame({KEY_KP_7});
    EXPECT_EQ(ShownDigits(), "7") << "keypad digits count";
    // The 3 wins although the keypad's 1 is lower and the 9 is pressed before it, so neither value
    // alone nor the order of pressing decides.
    Frame({KEY_KP_1, KEY_NINE, KEY_THREE});
    EXPECT_EQ(ShownDigits(), "73") << "one digit a frame, number row before keypad, 0 before 9";
    TypeDigits("4567");
    EXPECT_EQ(ShownDigits(), "734567");
    Frame({KEY_EIGHT});
    EXPECT_EQ(ShownDigits(), "734567") << "a seventh digit is ignored";
    Frame({KEY_BACKSPACE});
    EXPECT_EQ(ShownDigits(), "73456");
    Frame({KEY_ESCAPE});
    EXPECT_EQ(ShownDigits(), "") << "escape closes the entry and drops the digits";
    EXPECT_EQ(selection, 1) << "the menu shows again with the same entry";
    // Opening the entry again shows that Escape really dropped the digits and did not just hide
    // them.
    OpenCodeEntry();
    EXPECT_EQ(ShownDigits(), "");
}

TEST_F(MenuTest, CodeEntryIgnoresArrowsAndIsSilent) {
    OpenCodeEntry();
    // Counted after the entry is open, since choosing INSERT CODE makes a sound of its own.
    const int before = PlayEvents();
    Frame({KEY_UP});
    Frame({KEY_ONE});
    Frame({KEY_BACKSPACE});
    EXPECT_EQ(selection, 1);
    EXPECT_EQ(PlayEvents(), before);
}

TEST_F(MenuTest, MenuBoxHighlightsTheSelectionInYellow) {
    selection = 1;
    fake::ClearDraws();
    Menu_Draw(selection);
    const auto texts = fake::DrawsOf("DrawText");
    // The loop below indexes three texts in drawing order, so a wrong count has to end the test
    // here.
    ASSERT_EQ(texts.size(), 3u);
    const std::vector<std::pair<std::string, int>> expected = {{"START GAME", 426}, {"INSERT CODE", 474}, {"QUIT GAME", 522}};
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(texts[i].text, expected[i].first);
        // Each label is centred in a span 300 px wide starting at x = 488: a label 100 px wide
        // would start at 588.
        EXPECT_EQ(texts[i].args[0], 488 + (300 - fake::MeasuredWidth(expected[i].first.c_str(), 30)) / 2);
        EXPECT_EQ(texts[i].args[1], expected[i].second);
        const Color c = texts[i].color;
        // These are the components of raylib's YELLOW; the other two entries must be pure white.
        if (i == 1) EXPECT_TRUE(c.r == 253 && c.g == 249 && c.b == 0);
        else EXPECT_TRUE(c.r == 255 && c.g == 255 && c.b == 255);
    }
}

TEST_F(MenuTest, CursorBlinksAtTheNextSlotAndHidesAtSixDigits) {
    OpenCodeEntry();
    TypeDigits("12");
    auto cursors = [&](double t) {
        fake::SetTime(t);
        fake::ClearDraws();
        Menu_Draw(selection);
        std::vector<float> xs;
        // The cursor is recognised by its size alone, 6 by 18 px.
        for (const auto &d : fake::DrawsOf("DrawRectangle"))
            if (d.args[2] == 6 && d.args[3] == 18) xs.push_back(d.args[0]);
        return xs;
    };
    EXPECT_EQ(cursors(0.1), std::vector<float>{372.0f}) << "slot 2 at 272 + 2 * 50";
    EXPECT_TRUE(cursors(0.4).empty()) << "off for the second third of a second";
    TypeDigits("3456");
    // At 0.1 s the blink is in its visible part, as checked above, so only the full code can be
    // hiding the cursor.
    EXPECT_TRUE(cursors(0.1).empty());
}

}  // namespace

namespace {

TEST_F(MenuTest, TheGamepadWalksTheMenuAndChoosesWithAOrStart) {
    PadFrame(GAMEPAD_BUTTON_LEFT_FACE_UP);
    EXPECT_EQ(selection, 2) << "up from START GAME wraps to QUIT GAME";
    PadFrame(GAMEPAD_BUTTON_LEFT_FACE_DOWN);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(PlayEvents(), 2) << "one blip for each move";
    const MenuResult start = PadFrame(GAMEPAD_BUTTON_MIDDLE_RIGHT);
    EXPECT_TRUE(start.start);
    EXPECT_EQ(start.score, 0);
    selection = 2;
    EXPECT_TRUE(PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_DOWN).quit);
    EXPECT_EQ(PlayEvents(), 4) << "the choosing sound with each choice";
}

TEST_F(MenuTest, TheGamepadAloneEntersACode) {
    selection = 1;
    PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    ASSERT_TRUE(CodeEntryShown());
    EXPECT_TRUE(Drawn("BACK")) << "the digit pad is shown, its delete key reading BACK on an empty code";
    // 0, 4, 0, 0, 0, 0: "0" is the fourth key of the second row.
    PadFrame(GAMEPAD_BUTTON_LEFT_FACE_DOWN);
    // The focus starts on "1", the first key of the first row. One step down and three to the
    // right reach the fourth key of the second row.
    PadFrame(GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    PadFrame(GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    PadFrame(GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    EXPECT_EQ(ShownDigits(), "0");
    PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);  // B deletes the second 0
    EXPECT_EQ(ShownDigits(), "0");
    EXPECT_TRUE(Drawn("DEL"));
    PadFrame(GAMEPAD_BUTTON_LEFT_FACE_UP);  // "4", above "0"
    PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    PadFrame(GAMEPAD_BUTTON_LEFT_FACE_DOWN);
    // The focus is back on "0" after the step up to "4", so four presses turn 04 into 040000.
    for (int i = 0; i < 4; i++) PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    EXPECT_EQ(ShownDigits(), "040000");
    PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    EXPECT_EQ(ShownDigits(), "040000") << "a seventh digit is ignored";
    // Start accepts the code wherever the focus is; A would only press the focused "0" again.
    const MenuResult r = PadFrame(GAMEPAD_BUTTON_MIDDLE_RIGHT);
    EXPECT_TRUE(r.start);
    EXPECT_EQ(r.score, 40000);
    EXPECT_FALSE(CodeEntryShown());
}

TEST_F(MenuTest, BOnAnEmptyCodeLeavesTheCodeEntry) {
    selection = 1;
    PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);  // "1"
    PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    EXPECT_TRUE(CodeEntryShown()) << "B first deletes";
    PadFrame(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    EXPECT_FALSE(CodeEntryShown());
    EXPECT_EQ(selection, 1) << "back in the menu on the same entry";
}

TEST_F(MenuTest, ATapChoosesAnEntryAndTheDigitPadTakesACodeByTouch) {
    EXPECT_TRUE(TapFrame(600.0f, 540.0f).quit) << "QUIT GAME's line";
    EXPECT_EQ(selection, 2);
    const MenuResult nothing = TapFrame(100.0f, 100.0f);
    EXPECT_FALSE(nothing.start || nothing.quit) << "a tap beside the box chooses nothing";
    TapFrame(640.0f, 490.0f);  // INSERT CODE's line
    ASSERT_TRUE(CodeEntryShown());
    // One sound for QUIT GAME and one for INSERT CODE; the tap beside the box adds none.
    EXPECT_EQ(PlayEvents(), 2) << "the choosing sound, as Enter makes it";
    for (const char *digit : {"1", "2", "3", "4", "5"}) {
        const Vector2 key = PadKeyCentre(digit);
        TapFrame(key.x, key.y);
    }
    Vector2 ok = PadKeyCentre("OK");
    EXPECT_FALSE(TapFrame(ok.x, ok.y).start) << "OK after five digits does nothing";
    // The delete key has this label only while the code holds digits, so it can be looked up only
    // after typing.
    const Vector2 del = PadKeyCentre("DEL");
    TapFrame(del.x, del.y);
    EXPECT_EQ(ShownDigits(), "1234");
    for (const char *digit : {"5", "6"}) {
        const Vector2 key = PadKeyCentre(digit);
        TapFrame(key.x, key.y);
    }
    // The position found for OK earlier still holds, as the keys stay in place while the code
    // changes.
    const MenuResult r = TapFrame(ok.x, ok.y);
    EXPECT_TRUE(r.start);
    EXPECT_EQ(r.score, 123456);
}

TEST_F(MenuTest, KeyboardPlayersSeeTheCodeEntryWithoutTheDigitPad) {
    fake::SetGamepadAvailable(true);  // plugged in but not used
    Controls_Update();
    OpenCodeEntry();
    ASSERT_TRUE(CodeEntryShown());
    // The keyboard hint also contains this word, but Drawn matches whole texts, so only the pad's
    // delete key could be found here.
    EXPECT_FALSE(Drawn("BACK"));
    EXPECT_TRUE(Drawn("ENTER = START    ESC = BACK"));
}

}  // namespace
