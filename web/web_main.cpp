// The game in a browser: the same start-up, frames and shutdown as on the
// desktop, but the browser's frame callback drives the frames, so that the
// page idles between them instead of waiting in a loop. The canvas follows
// the browser window, a hidden tab pauses the round, and QUIT GAME hands the
// page back to the player.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "shell/game1.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr double kFrameSeconds = 1.0 / 30.0;  // the game's frame, as on the desktop
// The browser's frame callbacks come at the display's rate, a little early or
// late: a game frame is due this much before its time, so that a 60 Hz
// display runs it on every second callback.
constexpr double kFrameEarlySeconds = 0.004;
constexpr const char *kCanvas = "#canvas";

namespace {

double nextFrameAt = 0.0;  // s on raylib's clock: when the next game frame is due

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// The game's window is the canvas, which the page stretches over the whole
// browser window: the game letterboxes itself into whatever size that is.
void FollowCanvasSize() {
    double width = 0.0;
    double height = 0.0;
    if (emscripten_get_element_css_size(kCanvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (w > 0 && h > 0 && (w != GetScreenWidth() || h != GetScreenHeight())) SetWindowSize(w, h);
}

// The run is over: everything is released as on the desktop, and the page
// says so and offers to play again.
void EndRun() {
    emscripten_cancel_main_loop();
    Game_Shutdown();
    EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });
}

// One browser frame: a game frame when one is due. The frame time is raylib's,
// measured from one presented frame to the next, as on the desktop.
void BrowserFrame() {
    const double now = GetTime();
    if (now < nextFrameAt - kFrameEarlySeconds) return;
    // Due times step by whole frames; after a stall they start again from now.
    nextFrameAt = now - nextFrameAt > kFrameSeconds ? now + kFrameSeconds : nextFrameAt + kFrameSeconds;

    FollowCanvasSize();
    if (!Game_Frame()) EndRun();
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Called by the page when its tab is hidden: a round in play pauses as with P,
// so that a player who comes back finds it waiting.
extern "C" EMSCRIPTEN_KEEPALIVE void Web_PageHidden() { Game_PauseWhileAway(); }

int main() {
    if (!Game_Startup()) {  // no WebGL context for the canvas
        EM_ASM({ if (Module.onNoWindow) Module.onNoWindow(); });
        return 1;
    }
    // The browser paces the frames; raylib must not wait out a frame itself,
    // which in a browser would mean spinning.
    SetTargetFPS(0);
    emscripten_set_main_loop(BrowserFrame, 0, false);
    return 0;
}
