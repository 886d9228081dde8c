// The player's controls: the keyboard, gamepad 0 and the fingers on a touch
// screen, turned into the game's actions. The rules ask for an action held or
// pressed; only this module knows where it came from.
#pragma once

#include "raylib.h"

// The game's actions, each bound to keys and gamepad buttons (and some to touch).
enum ControlAction {
    ACTION_MOVE_LEFT,   // held: steers the ship
    ACTION_MOVE_RIGHT,
    ACTION_MOVE_UP,
    ACTION_MOVE_DOWN,
    ACTION_FIRE,        // held
    ACTION_PAUSE,       // pressed: pause on or off
    ACTION_MENU_UP,     // pressed: moves a highlight
    ACTION_MENU_DOWN,
    ACTION_MENU_LEFT,
    ACTION_MENU_RIGHT,
    ACTION_CHOOSE,      // pressed: chooses the highlighted menu entry
    ACTION_ACCEPT,      // pressed: starts with the code typed
    ACTION_PRESS_KEY,   // pressed: presses the highlighted key of the digit pad
    ACTION_ERASE,       // pressed: removes the last digit typed
    ACTION_BACK,        // pressed: removes the last digit, or leaves an empty code entry
    ACTION_CANCEL,      // pressed: leaves the code entry
    ACTION_COUNT
};

// A direction of the keyboard's arrow keys.
enum ArrowKey { ARROW_LEFT, ARROW_RIGHT, ARROW_UP, ARROW_DOWN };

// Once a frame, before the rules read the controls: takes this frame's taps
// and finds a gamepad that has just come back.
void Controls_Update();

// The action is held in this frame.
bool Controls_Held(ControlAction action);
// The action was pressed in this frame.
bool Controls_Pressed(ControlAction action);
// The ship, at (x, y) and moving `step` px this frame, is steered towards
// `direction`: by its keys and buttons held, or towards the place that a
// finger held on the screen leads it to.
bool Controls_Steer(ControlAction direction, float x, float y, float step);
// The first digit key pressed this frame, number row before keypad; -1 if none.
int Controls_DigitPressed();
// An arrow key pressed / held in this frame (the keyboard alone).
bool Controls_ArrowPressed(ArrowKey arrow);
bool Controls_ArrowHeld(ArrowKey arrow);
// A point of the playing field chosen this frame (a tap), in field px;
// false when there was none.
bool Controls_PointChosen(Vector2 *point);
// A gamepad or a finger has been used in this run: the screens show the keys
// that they can press.
bool Controls_ScreenKeysWanted();
// Draws the on-screen buttons over the finished frame, in window px (the
// pause button once a finger has been used; its symbol says what it does).
void Controls_DrawScreenButtons(bool paused);

// ---- What the window system reports (the browser's touch events) ----------
// Window px per point of the page (the device pixel ratio), and the
// letterbox rectangle the field is drawn in, for this frame.
void Controls_SetView(Rectangle fieldOnScreen, float pixelsPerPoint);
// A finger touched the screen at `position` (window px).
void Controls_FingerDown(int id, Vector2 position);
// A finger moved.
void Controls_FingerMoved(int id, Vector2 position);
// A finger left the screen, or the system took the touch away.
void Controls_FingerUp(int id);
// Every finger and tap forgotten (the page lost the player's attention).
void Controls_ReleaseFingers();
// As at the start of a run: no finger, no tap, no gamepad or finger used yet.
void Controls_Reset();
