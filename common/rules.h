// The playing field, and the rules every module shares: a new object takes the
// lowest free slot of its pool, two objects touch when their centres are
// strictly closer than the stated radius, a fading picture keeps its colour and
// changes only its alpha, a chance is one roll against a threshold, a text is
// centred by integer division, and Alt with Enter belongs to the window.
#pragma once

#include <cmath>

#include "raylib.h"

// Width of the playing field: the game layer's, whatever the window's.
constexpr int kFieldWidth = 800;  // px
// Height of the playing field: the game layer's, whatever the window's.
constexpr int kFieldHeight = 600;  // px

// Index of the lowest slot whose `active` is false, or -1 when all are in use.
template <typename Pool>
int FirstFreeSlot(const Pool &pool) {
    int index = 0;
    for (const auto &slot : pool) {
        if (!slot.active) return index;
        index++;
    }
    return -1;
}

// Strict circle test on centres, in single precision.
inline bool CirclesTouch(float ax, float ay, float bx, float by, float radius) {
    const float dx = ax - bx;
    const float dy = ay - by;
    return std::sqrt(dx * dx + dy * dy) < radius;
}

// `color` with its alpha replaced; `alpha` is 0 (clear) to 255 (opaque).
inline Color WithAlpha(Color color, int alpha) {
    color.a = static_cast<unsigned char>(alpha);
    return color;
}

// A chance rolled once; a roll equal to the threshold counts.
inline bool RollAtMost(int lo, int hi, int threshold) { return GetRandomValue(lo, hi) <= threshold; }

// A random start phase in tenths of a radian, so that animations run out of step.
inline float RandomPhase() { return static_cast<float>(GetRandomValue(0, 100)) / 10.0f; }

// The x at which `text` stands centred in the `width` px from `left`; half the
// leftover width is truncated toward zero.
inline int CentredTextX(const char *text, int fontSize, int left, int width) {
    return left + (width - MeasureText(text, fontSize)) / 2;
}

// `text` centred in the `width` px from `left`.
inline void DrawTextCentred(const char *text, int fontSize, int left, int width, int y, Color color) {
    DrawText(text, CentredTextX(text, fontSize, left, width), y, fontSize, color);
}

// Either Alt key is held: Alt with Enter toggles the borderless window in every
// state, so that Enter is not also taken as a choice.
inline bool AltHeld() { return IsKeyDown(KEY_LEFT_ALT) || IsKeyDown(KEY_RIGHT_ALT); }
