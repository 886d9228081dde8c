// The playing field, and the rules every module shares: a new object takes the
// lowest free slot of its pool, two objects touch when their centres are
// strictly closer than the stated radius, and a fading picture keeps its colour
// and changes only its alpha.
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
