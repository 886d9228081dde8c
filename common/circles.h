// Filled circles with the triangles they need. raylib's DrawCircle always
// draws a fan of 36 triangles, also for a circle a pixel or two across; asked
// for fewer segments than a full turn's minimum, DrawCircleSector picks the
// count itself, just enough that no edge of the polygon lies more than half a
// pixel inside the true circle (SMOOTH_CIRCLE_ERROR_RATE).
#pragma once

#include "raylib.h"

// Below the minimum of a full turn: raylib chooses the segments.
constexpr int kCircleSegmentsByRaylib = 0;

// A filled circle at a centre in layer pixels.
inline void DrawCircleFitted(Vector2 centre, float radius, Color color) {
    DrawCircleSector(centre, radius, 0.0f, 360.0f, kCircleSegmentsByRaylib, color);
}

// A filled circle at a whole-pixel centre, as DrawCircle takes it.
inline void DrawCircleFitted(int x, int y, float radius, Color color) {
    DrawCircleFitted(Vector2{static_cast<float>(x), static_cast<float>(y)}, radius, color);
}

// A filled circle at a float centre, truncated to whole pixels towards zero.
inline void DrawCircleAt(float x, float y, float radius, Color color) {
    DrawCircleFitted(static_cast<int>(x), static_cast<int>(y), radius, color);
}
