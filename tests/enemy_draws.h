// Reading enemies back from the recorded draw calls: shapes of one colour and
// size, and the winding of filled triangles as seen on the screen.
#pragma once

#include <string>
#include <vector>

#include "fake_raylib/fake_raylib.h"

namespace enemy_draws {

inline bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Twice the signed area of a logged triangle in screen coordinates (y grows
// downwards): negative when its corners run counter-clockwise on the screen.
inline float SignedArea2(const fake::DrawCall &triangle) {
    const std::vector<float> &v = triangle.args;
    return (v[2] - v[0]) * (v[5] - v[1]) - (v[3] - v[1]) * (v[4] - v[0]);
}

// The calls of `fn` in the given colour, in drawing order.
inline std::vector<fake::DrawCall> OfColor(const std::string &fn, Color color) {
    std::vector<fake::DrawCall> found;
    for (const fake::DrawCall &call : fake::DrawsOf(fn)) {
        if (SameColor(call.color, color)) found.push_back(call);
    }
    return found;
}

// Filled circles of the given radius and colour, in drawing order.
inline std::vector<fake::DrawCall> Circles(float radius, Color color) {
    std::vector<fake::DrawCall> found;
    for (const fake::DrawCall &call : OfColor("DrawCircleSector", color)) {
        if (call.args[2] == radius) found.push_back(call);
    }
    return found;
}

// The names of all logged calls, in order.
inline std::vector<std::string> Sequence() {
    std::vector<std::string> names;
    for (const fake::DrawCall &call : fake::Draws()) names.push_back(call.fn);
    return names;
}

// Random draws of the given range among the logged ones.
inline int RandomCallsOf(int min, int max) {
    int n = 0;
    for (const fake::RandomCall &call : fake::RandomCalls()) {
        if (call.min == min && call.max == max) n++;
    }
    return n;
}

}  // namespace enemy_draws
