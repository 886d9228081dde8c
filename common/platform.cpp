// What differs between the systems the game runs on. On Linux SDL is kept to
// real windowing systems and Mesa's software renderer to a few threads, ALSA's
// error printer is silenced, the game finds its folder of files however it was
// started and a lost X server ends the game with a line of its own; on Windows
// the game reads its assets from its own folder and its borderless window
// covers the screen and gives the window back as it was; in a browser the
// window key's toggle takes the canvas to the browser's fullscreen; elsewhere
// these do nothing but raylib's own borderless toggle.
#include "common/platform.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#elif defined(_WIN32)
#include "common/win32.h"

#include <cwchar>
#elif defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

#include <filesystem>
#include <system_error>

#include "raylib.h"

//----------------------------------------------------------------------------------
// Where the game's files are found
//----------------------------------------------------------------------------------
// The folders that make a folder the game's own.
constexpr const char *kGameFileFolders[] = {"graphics", "sounds", "version"};
// Where else the files may lie, relative to the executable's folder: beside
// it, the installed data folder (set by the build from the install layout)
// and the source tree of a build folder (left out of release builds). Both
// are relative, so that no build path ends up inside the game.
constexpr const char *kFoldersBesideExecutable[] = {
    ".",
#ifdef CV_DATA_FROM_BINARY
    CV_DATA_FROM_BINARY,
#endif
#ifdef CV_SOURCE_FROM_BINARY
    CV_SOURCE_FROM_BINARY,
#endif
};

namespace {

bool HoldsGameFiles(const std::filesystem::path &folder) {
    std::error_code error;
    for (const char *name : kGameFileFolders) {
        if (std::filesystem::is_directory(folder / name, error)) return true;
    }
    return false;
}

}  // namespace

std::string Platform_GameFolder(const std::string &workingFolder, const std::string &executableFolder) {
    if (HoldsGameFiles(workingFolder)) return workingFolder;
    if (!executableFolder.empty()) {
        for (const char *relative : kFoldersBesideExecutable) {
            std::filesystem::path folder = (std::filesystem::path(executableFolder) / relative).lexically_normal();
            if (folder.filename().empty()) folder = folder.parent_path();  // "bin/." normalises to "bin/"
            if (HoldsGameFiles(folder)) return folder.string();
        }
    }
    return workingFolder;
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
// The windowing systems SDL may open the window on. Left to itself it would
// fall back to an offscreen surface, and with no display the game would run
// where nobody can see it.
constexpr const char *kVideoDrivers = "x11,wayland";
// The threads Mesa's software renderer (llvmpipe) may rasterise with. Left to
// itself it starts one per core, and every one is woken and waited for at each
// frame: on 15 cores that waking and waiting was about a third of the game's
// CPU. Four draw even a 1920 by 1080 window in a few milliseconds; the pixels
// do not depend on the number. Other drivers ignore the setting.
constexpr const char *kSoftwareRendererThreadsVariable = "LP_NUM_THREADS";
constexpr unsigned kSoftwareRendererThreads = 4;
// The ALSA library that raylib's audio back end loads when no sound server
// answers; its error printer writes dozens of lines while devices are probed.
constexpr const char *kAlsaLibrary = "libasound.so.2";
constexpr const char *kAlsaSetHandler = "snd_lib_error_set_handler";
// The X library, as SDL has loaded it for the window, and what the game says
// when the X server goes away under it.
constexpr const char *kX11Library = "libX11.so.6";
constexpr const char *kX11SetIOErrorHandler = "XSetIOErrorHandler";
constexpr const char *kDisplayLostLine = "Corvane Vandrel: the display went away; the game ends\n";
constexpr int kDisplayLostStatus = 1;

namespace {

// ALSA's error printer, replaced by one that prints nothing.
void SilentAlsaError(const char *, int, const char *, int, const char *, ...) {}

// The X library's handler of a lost connection: it must not return (the X
// library would end the process itself), and nothing is saved, so the game
// ends at once, as the X library's own handler does, in the game's words.
[[noreturn]] int DisplayLost(void *) {
    std::fputs(kDisplayLostLine, stderr);
    std::exit(kDisplayLostStatus);
}

// With the window on X, a lost X server ends the game with one line of its own.
void HandleLostDisplay() {
    using IOErrorHandler = int (*)(void *);
    using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);
    void *x11 = dlopen(kX11Library, RTLD_NOW | RTLD_NOLOAD);  // only if the window is on X
    if (!x11) return;
    const auto setHandler = reinterpret_cast<SetIOErrorHandler>(dlsym(x11, kX11SetIOErrorHandler));
    if (setHandler) setHandler(DisplayLost);
    dlclose(x11);  // SDL keeps its own hold on the library
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

void Platform_ChooseVideoDriver() {
    setenv("SDL_VIDEODRIVER", kVideoDrivers, 0);  // a player's own choice stands
    // With no more cores than that, the renderer's own choice is no more threads.
    if (std::thread::hardware_concurrency() > kSoftwareRendererThreads)
        setenv(kSoftwareRendererThreadsVariable, std::to_string(kSoftwareRendererThreads).c_str(), 0);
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

// Started from anywhere (`cd build && ./corvane-vandrel`, a file manager, a
// desktop entry), the game still finds its pictures and sounds.
void Platform_EnterGameFolder() {
    std::error_code error;
    const std::filesystem::path working = std::filesystem::current_path(error);
    if (error) return;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string folder =
        Platform_GameFolder(working.string(), error ? std::string() : executable.parent_path().string());
    if (folder != working.string()) std::filesystem::current_path(folder, error);
}
void Platform_WindowOpened() { HandleLostDisplay(); }
void Platform_ToggleBorderlessWindowed() { ToggleBorderlessWindowed(); }

#elif defined(_WIN32)

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
// The XInput DLLs that the gamepad code may load, whichever it found.
constexpr const wchar_t *kXInputLibraries[] = {L"xinput1_4.dll", L"xinput9_1_0.dll", L"xinput1_3.dll",
                                               L"xinput1_2.dll", L"xinput1_1.dll"};

namespace {

// The window's frame style and its place on the screen, frame included,
// before it went borderless.
LONG windowedStyle = 0;
RECT windowedPlace{};

}  // namespace

void Platform_ChooseVideoDriver() {}
void Platform_QuietAudioErrors() {}

// The folder of the running .exe (its path read as UTF-16, so that any folder
// name serves); a double-click starts the game there, a shortcut or a command
// line anywhere.
void Platform_EnterGameFolder() {
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, sizeof path / sizeof path[0]);
    if (length == 0 || length >= sizeof path / sizeof path[0]) return;
    wchar_t *slash = wcsrchr(path, L'\\');
    if (!slash) return;
    *slash = L'\0';
    SetCurrentDirectoryW(path);
}

// RGFW bounds a window that is not resizable by the size it opened at, and so
// would keep the borderless window at that size in the screen's corner. With
// no bounds the player still cannot resize the window; the borderless toggle can.
//
// The gamepad code loads an XInput DLL with the window and unloads it as the
// window closes. Wine's XInput (8.0) runs a thread that wakes every two
// seconds and does not keep its DLL loaded: a wake between the unload and the
// end of the process jumps into the unloaded code and crashes the game as it
// quits. Pinned, the DLL stays until the process ends, as it would anyway.
void Platform_WindowOpened() {
    SetWindowMinSize(0, 0);
    SetWindowMaxSize(0, 0);
    for (const wchar_t *xinput : kXInputLibraries) {
        HMODULE library = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, xinput, &library);
    }
}

// When the borderless window ends, RGFW gives the window a resizable frame
// with a maximise box, sizes it for the frame it opened with (which leaves the
// inside two pixels short each way) and places it lower by its title bar each
// time: the frame and the place the window had are put back.
void Platform_ToggleBorderlessWindowed() {
    HWND window = static_cast<HWND>(GetWindowHandle());
    const bool framed = (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) != 0;
    if (framed) {
        windowedStyle = GetWindowLongW(window, GWL_STYLE);
        GetWindowRect(window, &windowedPlace);
    }
    ToggleBorderlessWindowed();
    if (framed || windowedStyle == 0) return;
    SetWindowLongW(window, GWL_STYLE, windowedStyle);
    SetWindowPos(window, nullptr, windowedPlace.left, windowedPlace.top, windowedPlace.right - windowedPlace.left,
                 windowedPlace.bottom - windowedPlace.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

#elif defined(__EMSCRIPTEN__)

void Platform_ChooseVideoDriver() {}
void Platform_QuietAudioErrors() {}
void Platform_EnterGameFolder() {}
void Platform_WindowOpened() {}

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

void Platform_ChooseVideoDriver() {}
void Platform_QuietAudioErrors() {}
void Platform_EnterGameFolder() {}
void Platform_WindowOpened() {}
void Platform_ToggleBorderlessWindowed() { ToggleBorderlessWindowed(); }

#endif
