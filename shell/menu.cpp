// Title menu (START GAME, INSERT CODE, QUIT GAME) and the six-digit code entry
// whose number becomes the run's start score.
#include "shell/menu.h"

#include <array>
#include <cstring>

#include "audio/Sounds.h"
#include "common/controls.h"
#include "raylib.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr int kEntryCount = 3;
// Six digits give at most 999999, which fits an int; the buffer below has one more char for the
// terminator.
constexpr int kCodeLength = 6;

// Menu box.
constexpr int kBoxX = 488, kBoxY = 398, kBoxWidth = 300, kBoxHeight = 190;
constexpr Color kBoxFill = {0, 0, 0, 128};
constexpr Color kBoxOutline = {255, 255, 255, 220};
constexpr int kEntryFontSize = 30;
constexpr Color kHighlight = YELLOW;

struct MenuEntry {
    const char *text;
    int y;
};
// The order must match MenuChoice, since the selection index picks both the highlighted row here
// and the action in UpdateMenuEntries.
constexpr std::array<MenuEntry, kEntryCount> kEntries = {{
    {"START GAME", 426},
    {"INSERT CODE", 474},
    {"QUIT GAME", 522},
}};
enum MenuChoice { kChoiceStart = 0, kChoiceCode = 1, kChoiceQuit = 2 };

// Code entry box.
constexpr int kCodeBoxX = 150, kCodeBoxY = 190, kCodeBoxWidth = 500, kCodeBoxHeight = 260;
constexpr Color kCodeBoxFill = {0, 0, 0, 165};
constexpr int kCodeTitleFontSize = 26;
constexpr int kCodeTitleY = 260;
constexpr int kSlotFirstX = 272;
constexpr int kSlotSpacing = 50;
constexpr int kSlotCellOffset = 16;  // the cell starts this far left of the slot x
constexpr int kSlotCellWidth = 38;
constexpr int kDigitFontSize = 26;
constexpr int kDigitY = 342;
constexpr int kUnderscoreY = 350;
constexpr int kCursorY = 320, kCursorWidth = 6, kCursorHeight = 18;
constexpr float kCursorBlinksPerSecond = 3.0f;
constexpr const char *kCodeHint = "ENTER = START    ESC = BACK";
constexpr int kHintFontSize = 14;
constexpr int kHintY = 410;
constexpr Color kGrey = GRAY;
// A tap on a menu entry chooses it: the band of each entry's line.
constexpr int kEntryBandAbove = 9, kEntryBandHeight = 48;  // px, the entries' spacing

// Code entry with the digit pad, for a gamepad or a finger: the box grows,
// the slots move up and two rows of keys sit below them.
constexpr int kPadCodeBoxY = 110, kPadCodeBoxHeight = 380;
constexpr int kPadCodeTitleY = 140;
constexpr int kPadSlotsRise = 120;  // px the slots stand higher than without the pad
constexpr int kPadColumns = 6;
constexpr int kPadKeyWidth = 72, kPadKeyHeight = 64, kPadKeyGap = 8;
constexpr int kPadFirstKeyX = kCodeBoxX + (kCodeBoxWidth - kPadColumns * kPadKeyWidth - (kPadColumns - 1) * kPadKeyGap) / 2;
constexpr int kPadFirstKeyY = 280;
constexpr int kPadDigitFontSize = 30;
constexpr int kPadWordFontSize = 20;
constexpr Color kPadKeyFill = {255, 255, 255, 28};
constexpr Color kPadKeyOutline = {255, 255, 255, 150};
constexpr const char *kPadHint = "A = PRESS    B = DELETE    START = OK";
constexpr int kPadHintY = 446;
constexpr int kPadDelete = -1;  // the key's digit: removes one, or leaves an empty entry
constexpr int kPadAccept = -2;  // the key's digit: starts with six digits

struct PadKey {
    const char *label;
    int digit;
};
constexpr std::array<PadKey, 12> kPadKeys = {{
    {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6},
    {"7", 7}, {"8", 8}, {"9", 9}, {"0", 0}, {"DEL", kPadDelete}, {"OK", kPadAccept},
}};
constexpr const char *kPadLeaveLabel = "BACK";  // the delete key on an empty entry

namespace {

bool codeInputActive = false;
int codeInputLength = 0;
char codeInput[kCodeLength + 1] = {};
int padKey = 0;  // the digit pad's highlighted key

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

void CloseCodeInput() {
    codeInputActive = false;
    codeInputLength = 0;
    std::memset(codeInput, 0, sizeof codeInput);
}

void AddDigit(int digit) {
    if (codeInputLength >= kCodeLength) return;
    codeInput[codeInputLength] = static_cast<char>('0' + digit);
    codeInputLength++;
    codeInput[codeInputLength] = '\0';
}

void RemoveDigit() {
    if (codeInputLength == 0) return;
    codeInputLength--;
    codeInput[codeInputLength] = '\0';
}

// Six digits typed: the run starts at their number, first digit most significant.
bool AcceptCode(bool *startRequested, int *startScore) {
    if (codeInputLength != kCodeLength) return false;
    int value = 0;
    for (int i = 0; i < kCodeLength; i++) value = value * 10 + (codeInput[i] - '0');
    *startScore = value;
    *startRequested = true;
    CloseCodeInput();
    return true;
}

Rectangle PadKeyRect(int index) {
    const int column = index % kPadColumns, row = index / kPadColumns;
    return Rectangle{static_cast<float>(kPadFirstKeyX + column * (kPadKeyWidth + kPadKeyGap)),
                     static_cast<float>(kPadFirstKeyY + row * (kPadKeyHeight + kPadKeyGap)),
                     static_cast<float>(kPadKeyWidth), static_cast<float>(kPadKeyHeight)};
}

// The digit pad key pressed this frame (with the gamepad's A on the
// highlighted key, or by a tap); -1 if none. The D-pad walks the highlight
// round the rows and columns.
int PadKeyPressed() {
    const int count = static_cast<int>(kPadKeys.size());
    const int column = padKey % kPadColumns, row = padKey / kPadColumns;
    if (Controls_Pressed(ACTION_MENU_LEFT)) padKey = row * kPadColumns + (column + kPadColumns - 1) % kPadColumns;
    if (Controls_Pressed(ACTION_MENU_RIGHT)) padKey = row * kPadColumns + (column + 1) % kPadColumns;
    if (Controls_Pressed(ACTION_MENU_UP)) padKey = (padKey + count - kPadColumns) % count;
    if (Controls_Pressed(ACTION_MENU_DOWN)) padKey = (padKey + kPadColumns) % count;
    if (Controls_Pressed(ACTION_PRESS_KEY)) return padKey;
    Vector2 tap;
    if (!Controls_PointChosen(&tap)) return -1;
    for (int i = 0; i < count; i++)
        if (CheckCollisionPointRec(tap, PadKeyRect(i))) {
            padKey = i;
            return i;
        }
    return -1;
}

// The gamepad's B and the pad's delete key: the last digit goes, or the code
// entry closes when it holds none. Returns false when it closed.
bool EraseOrLeave() {
    if (codeInputLength > 0) {
        RemoveDigit();
        return true;
    }
    CloseCodeInput();
    return false;
}

// Returns false when the key closed the code entry.
bool PressPadKey(int key, bool *startRequested, int *startScore) {
    const int digit = kPadKeys[key].digit;
    if (digit == kPadAccept) return !AcceptCode(startRequested, startScore);
    if (digit == kPadDelete) return EraseOrLeave();
    AddDigit(digit);
    return true;
}

void UpdateCodeInput(bool *startRequested, int *startScore) {
    if (Controls_Pressed(ACTION_ERASE)) RemoveDigit();
    if (Controls_Pressed(ACTION_CANCEL)) {
        CloseCodeInput();
        return;
    }
    if (Controls_Pressed(ACTION_BACK) && !EraseOrLeave()) return;
    const int typed = codeInputLength;
    const int digit = Controls_DigitPressed();
    if (digit >= 0) AddDigit(digit);
    if (Controls_ScreenKeysWanted()) {
        const int key = PadKeyPressed();
        // At most one digit a frame, a typed one first.
        const bool digitKey = key >= 0 && kPadKeys[key].digit >= 0;
        if (key >= 0 && !(digitKey && codeInputLength != typed) && !PressPadKey(key, startRequested, startScore)) return;
    }
    if (Controls_Pressed(ACTION_ACCEPT)) AcceptCode(startRequested, startScore);
}

// The entry whose line was tapped this frame; -1 if none.
int TappedEntry() {
    Vector2 tap;
    if (!Controls_PointChosen(&tap)) return -1;
    for (int i = 0; i < kEntryCount; i++) {
        const Rectangle band = {static_cast<float>(kBoxX), static_cast<float>(kEntries[i].y - kEntryBandAbove),
                                static_cast<float>(kBoxWidth), static_cast<float>(kEntryBandHeight)};
        if (CheckCollisionPointRec(tap, band)) return i;
    }
    return -1;
}

void UpdateMenuEntries(int *selection, bool *startRequested, bool *quitRequested, int *startScore) {
    if (Controls_Pressed(ACTION_MENU_UP)) {
        *selection = (*selection + kEntryCount - 1) % kEntryCount;
        Sounds_PlayMovement();
    }
    if (Controls_Pressed(ACTION_MENU_DOWN)) {
        *selection = (*selection + 1) % kEntryCount;
        Sounds_PlayMovement();
    }
    const int tapped = TappedEntry();
    if (tapped >= 0) *selection = tapped;
    else if (!Controls_Pressed(ACTION_CHOOSE)) return;  // Alt+Enter belongs to the window toggle
    Sounds_PlayMenuSelect();
    switch (*selection) {
        case kChoiceStart:
            *startScore = 0;
            *startRequested = true;
            break;
        case kChoiceCode:
            CloseCodeInput();  // clears the digits; they are taken from the next frame on
            codeInputActive = true;
            padKey = 0;
            break;
        case kChoiceQuit: *quitRequested = true; break;
        default: break;
    }
}

// The box with its title and the six slots, `rise` px higher than their place
// without the digit pad.
void DrawCodeSlots(int boxY, int boxHeight, int titleY, int rise) {
    DrawRectangle(kCodeBoxX, boxY, kCodeBoxWidth, boxHeight, kCodeBoxFill);
    DrawRectangleLines(kCodeBoxX, boxY, kCodeBoxWidth, boxHeight, kBoxOutline);
    DrawTextCentred("INSERT CODE", kCodeTitleFontSize, 0, kFieldWidth, titleY, WHITE);
    const bool cursorOn = static_cast<long long>(kCursorBlinksPerSecond * GetTime()) % 2 == 0;
    for (int i = 0; i < kCodeLength; i++) {
        const int slotX = kSlotFirstX + kSlotSpacing * i;
        const int cellX = slotX - kSlotCellOffset;
        if (i < codeInputLength) {
            const char digit[2] = {codeInput[i], '\0'};
            DrawTextCentred(digit, kDigitFontSize, cellX, kSlotCellWidth, kDigitY - rise, WHITE);
        }
        DrawTextCentred("_", kDigitFontSize, cellX, kSlotCellWidth, kUnderscoreY - rise, kGrey);
        if (i == codeInputLength && cursorOn)
            DrawRectangle(slotX, kCursorY - rise, kCursorWidth, kCursorHeight, kHighlight);
    }
}

void DrawCodeInput() {
    DrawCodeSlots(kCodeBoxY, kCodeBoxHeight, kCodeTitleY, 0);
    DrawTextCentred(kCodeHint, kHintFontSize, 0, kFieldWidth, kHintY, kGrey);
}

// The code entry with the digit pad below the slots; the highlighted key is yellow.
void DrawCodeInputWithPad() {
    DrawCodeSlots(kPadCodeBoxY, kPadCodeBoxHeight, kPadCodeTitleY, kPadSlotsRise);
    for (int i = 0; i < static_cast<int>(kPadKeys.size()); i++) {
        const Rectangle r = PadKeyRect(i);
        const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
        const bool word = kPadKeys[i].digit < 0;
        const char *label = kPadKeys[i].digit == kPadDelete && codeInputLength == 0 ? kPadLeaveLabel : kPadKeys[i].label;
        const int fontSize = word ? kPadWordFontSize : kPadDigitFontSize;
        const Color ink = i == padKey ? kHighlight : WHITE;
        DrawRectangle(x, y, kPadKeyWidth, kPadKeyHeight, kPadKeyFill);
        DrawRectangleLines(x, y, kPadKeyWidth, kPadKeyHeight, i == padKey ? kHighlight : kPadKeyOutline);
        DrawTextCentred(label, fontSize, x, kPadKeyWidth, y + (kPadKeyHeight - fontSize) / 2, ink);
    }
    DrawTextCentred(kPadHint, kHintFontSize, 0, kFieldWidth, kPadHintY, kGrey);
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// One frame of menu input; reports a start (with its score) or a quit.
void Menu_Update(int *selection, bool *startRequested, bool *quitRequested, int *startScore) {
    *startRequested = false;
    *quitRequested = false;
    *startScore = -1;
    // The mode is tested once per call, so the Enter that opens the code entry is not also handled
    // by UpdateCodeInput in that frame. Without a start, the score stays -1.
    if (codeInputActive) UpdateCodeInput(startRequested, startScore);
    else UpdateMenuEntries(selection, startRequested, quitRequested, startScore);
}

// Draws the menu box or the code entry.
void Menu_Draw(int selection) {
    if (codeInputActive) {
        if (Controls_ScreenKeysWanted()) DrawCodeInputWithPad();
        else DrawCodeInput();
        return;
    }
    DrawRectangle(kBoxX, kBoxY, kBoxWidth, kBoxHeight, kBoxFill);
    DrawRectangleLines(kBoxX, kBoxY, kBoxWidth, kBoxHeight, kBoxOutline);
    for (int i = 0; i < kEntryCount; i++)
        DrawTextCentred(kEntries[i].text, kEntryFontSize, kBoxX, kBoxWidth, kEntries[i].y,
                        i == selection ? kHighlight : WHITE);
}
