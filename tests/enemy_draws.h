// Reading enemies back from the recorded draw calls: shapes of one colour and
// size, and the winding of filled triangles as seen on the screen.
#pragma once

#include <gtest/gtest.h>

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

// One call a drawing is expected to make: its name, its numbers, its colour.
struct ExpectedDraw {
    std::string fn;
    std::vector<float> args;
    Color color;
};

// Checks every logged call against the list, in order: names, numbers (each
// within `tolerance`) and colours.
inline void ExpectDraws(const std::vector<ExpectedDraw> &expected, float tolerance = 0.0f) {
    const std::vector<fake::DrawCall> &all = fake::Draws();
    ASSERT_EQ(all.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(all[i].fn, expected[i].fn) << i;
        ASSERT_EQ(all[i].args.size(), expected[i].args.size()) << i;
        for (size_t k = 0; k < expected[i].args.size(); k++)
            EXPECT_NEAR(all[i].args[k], expected[i].args[k], tolerance) << i << ", argument " << k;
        const Color c = all[i].color;
        const Color e = expected[i].color;
        EXPECT_TRUE(SameColor(c, e)) << i << ": colour (" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a
                                     << "), expected (" << +e.r << ", " << +e.g << ", " << +e.b << ", " << +e.a << ")";
    }
}

}  // namespace enemy_draws
