// What differs between the systems the game runs on. On Linux SDL is kept to
// real windowing systems and ALSA's error printer is silenced; on Windows the
// game reads its assets from its own folder and its borderless window may
// grow to the screen; elsewhere these do nothing.
#include "shell/platform.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

#include <cstdlib>
#elif defined(_WIN32)
#include "raylib.h"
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

void Platform_EnterGameFolder() {}
void Platform_AllowBorderlessSize() {}

#elif defined(_WIN32)

void Platform_ChooseVideoDriver() {}
void Platform_QuietAudioErrors() {}

// The folder of the running .exe; a double-click starts the game there, a
// shortcut or a command line anywhere.
void Platform_EnterGameFolder() { ChangeDirectory(GetApplicationDirectory()); }

// RGFW bounds a window that is not resizable by the size it opened at, and so
// would keep the borderless window at 800 by 600 in the screen's corner. With
// no bounds the player still cannot resize the window; the borderless toggle can.
void Platform_AllowBorderlessSize() {
    SetWindowMinSize(0, 0);
    SetWindowMaxSize(0, 0);
}

#else

void Platform_ChooseVideoDriver() {}
void Platform_QuietAudioErrors() {}
void Platform_EnterGameFolder() {}
void Platform_AllowBorderlessSize() {}

#endif
