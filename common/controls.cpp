// The player's controls. Keys and the buttons of gamepad 0 are read from raylib
// each time an action is asked for; fingers arrive from the window system as
// they touch, move and lift, between frames, and their taps are kept until the
// next frame takes them, so that a tap shorter than a frame is not lost.
// A finger held on the screen steers the ship the way the finger moves, from
// wherever it came down, and fires while it is held; the pause button sits in
// the window's top-right corner.
#include "common/controls.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr int kNoKey = KEY_NULL;
constexpr int kNoButton = GAMEPAD_BUTTON_UNKNOWN;
constexpr int kButtonCount = GAMEPAD_BUTTON_RIGHT_THUMB + 1;
constexpr int kMaxFingers = 10;
constexpr int kMaxPendingTaps = 16;

// The pause button: a square of this many points of the page, its centre this
// far from the window's top and right edges (a finger's width, in the corner
// where a thumb finds it); a touch a little outside the square still counts.
constexpr float kPauseButtonPoints = 56.0f;
constexpr float kPauseButtonInsetPoints = 40.0f;
constexpr float kPauseButtonSlackPoints = 10.0f;
constexpr float kPauseSymbolBarPoints = 7.0f;     // width of each of the two bars
constexpr float kPauseSymbolHeightPoints = 24.0f;
constexpr float kPauseSymbolGapPoints = 7.0f;     // between the bars
constexpr Color kButtonFill = {0, 0, 0, 120};
constexpr Color kButtonOutline = {255, 255, 255, 150};
constexpr Color kButtonSymbol = {255, 255, 255, 220};

// One action's bindings: up to two keys and two buttons of gamepad 0.
struct Binding {
    ControlAction action;
    int key;
    int otherKey;
    int button;
    int otherButton;
    bool notWithAlt;  // Alt with Enter belongs to the window toggle
};
constexpr std::array<Binding, ACTION_COUNT> kBindings = {{
    {ACTION_MOVE_LEFT, KEY_LEFT, kNoKey, GAMEPAD_BUTTON_LEFT_FACE_LEFT, kNoButton, false},
    {ACTION_MOVE_RIGHT, KEY_RIGHT, kNoKey, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, kNoButton, false},
    {ACTION_MOVE_UP, KEY_UP, kNoKey, GAMEPAD_BUTTON_LEFT_FACE_UP, kNoButton, false},
    {ACTION_MOVE_DOWN, KEY_DOWN, kNoKey, GAMEPAD_BUTTON_LEFT_FACE_DOWN, kNoButton, false},
    {ACTION_FIRE, KEY_F, kNoKey, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, kNoButton, false},
    {ACTION_PAUSE, KEY_P, KEY_F10, GAMEPAD_BUTTON_MIDDLE_RIGHT, kNoButton, false},
    {ACTION_MENU_UP, KEY_UP, kNoKey, GAMEPAD_BUTTON_LEFT_FACE_UP, kNoButton, false},
    {ACTION_MENU_DOWN, KEY_DOWN, kNoKey, GAMEPAD_BUTTON_LEFT_FACE_DOWN, kNoButton, false},
    {ACTION_MENU_LEFT, kNoKey, kNoKey, GAMEPAD_BUTTON_LEFT_FACE_LEFT, kNoButton, false},
    {ACTION_MENU_RIGHT, kNoKey, kNoKey, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, kNoButton, false},
    {ACTION_CHOOSE, KEY_ENTER, KEY_KP_ENTER, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, GAMEPAD_BUTTON_MIDDLE_RIGHT, true},
    {ACTION_ACCEPT, KEY_ENTER, KEY_KP_ENTER, GAMEPAD_BUTTON_MIDDLE_RIGHT, kNoButton, false},
    {ACTION_PRESS_KEY, kNoKey, kNoKey, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, kNoButton, false},
    {ACTION_ERASE, KEY_BACKSPACE, kNoKey, kNoButton, kNoButton, false},
    {ACTION_BACK, kNoKey, kNoKey, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, kNoButton, false},
    {ACTION_CANCEL, KEY_ESCAPE, kNoKey, kNoButton, kNoButton, false},
}};
constexpr std::array<int, 4> kArrowKeys = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};

// The table is indexed by action: each row stands at its action's place.
constexpr bool BindingsInActionOrder() {
    for (size_t i = 0; i < kBindings.size(); i++)
        if (kBindings[i].action != static_cast<ControlAction>(i)) return false;
    return true;
}
static_assert(BindingsInActionOrder());

namespace {

// A finger on the screen, in the order the fingers came down.
struct Finger {
    int id;
    Vector2 position;  // window px
    Vector2 downAt;    // window px where it came down, or where it took over the steering
    bool onButton;     // came down on the pause button: it neither steers nor fires
    bool anchored;     // the ship's place is taken as the one the finger started from
    Vector2 shipFrom;  // field px: the ship's place when the finger began to steer
};

std::array<Finger, kMaxFingers> fingers{};
int fingerCount = 0;
std::array<Vector2, kMaxPendingTaps> pendingTaps{};  // since the last frame, window px
int pendingTapCount = 0;
std::array<Vector2, kMaxPendingTaps> frameTaps{};    // this frame's
int frameTapCount = 0;
bool touchUsed = false;
bool padUsed = false;

// Gamepad 0 as seen last frame, and which of its buttons can be believed. SDL
// lets go of a pad's buttons when it is unplugged, but a window back end that
// only marks the pad gone keeps the state it had: a pad that comes back would
// then report a button as still down that was let go while it was away. Such
// a button counts again once the player has let go of it; one that goes down
// in the frame the pad appears is a real press.
bool padWasAvailable = false;
std::array<bool, kButtonCount> buttonTrusted = [] {
    std::array<bool, kButtonCount> all{};
    all.fill(true);
    return all;
}();

Rectangle fieldOnScreen = {0.0f, 0.0f, static_cast<float>(kFieldWidth), static_cast<float>(kFieldHeight)};
float pixelsPerPoint = 1.0f;

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

bool PadReady() { return IsGamepadAvailable(0); }

bool ButtonDown(int button) {
    return button != kNoButton && PadReady() && buttonTrusted[button] && IsGamepadButtonDown(0, button);
}

bool ButtonPressed(int button) {
    return button != kNoButton && PadReady() && buttonTrusted[button] && IsGamepadButtonPressed(0, button);
}

bool KeyDown(int key) { return key != kNoKey && IsKeyDown(key); }
bool KeyPressed(int key) { return key != kNoKey && IsKeyPressed(key); }

// The pause button's square in window px, with or without the slack around it.
Rectangle PauseButtonRect(float slackPoints) {
    const float size = (kPauseButtonPoints + 2.0f * slackPoints) * pixelsPerPoint;
    const float inset = kPauseButtonInsetPoints * pixelsPerPoint;
    return Rectangle{static_cast<float>(GetScreenWidth()) - inset - size / 2.0f, inset - size / 2.0f, size, size};
}

bool OnPauseButton(Vector2 position) { return CheckCollisionPointRec(position, PauseButtonRect(kPauseButtonSlackPoints)); }

Vector2 ToField(Vector2 position) {
    const float scale = fieldOnScreen.width / kFieldWidth;
    if (scale <= 0.0f) return Vector2{-1.0f, -1.0f};
    return Vector2{(position.x - fieldOnScreen.x) / scale, (position.y - fieldOnScreen.y) / scale};
}

Finger *FindFinger(int id) {
    for (int i = 0; i < fingerCount; i++)
        if (fingers[i].id == id) return &fingers[i];
    return nullptr;
}

// The finger that steers: the first one down that is not on a button.
Finger *SteeringFinger() {
    for (int i = 0; i < fingerCount; i++)
        if (!fingers[i].onButton) return &fingers[i];
    return nullptr;
}

bool PauseTapped() {
    if (!touchUsed) return false;
    for (int i = 0; i < frameTapCount; i++)
        if (OnPauseButton(frameTaps[i])) return true;
    return false;
}

// A button of a pad that has come back counts again once it is seen up.
void TrustButtonsOfReturningPad() {
    const bool available = PadReady();
    for (int button = 1; button < kButtonCount; button++) {
        const bool down = available && IsGamepadButtonDown(0, button);
        const bool stale = down && !IsGamepadButtonPressed(0, button);
        if (available && !padWasAvailable && stale) buttonTrusted[button] = false;
        else if (!down) buttonTrusted[button] = true;
        if (available && buttonTrusted[button] && IsGamepadButtonPressed(0, button)) padUsed = true;
    }
    padWasAvailable = available;
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

void Controls_Update() {
    TrustButtonsOfReturningPad();
    std::copy_n(pendingTaps.begin(), pendingTapCount, frameTaps.begin());
    frameTapCount = pendingTapCount;
    pendingTapCount = 0;
}

bool Controls_Held(ControlAction action) {
    const Binding &b = kBindings[action];
    if (b.notWithAlt && AltHeld()) return ButtonDown(b.button) || ButtonDown(b.otherButton);
    if (KeyDown(b.key) || KeyDown(b.otherKey) || ButtonDown(b.button) || ButtonDown(b.otherButton)) return true;
    return action == ACTION_FIRE && SteeringFinger() != nullptr;
}

bool Controls_Pressed(ControlAction action) {
    const Binding &b = kBindings[action];
    const bool keys = !(b.notWithAlt && AltHeld()) && (KeyPressed(b.key) || KeyPressed(b.otherKey));
    if (keys || ButtonPressed(b.button) || ButtonPressed(b.otherButton)) return true;
    return action == ACTION_PAUSE && PauseTapped();
}

bool Controls_Steer(ControlAction direction, float x, float y, float step) {
    if (Controls_Held(direction)) return true;
    Finger *finger = SteeringFinger();
    if (!finger) return false;
    if (!finger->anchored) {
        finger->shipFrom = Vector2{x, y};
        finger->anchored = true;
    }
    // The ship goes where the finger has moved it since it began to steer;
    // half a step either way is close enough: a whole step would overshoot
    // and the ship would shake about the place.
    const Vector2 at = ToField(finger->position);
    const Vector2 from = ToField(finger->downAt);
    const float dx = finger->shipFrom.x + at.x - from.x - x;
    const float dy = finger->shipFrom.y + at.y - from.y - y;
    const float near = step / 2.0f;
    switch (direction) {
        case ACTION_MOVE_LEFT: return dx < -near;
        case ACTION_MOVE_RIGHT: return dx > near;
        case ACTION_MOVE_UP: return dy < -near;
        case ACTION_MOVE_DOWN: return dy > near;
        default: return false;
    }
}

int Controls_DigitPressed() {
    for (int d = 0; d <= 9; d++)
        if (IsKeyPressed(KEY_ZERO + d)) return d;
    for (int d = 0; d <= 9; d++)
        if (IsKeyPressed(KEY_KP_0 + d)) return d;
    return -1;
}

bool Controls_ArrowPressed(ArrowKey arrow) { return IsKeyPressed(kArrowKeys[arrow]); }
bool Controls_ArrowHeld(ArrowKey arrow) { return IsKeyDown(kArrowKeys[arrow]); }

bool Controls_PointChosen(Vector2 *point) {
    if (frameTapCount == 0) return false;
    *point = ToField(frameTaps[0]);
    return true;
}

bool Controls_ScreenKeysWanted() { return touchUsed || padUsed; }

void Controls_DrawScreenButtons(bool paused) {
    if (!touchUsed) return;
    const Rectangle r = PauseButtonRect(0.0f);
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y), size = static_cast<int>(r.width);
    DrawRectangle(x, y, size, size, kButtonFill);
    DrawRectangleLines(x, y, size, size, kButtonOutline);
    const float cx = r.x + r.width / 2.0f, cy = r.y + r.height / 2.0f;
    const float half = kPauseSymbolHeightPoints * pixelsPerPoint / 2.0f;
    if (paused) {  // the play symbol: a tap goes on
        DrawTriangle(Vector2{cx - half * 0.8f, cy - half}, Vector2{cx - half * 0.8f, cy + half},
                     Vector2{cx + half, cy}, kButtonSymbol);
        return;
    }
    const float bar = kPauseSymbolBarPoints * pixelsPerPoint;
    const float gap = kPauseSymbolGapPoints * pixelsPerPoint;
    DrawRectangle(static_cast<int>(cx - gap / 2.0f - bar), static_cast<int>(cy - half), static_cast<int>(bar),
                  static_cast<int>(2.0f * half), kButtonSymbol);
    DrawRectangle(static_cast<int>(cx + gap / 2.0f), static_cast<int>(cy - half), static_cast<int>(bar),
                  static_cast<int>(2.0f * half), kButtonSymbol);
}

void Controls_SetView(Rectangle field, float pointScale) {
    fieldOnScreen = field;
    pixelsPerPoint = pointScale > 0.0f ? pointScale : 1.0f;
}

void Controls_FingerDown(int id, Vector2 position) {
    touchUsed = true;
    if (pendingTapCount < kMaxPendingTaps) pendingTaps[pendingTapCount++] = position;
    Finger *finger = FindFinger(id);
    if (!finger) {
        if (fingerCount == kMaxFingers) return;
        finger = &fingers[fingerCount++];
    }
    *finger = Finger{id, position, position, OnPauseButton(position), false, Vector2{0.0f, 0.0f}};
}

void Controls_FingerMoved(int id, Vector2 position) {
    if (Finger *finger = FindFinger(id)) finger->position = position;
}

void Controls_FingerUp(int id) {
    Finger *finger = FindFinger(id);
    if (!finger) return;
    std::copy(finger + 1, fingers.begin() + fingerCount, finger);
    fingerCount--;
    // A finger that takes over the steering leads the ship from where it is now.
    if (Finger *next = SteeringFinger(); next && !next->anchored) next->downAt = next->position;
}

void Controls_ReleaseFingers() {
    fingerCount = 0;
    pendingTapCount = 0;
    frameTapCount = 0;
}

void Controls_Reset() {
    Controls_ReleaseFingers();
    touchUsed = false;
    padUsed = false;
    padWasAvailable = false;
    buttonTrusted.fill(true);
    Controls_SetView(Rectangle{0.0f, 0.0f, static_cast<float>(kFieldWidth), static_cast<float>(kFieldHeight)}, 1.0f);
}
