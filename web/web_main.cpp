// The game in a browser: the same start-up, frames and shutdown as on the
// desktop, but the browser's frame callback drives the frames, so that the
// page idles between them instead of waiting in a loop. The canvas follows
// the browser window, a hidden tab pauses the round, and QUIT GAME hands the
// page back to the player.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "audio/Sounds.h"
#include "common/controls.h"
#include "scene/BackgroundObjects_Images.h"
#include "shell/game1.h"
#include "shell/game3.h"
#include "web/page_frames.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr const char *kCanvas = "#canvas";
// Start-up runs in slices of about this long, so that the page stays
// responsive and its loading bar moves meanwhile; a phone's slower CPU
// stretches each slice several times over.
constexpr double kStartupSliceMs = 8.0;
constexpr int kStartupFirstSliceFps = 1000;

namespace {

double nextFrameAt = 0.0;  // s on raylib's clock: when the next game frame is due

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// The game's window is the canvas, which the page stretches over the whole
// browser window: the game letterboxes itself into whatever size that is.
void FollowCanvasSize() {
    const double ratio = PageFrames_FollowCanvasSize(kCanvas);
    Controls_SetView(Game_LetterboxRect(GetScreenWidth(), GetScreenHeight()), static_cast<float>(ratio));
}

// raylib's own touch handlers keep a cancelled touch, and a second finger
// lifted in the same event, as still down: the page's script (touch.js)
// hands the canvas's touches to Web_Finger instead.
void HandleTouches() {
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, nullptr);
}

// The run is over: everything is released as on the desktop, and the page
// says so and offers to play again.
void EndRun() {
    emscripten_cancel_main_loop();
    Game_Shutdown();
    EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });
}

}  // namespace

//----------------------------------------------------------------------------------
// Clips and pictures that come after start-up
//----------------------------------------------------------------------------------

// The page's count of later files still on their way to the folder (a
// GameFolder).
EM_JS(int, LaterFilesPending, (int folder), {
    return Module.laterFilesPending[["graphics", "sounds"][folder]] | 0;
});
// The page's sign that the game waits: 0 for none, or what it waits for.
EM_JS(void, ShowWaiting, (int what), {
    if (Module.onWaiting) Module.onWaiting(what);
});

namespace {

enum GameFolder { FOLDER_GRAPHICS = 0, FOLDER_SOUNDS = 1 };
enum WaitingFor { WAITING_FOR_NOTHING = 0, WAITING_FOR_PICTURE = 1, WAITING_FOR_CLIPS = 2 };
int waitingFor = WAITING_FOR_NOTHING;  // what the page's sign says

// What the game must wait for in this frame: a clip before the menu lets a
// round begin (the clips are quick to read and loaded as they come, one a
// frame), a picture whose pass is due. A picture is read where that cannot
// show, a step a frame and not in a frame that read a clip: in the menu, the
// level intro or the countdown, or at once when it is due (never in the
// splash's fades or otherwise in play).
int DueFiles() {
    const bool clipLoaded = Sounds_LoadArrivedClips();
    const bool pictureDue = BackgroundObjects_Images_PassDueWithoutPicture();
    if (pictureDue) {
        while (BackgroundObjects_Images_LoadArrived()) {
        }
    } else if (!clipLoaded && !shell.logoShowing && shell.state != STATE_PLAYING) {
        BackgroundObjects_Images_LoadArrived();
    }
    if (BackgroundObjects_Images_PassDueWithoutPicture() && LaterFilesPending(FOLDER_GRAPHICS) > 0)
        return WAITING_FOR_PICTURE;
    // A clip still missing once every file has come and none was read did not come.
    const bool inMenu = !shell.logoShowing && shell.state == STATE_MENU;
    if (inMenu && Sounds_ClipMissing() && (LaterFilesPending(FOLDER_SOUNDS) > 0 || clipLoaded)) return WAITING_FOR_CLIPS;
    return WAITING_FOR_NOTHING;
}

// While a file the game needs is still on its way, the game waits for it:
// the last frame stays on screen under the page's sign, and raylib's clock
// goes on with empty frames, so that the game resumes at its usual pace.
bool WaitForFiles() {
    const int due = DueFiles();
    if (due != waitingFor) {
        waitingFor = due;
        ShowWaiting(due);
    }
    if (due == WAITING_FOR_NOTHING) return false;
    BeginDrawing();
    EndDrawing();
    return true;
}

// One browser frame: a game frame when one is due. The frame time is raylib's,
// measured from one presented frame to the next, as on the desktop.
void BrowserFrame() {
    if (!PageFrames_Due(GetTime(), nextFrameAt)) return;

    FollowCanvasSize();
    if (WaitForFiles()) return;
    if (!Game_Frame()) EndRun();
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Called by the page for each finger of the canvas's touch events, as they
// happen, at its place in the canvas's own pixels: phase 0 down, 1 moved,
// 2 up or cancelled by the browser.
extern "C" EMSCRIPTEN_KEEPALIVE void Web_Finger(int phase, int id, float x, float y) {
    if (phase == 0) Controls_FingerDown(id, Vector2{x, y});
    else if (phase == 1) Controls_FingerMoved(id, Vector2{x, y});
    else Controls_FingerUp(id);
}

// Called by the page when its tab is hidden: a round in play pauses as with P,
// so that a player who comes back finds it waiting.
extern "C" EMSCRIPTEN_KEEPALIVE void Web_PageHidden() { Game_PauseWhileAway(); }

//----------------------------------------------------------------------------------
// Start-up in slices
//----------------------------------------------------------------------------------
// Tells the page how far start-up has come, 0 to 1.
EM_JS(void, ReportStartupProgress, (float share), {
    if (Module.onStartupProgress) Module.onStartupProgress(share);
});

namespace {

// Start-up is over: the browser's frame callbacks drive the game from now on.
void BeginFrames() {
    // The browser paces the frames; raylib must not wait out a frame itself,
    // which in a browser would mean spinning.
    SetTargetFPS(0);
    HandleTouches();
    emscripten_set_main_loop(BrowserFrame, 0, false);
    EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
}

// One slice of start-up, between two of the browser's tasks: steps until the
// slice's time is used (a step is not begun when one as long as the last
// would end past it). The page is told how far it has come.
void StartupSlice() {
    const double sliceEnd = emscripten_get_now() + kStartupSliceMs;
    StartupResult result = STARTUP_MORE;
    double lastStepMs = 0.0;
    double now = emscripten_get_now();
    do {
        const double stepStart = now;
        result = Game_StartupStep();
        now = emscripten_get_now();
        lastStepMs = now - stepStart;
    } while (result == STARTUP_MORE && now + lastStepMs < sliceEnd);
    if (result == STARTUP_MORE) {
        ReportStartupProgress(Game_StartupProgress());
        return;
    }
    emscripten_cancel_main_loop();
    if (result == STARTUP_NO_WINDOW) {  // no WebGL context for the canvas
        EM_ASM({ if (Module.onNoWindow) Module.onNoWindow(); });
        return;
    }
    BeginFrames();
}

}  // namespace

int main() {
    // Start-up's slices follow each other as soon as the browser has run its
    // other tasks, never waiting for a display refresh: the game's first frame
    // is the first refresh's, as when start-up ran in one piece. (A rate of
    // frames makes the first slice come by a timer; the rest come at once.)
    emscripten_set_main_loop(StartupSlice, kStartupFirstSliceFps, false);
    emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    return 0;
}
