// The page's frame pacing: the browser's frame callback runs a game frame
// only when one is due, 30 a second, at the canvas's size. Shared by the
// game's page and the floor page that `scripts/bench_frame_cost.sh` measures
// it against, so that both present their frames on the same callbacks.
#pragma once

#include <emscripten/html5.h>

#include <cmath>

#include "raylib.h"

constexpr double kPageFrameSeconds = 1.0 / 30.0;  // the game's frame, as on the desktop
// The browser's frame callbacks come at the display's rate, a little early or
// late: a game frame is due this much before its time, so that a 60 Hz
// display runs it on every second callback.
constexpr double kPageFrameEarlySeconds = 0.004;

// Whether a frame is due at `now` (s on raylib's clock); if so, the next due
// time steps on by whole frames, and after a stall starts again from now.
inline bool PageFrames_Due(double now, double &nextFrameAt) {
    if (now < nextFrameAt - kPageFrameEarlySeconds) return false;
    nextFrameAt = now - nextFrameAt > kPageFrameSeconds ? now + kPageFrameSeconds : nextFrameAt + kPageFrameSeconds;
    return true;
}

// The canvas fills the browser window and holds a pixel for each of the
// screen's (its size on the page times the device pixel ratio), so that the
// frame is drawn at the screen's own pixels and the browser stretches nothing.
// Returns the device pixel ratio.
inline double PageFrames_FollowCanvasSize(const char *canvas) {
    double width = 0.0;
    double height = 0.0;
    const double ratio = emscripten_get_device_pixel_ratio();
    if (emscripten_get_element_css_size(canvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) return ratio;
    const int w = static_cast<int>(std::lround(width * ratio));
    const int h = static_cast<int>(std::lround(height * ratio));
    if (w > 0 && h > 0 && (w != GetScreenWidth() || h != GetScreenHeight())) SetWindowSize(w, h);
    return ratio;
}
