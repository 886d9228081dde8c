// What differs between the systems the game runs on. On Linux SDL is kept to
// real windowing systems and ALSA's error printer is silenced (elsewhere
// these do nothing); in a browser the window key's toggle takes the canvas to
// the browser's fullscreen (elsewhere raylib's borderless window).
#include "shell/platform.h"

#include "raylib.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

#include <cstdlib>
#endif
#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
// The windowing systems SDL may open the window on. Left to itself it would
// fall back to an offscreen surface, and with no display the game would run
// where nobody can see it.
constexpr const char *kVideoDrivers = "x11,wayland";
// The ALSA library that raylib's audio back end loads when no sound server
// answers; its error printer writes dozens of lines while devices are probed.
constexpr const char *kAlsaLibrary = "libasound.so.2";
constexpr const char *kAlsaSetHandler = "snd_lib_error_set_handler";

namespace {

// ALSA's error printer, replaced by one that prints nothing.
void SilentAlsaError(const char *, int, const char *, int, const char *, ...) {}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

void Platform_ChooseVideoDriver() {
    setenv("SDL_VIDEODRIVER", kVideoDrivers, 0);  // a player's own choice stands
}

// Loads ALSA (where it is installed) ahead of raylib's audio back end and
// silences its error printer; the back end then loads the same library with
// the silent printer in place. The library stays loaded for the process.
void Platform_QuietAudioErrors() {
    using ErrorHandler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(ErrorHandler);
    void *alsa = dlopen(kAlsaLibrary, RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, kAlsaSetHandler));
    if (setHandler) setHandler(SilentAlsaError);
}

#else

void Platform_ChooseVideoDriver() {}
void Platform_QuietAudioErrors() {}

#endif

#if defined(__EMSCRIPTEN__)

// The canvas in and out of the browser's fullscreen; the game follows the
// canvas's size and letterboxes itself as in a window of that size. (raylib's
// own toggle resizes the canvas to the screen and back by timers, which the
// page's sizing would fight.)
void Platform_ToggleBorderlessWindowed() {
    EM_ASM({
        if (document.fullscreenElement) document.exitFullscreen().catch(function() {});
        else if (Module.canvas.requestFullscreen) Module.canvas.requestFullscreen().catch(function() {});
    });
}

#else

void Platform_ToggleBorderlessWindowed() { ToggleBorderlessWindowed(); }

#endif
