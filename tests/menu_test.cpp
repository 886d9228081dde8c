// Title menu and code entry: highlight, choices, and every rule of the code entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/Sounds.h"
#include "fake_raylib/fake_raylib.h"
#include "shell/menu.h"

namespace {

// The -1 default lets a test tell "no score reported" from a start at 0: choosing QUIT GAME must
// leave it at -1, while START GAME reports 0.
struct MenuResult {
    bool start = false;
    bool quit = false;
    int score = -1;
};

class MenuTest : public ::testing::Test {
protected:
    int selection = 0;

    // Whether the code entry is open is kept by the menu module, not by this fixture, so it
    // outlives a test. Frame() with empty lists lets Menu_Update see the Escape pressed just
    // before, and it releases only keys passed to it, which is why the keys are released
    // separately afterwards.
    void SetUp() override {
        fake::Reset();
        Sounds_Init();
        // Leave any code entry an earlier test opened.
        fake::PressKey(KEY_ESCAPE);
        Frame();
        fake::ReleaseAllKeys();
    }

    // One frame with the keys pressed in it.
    MenuResult Frame(std::initializer_list<int> pressed = {}, std::initializer_list<int> held = {}) {
        for (int k : held) fake::HoldKey(k);
        for (int k : pressed) fake::PressKey(k);
        MenuResult r;
        Menu_Update(&selection, &r.start, &r.quit, &r.score);
        fake::NextFrame();
        for (int k : pressed) fake::ReleaseKey(k);
        for (int k : held) fake::ReleaseKey(k);
        return r;
    }

    // Entry 1 is INSERT CODE. This works only while the menu is showing.
    void OpenCodeEntry() {
        selection = 1;
        Frame({KEY_ENTER});
    }

    // Each digit gets its own frame because the code entry takes one digit a frame. Number row key
    // codes are consecutive, so '5' becomes KEY_ZERO + 5, which is KEY_FIVE. Only the result of
    // the last frame is returned.
    MenuResult TypeDigits(const std::string &digits) {
        MenuResult r;
        for (char c : digits) r = Frame({KEY_ZERO + (c - '0')});
        return r;
    }

    // The digits the code entry shows, read from what it draws.
    std::string ShownDigits() {
        fake::ClearDraws();
        Menu_Draw(selection);
        std::string shown;
        // The one-character filter skips labels and the underscores of empty slots. The result is
        // empty both when no digit has been typed and when the menu is showing.
        for (const auto &d : fake::DrawsOf("DrawText"))
            if (d.text.size() == 1 && d.text[0] >= '0' && d.text[0] <= '9') shown += d.text;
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

    // Counts over the whole event log, so callers compare against a count taken earlier.
    int PlayEvents() {
        int n = 0;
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
    // Up goes from 0 to 2 and down goes back to 0. The highlight alone could not show that both
    // keys were handled; the total of four sounds does.
    Frame({KEY_UP, KEY_DOWN});
    EXPECT_EQ(selection, 0) << "up then down in one frame";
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
    for (int alt : {KEY_LEFT_ALT, KEY_RIGHT_ALT}) {
        selection = 0;
        EXPECT_FALSE(Frame({KEY_ENTER}, {alt}).start) << "START GAME";
        selection = 1;
        // Opening the code entry sets no result flag, so the check has to look at what is drawn.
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
    // The digit has to be handled before Enter: 12345 becomes 123456 first, and only then is the
    // code complete.
    r = Frame({KEY_SIX, KEY_ENTER});
    EXPECT_TRUE(r.start) << "the sixth digit and Enter in one frame are taken together";
    EXPECT_EQ(r.score, 123456);
    EXPECT_EQ(ShownDigits(), "") << "an accepted code closes the entry";
}

TEST_F(MenuTest, SixZerosStartAtZero) {
    OpenCodeEntry();
    // Completeness depends on the number of digits, not on their value, so leading zeros count.
    TypeDigits("000000");
    MenuResult r = Frame({KEY_ENTER});
    EXPECT_TRUE(r.start);
    EXPECT_EQ(r.score, 0);
}

TEST_F(MenuTest, DigitRulesOfTheCodeEntry) {
    OpenCodeEntry();
    Frame({KEY_KP_7});
    EXPECT_EQ(ShownDigits(), "7") << "keypad digits count";
    // The number row is searched from 0 upwards, so 3 is found before 9. The keypad 1 loses
    // although it is the lowest digit pressed.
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
    // Opening the entry again shows that the digits were really dropped and not just hidden.
    OpenCodeEntry();
    EXPECT_EQ(ShownDigits(), "");
}

TEST_F(MenuTest, CodeEntryIgnoresArrowsAndIsSilent) {
    OpenCodeEntry();
    // Taken after the entry is open, so a sound made by opening it is not counted.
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
    ASSERT_EQ(texts.size(), 3u);
    const std::vector<std::pair<std::string, int>> expected = {{"START GAME", 426}, {"INSERT CODE", 474}, {"QUIT GAME", 522}};
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(texts[i].text, expected[i].first);
        // Each text is centred in a box 300 px wide that starts at x 488; a text 180 px wide would
        // start at 548.
        EXPECT_EQ(texts[i].args[0], 488 + (300 - fake::MeasuredWidth(expected[i].first.c_str(), 30)) / 2);
        EXPECT_EQ(texts[i].args[1], expected[i].second);
        const Color c = texts[i].color;
        if (i == 1) EXPECT_TRUE(c.r == 253 && c.g == 249 && c.b == 0);
        else EXPECT_TRUE(c.r == 255 && c.g == 255 && c.b == 255);
    }
}

TEST_F(MenuTest, CursorBlinksAtTheNextSlotAndHidesAtSixDigits) {
    OpenCodeEntry();
    TypeDigits("12");
    // Returns the x of each cursor drawn at time t. The cursor is recognised by its size of 6 by
    // 18 px.
    auto cursors = [&](double t) {
        fake::SetTime(t);
        fake::ClearDraws();
        Menu_Draw(selection);
        std::vector<float> xs;
        for (const auto &d : fake::DrawsOf("DrawRectangle"))
            if (d.args[2] == 6 && d.args[3] == 18) xs.push_back(d.args[0]);
        return xs;
    };
    EXPECT_EQ(cursors(0.1), std::vector<float>{372.0f}) << "slot 2 at 272 + 2 * 50";
    EXPECT_TRUE(cursors(0.4).empty()) << "off for the second third of a second";
    TypeDigits("3456");
    // At 0.1 s the cursor was visible with two digits, so here it is the full entry that hides it
    // and not the blinking.
    EXPECT_TRUE(cursors(0.1).empty());
}

}  // namespace
