// Title menu (START GAME, INSERT CODE, QUIT GAME) and the six-digit code entry
// whose number becomes the run's start score.
#include "shell/menu.h"

#include <array>
#include <cstring>

#include "audio/Sounds.h"
#include "raylib.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr int kEntryCount = 3;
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

namespace {

bool codeInputActive = false;
int codeInputLength = 0;
char codeInput[kCodeLength + 1] = {};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

void CloseCodeInput() {
    codeInputActive = false;
    codeInputLength = 0;
    std::memset(codeInput, 0, sizeof codeInput);
}

// The first digit key pressed this frame, number row before keypad; -1 if none.
int PressedDigit() {
    for (int d = 0; d <= 9; d++)
        if (IsKeyPressed(KEY_ZERO + d)) return d;
    for (int d = 0; d <= 9; d++)
        if (IsKeyPressed(KEY_KP_0 + d)) return d;
    return -1;
}

bool EnterPressed() { return IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER); }

void UpdateCodeInput(bool *startRequested, int *startScore) {
    if (IsKeyPressed(KEY_BACKSPACE) && codeInputLength > 0) {
        codeInputLength--;
        codeInput[codeInputLength] = '\0';
    }
    if (IsKeyPressed(KEY_ESCAPE)) {
        CloseCodeInput();
        return;
    }
    if (codeInputLength < kCodeLength) {
        const int digit = PressedDigit();
        if (digit >= 0) {
            codeInput[codeInputLength] = static_cast<char>('0' + digit);
            codeInputLength++;
            codeInput[codeInputLength] = '\0';
        }
    }
    if (EnterPressed() && codeInputLength == kCodeLength) {
        int value = 0;
        for (int i = 0; i < kCodeLength; i++) value = value * 10 + (codeInput[i] - '0');
        *startScore = value;
        *startRequested = true;
        CloseCodeInput();
    }
}

void UpdateMenuEntries(int *selection, bool *startRequested, bool *quitRequested, int *startScore) {
    if (IsKeyPressed(KEY_UP)) {
        *selection = (*selection + kEntryCount - 1) % kEntryCount;
        Sounds_PlayMovement();
    }
    if (IsKeyPressed(KEY_DOWN)) {
        *selection = (*selection + 1) % kEntryCount;
        Sounds_PlayMovement();
    }
    if (AltHeld()) return;  // Alt+Enter belongs to the window toggle
    if (!EnterPressed()) return;
    Sounds_PlayMenuSelect();
    switch (*selection) {
        case kChoiceStart:
            *startScore = 0;
            *startRequested = true;
            break;
        case kChoiceCode:
            CloseCodeInput();  // clears the digits; they are taken from the next frame on
            codeInputActive = true;
            break;
        case kChoiceQuit: *quitRequested = true; break;
        default: break;
    }
}

void DrawCodeInput() {
    DrawRectangle(kCodeBoxX, kCodeBoxY, kCodeBoxWidth, kCodeBoxHeight, kCodeBoxFill);
    DrawRectangleLines(kCodeBoxX, kCodeBoxY, kCodeBoxWidth, kCodeBoxHeight, kBoxOutline);
    DrawTextCentred("INSERT CODE", kCodeTitleFontSize, 0, kFieldWidth, kCodeTitleY, WHITE);
    const bool cursorOn = static_cast<long long>(kCursorBlinksPerSecond * GetTime()) % 2 == 0;
    for (int i = 0; i < kCodeLength; i++) {
        const int slotX = kSlotFirstX + kSlotSpacing * i;
        const int cellX = slotX - kSlotCellOffset;
        if (i < codeInputLength) {
            const char digit[2] = {codeInput[i], '\0'};
            DrawTextCentred(digit, kDigitFontSize, cellX, kSlotCellWidth, kDigitY, WHITE);
        }
        DrawTextCentred("_", kDigitFontSize, cellX, kSlotCellWidth, kUnderscoreY, kGrey);
        if (i == codeInputLength && cursorOn) DrawRectangle(slotX, kCursorY, kCursorWidth, kCursorHeight, kHighlight);
    }
    DrawTextCentred(kCodeHint, kHintFontSize, 0, kFieldWidth, kHintY, kGrey);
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
    if (codeInputActive) UpdateCodeInput(startRequested, startScore);
    else UpdateMenuEntries(selection, startRequested, quitRequested, startScore);
}

// Draws the menu box or the code entry.
void Menu_Draw(int selection) {
    if (codeInputActive) {
        DrawCodeInput();
        return;
    }
    DrawRectangle(kBoxX, kBoxY, kBoxWidth, kBoxHeight, kBoxFill);
    DrawRectangleLines(kBoxX, kBoxY, kBoxWidth, kBoxHeight, kBoxOutline);
    for (int i = 0; i < kEntryCount; i++)
        DrawTextCentred(kEntries[i].text, kEntryFontSize, kBoxX, kBoxWidth, kEntries[i].y,
                        i == selection ? kHighlight : WHITE);
}
