// The playing field, and two rules every pool of game objects follows: a new
// object takes the lowest free slot, and two objects touch when their centres
// are strictly closer than the stated radius.
#pragma once

#include <cmath>

// The playing field: the game layer's size, whatever the window's.
constexpr int kFieldWidth = 800;   // px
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
