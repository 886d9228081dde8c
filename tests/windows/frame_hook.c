// The scripted session's hook for the Windows build, linked only into a test
// build of the game (corvane-vandrel-frames.exe, never into the zip). On Linux
// a preloaded library stands in for SDL's clock and buffer swap; a Windows
// program under Wine cannot be preloaded, and raylib is linked into it, so
// this hook takes the game's own calls to raylib instead (the linker's --wrap):
// GetTime, GetFrameTime, SetTargetFPS and EndDrawing. raylib's own timing and
// everything below it (RGFW, Wine, OpenGL) run as shipped.
//
// Each as its environment variable asks, with the same variables as on Linux:
//   CV_FRAME_COUNT_FILE  counts presented frames: the count, a 64-bit number,
//                        is written at the start of that file at each frame;
//   CV_FIXED_CLOCK=1     the game's clock steps one tick of SDL's nanosecond
//                        counter more than 1/30 s at each presented frame and
//                        stands still in between, exactly as the Linux game's
//                        clock does under its probe, so that both draw the
//                        same frames; the frames are not paced;
//   CV_WINDOW_SIZE=WxH   resizes the window after the first frame;
//   CV_KEY_SCRIPT        presses and releases keys at given frames,
//                        "FRAME+SCANCODE" or "FRAME-SCANCODE", comma-separated,
//                        with SDL's scancodes; they reach the window as the
//                        keyboard's messages, which RGFW reads as it polls;
//   CV_DUMP_FRAMES       writes the listed frames (comma-separated numbers) as
//                        they are presented, as DIR/frame-N.ppm (CV_DUMP_DIR);
//   CV_QUIT_FRAME=N      asks the window to close after frame N.
// Frames are counted from 1, the first presented frame. A key the hook does
// not know ends the game with status 3, so that a script cannot silently lose it.
#include "common/win32.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "raylib.h"
#include "rlgl.h"

enum { kFramesPerSecond = 30, kUnknownKeyStatus = 3 };
// SDL's performance counter on Linux counts nanoseconds.
static const uint64_t kCounterFrequency = 1000000000u;

// raylib's own functions behind the wraps, and the wraps themselves.
double __real_GetTime(void);
float __real_GetFrameTime(void);
void __real_SetTargetFPS(int fps);
void __real_EndDrawing(void);
double __wrap_GetTime(void);
float __wrap_GetFrameTime(void);
void __wrap_SetTargetFPS(int fps);
void __wrap_EndDrawing(void);

static uint64_t framesPresented;
static double frameTime;  // what GetFrameTime gives: the last frame's length

static int FixedClock(void) {
    const char *clock = getenv("CV_FIXED_CLOCK");
    return clock != NULL && strcmp(clock, "1") == 0;
}

// The game's clock after `frames` presented frames, as raylib on Linux computes
// it from the stepped counter (seconds since the window opened).
static double ClockAt(uint64_t frames) {
    const uint64_t step = kCounterFrequency / kFramesPerSecond + 1;
    return (double)(frames * step) / (double)kCounterFrequency;
}

// ---- What a key is on Windows -------------------------------------------------

// One key: SDL's scancode, Windows' virtual key, the keyboard's own scancode
// (set 1) and whether it is one of the extended keys.
typedef struct {
    int sdl;
    WORD virtualKey;
    BYTE scancode;
    BOOL extended;
} Key;

// The keys that the game reads.
static const Key kKeys[] = {
    {4, 'A', 0x1E, FALSE},  {5, 'B', 0x30, FALSE},  {6, 'C', 0x2E, FALSE},  {7, 'D', 0x20, FALSE},
    {8, 'E', 0x12, FALSE},  {9, 'F', 0x21, FALSE},  {10, 'G', 0x22, FALSE}, {11, 'H', 0x23, FALSE},
    {12, 'I', 0x17, FALSE}, {13, 'J', 0x24, FALSE}, {14, 'K', 0x25, FALSE}, {15, 'L', 0x26, FALSE},
    {16, 'M', 0x32, FALSE}, {17, 'N', 0x31, FALSE}, {18, 'O', 0x18, FALSE}, {19, 'P', 0x19, FALSE},
    {20, 'Q', 0x10, FALSE}, {21, 'R', 0x13, FALSE}, {22, 'S', 0x1F, FALSE}, {23, 'T', 0x14, FALSE},
    {24, 'U', 0x16, FALSE}, {25, 'V', 0x2F, FALSE}, {26, 'W', 0x11, FALSE}, {27, 'X', 0x2D, FALSE},
    {28, 'Y', 0x15, FALSE}, {29, 'Z', 0x2C, FALSE},
    {30, '1', 0x02, FALSE}, {31, '2', 0x03, FALSE}, {32, '3', 0x04, FALSE}, {33, '4', 0x05, FALSE},
    {34, '5', 0x06, FALSE}, {35, '6', 0x07, FALSE}, {36, '7', 0x08, FALSE}, {37, '8', 0x09, FALSE},
    {38, '9', 0x0A, FALSE}, {39, '0', 0x0B, FALSE},
    {40, VK_RETURN, 0x1C, FALSE}, {41, VK_ESCAPE, 0x01, FALSE}, {42, VK_BACK, 0x0E, FALSE},
    {67, VK_F10, 0x44, FALSE}, {68, VK_F11, 0x57, FALSE}, {69, VK_F12, 0x58, FALSE},
    {79, VK_RIGHT, 0x4D, TRUE}, {80, VK_LEFT, 0x4B, TRUE}, {81, VK_DOWN, 0x50, TRUE}, {82, VK_UP, 0x48, TRUE},
    {88, VK_RETURN, 0x1C, TRUE},  // the keypad's Enter
    {89, VK_NUMPAD1, 0x4F, FALSE}, {90, VK_NUMPAD2, 0x50, FALSE}, {91, VK_NUMPAD3, 0x51, FALSE},
    {92, VK_NUMPAD4, 0x4B, FALSE}, {93, VK_NUMPAD5, 0x4C, FALSE}, {94, VK_NUMPAD6, 0x4D, FALSE},
    {95, VK_NUMPAD7, 0x47, FALSE}, {96, VK_NUMPAD8, 0x48, FALSE}, {97, VK_NUMPAD9, 0x49, FALSE},
    {98, VK_NUMPAD0, 0x52, FALSE},
};

static const Key *FindKey(int sdlScancode) {
    for (size_t i = 0; i < sizeof kKeys / sizeof kKeys[0]; i++)
        if (kKeys[i].sdl == sdlScancode) return &kKeys[i];
    return NULL;
}

// Posts the keyboard's message for a key going down or up, with the flags a
// real keyboard gives it: one stroke, the scancode, the extended bit, and for
// a release the previous state (down) and the transition bit.
static void PostKey(HWND window, int sdlScancode, BOOL down) {
    const Key *key = FindKey(sdlScancode);
    if (key == NULL) {
        fprintf(stderr, "frame hook: no Windows key for SDL scancode %d\n", sdlScancode);
        ExitProcess(kUnknownKeyStatus);
    }
    LPARAM flags = 1 | ((LPARAM)key->scancode << 16) | (key->extended ? (LPARAM)1 << 24 : 0);
    if (!down) flags |= (LPARAM)3 << 30;
    PostMessageW(window, down ? WM_KEYDOWN : WM_KEYUP, key->virtualKey, flags);
}

// ---- Scripts ---------------------------------------------------------------------------

// The next item of a comma-separated list, or NULL at its end.
static const char *NextItem(const char *p) {
    const char *comma = p != NULL ? strchr(p, ',') : NULL;
    return comma != NULL ? comma + 1 : NULL;
}

// Whether `list` (comma-separated numbers) holds `frame`.
static int ListHolds(const char *list, uint64_t frame) {
    for (const char *p = list; p != NULL && *p != '\0'; p = NextItem(p))
        if (strtoull(p, NULL, 10) == frame) return 1;
    return 0;
}

// Posts the key presses and releases that the script holds for `frame`.
static void PostKeys(HWND window, const char *script, uint64_t frame) {
    for (const char *p = script; p != NULL && *p != '\0'; p = NextItem(p)) {
        char *sign = NULL;
        if (strtoull(p, &sign, 10) != frame || (*sign != '+' && *sign != '-')) continue;
        PostKey(window, atoi(sign + 1), *sign == '+');
    }
}

// Writes the count of presented frames at the start of the counter file, if
// there is one, for a reader outside the game.
static void CountFrame(uint64_t frames) {
    static HANDLE counter;
    static int opened;
    if (!opened) {
        opened = 1;
        const char *path = getenv("CV_FRAME_COUNT_FILE");
        counter = path != NULL ? CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL)
                               : INVALID_HANDLE_VALUE;
    }
    if (counter == INVALID_HANDLE_VALUE) return;
    OVERLAPPED start = {0};
    DWORD written = 0;
    WriteFile(counter, &frames, sizeof frames, &written, &start);
}

// Writes the back buffer, the frame about to be presented, as a binary PPM.
static void DumpFrame(HWND window, uint64_t frame) {
    RECT client;
    GetClientRect(window, &client);
    const int w = client.right - client.left, h = client.bottom - client.top;
    unsigned char *pixels = rlReadScreenPixels(w, h);  // RGBA, top row first
    if (pixels == NULL) return;
    char path[4096];
    snprintf(path, sizeof path, "%s/frame-%llu.ppm", getenv("CV_DUMP_DIR") ? getenv("CV_DUMP_DIR") : ".",
             (unsigned long long)frame);
    FILE *f = fopen(path, "wb");
    if (f != NULL) {
        fprintf(f, "P6 %d %d 255\n", w, h);
        for (size_t i = 0; i < (size_t)w * h; i++) fwrite(pixels + 4 * i, 1, 3, f);
        fclose(f);
    }
    MemFree(pixels);
}

// ---- The wrapped calls ------------------------------------------------------------------

double __wrap_GetTime(void) { return FixedClock() ? ClockAt(framesPresented) : __real_GetTime(); }

float __wrap_GetFrameTime(void) { return FixedClock() ? (float)frameTime : __real_GetFrameTime(); }

// With the stepped clock the frames are not paced: each one is drawn as soon
// as the one before has been presented.
void __wrap_SetTargetFPS(int fps) { __real_SetTargetFPS(FixedClock() ? 0 : fps); }

// The frame is presented by raylib's EndDrawing, which then polls the window's
// messages: what the script holds for this frame is posted before, so that the
// next frame sees it, as on Linux.
void __wrap_EndDrawing(void) {
    HWND window = (HWND)GetWindowHandle();
    const uint64_t frame = framesPresented + 1;
    if (ListHolds(getenv("CV_DUMP_FRAMES"), frame)) {
        rlDrawRenderBatchActive();  // what EndDrawing would draw first
        DumpFrame(window, frame);
    }
    PostKeys(window, getenv("CV_KEY_SCRIPT"), frame);
    const char *quit = getenv("CV_QUIT_FRAME");
    if (quit != NULL && strtoull(quit, NULL, 10) == frame) PostMessageW(window, WM_CLOSE, 0, 0);

    __real_EndDrawing();
    framesPresented = frame;
    CountFrame(frame);
    frameTime = ClockAt(frame) - ClockAt(frame - 1);

    const char *size = getenv("CV_WINDOW_SIZE");
    int w = 0, h = 0;
    if (frame == 1 && size != NULL && sscanf(size, "%dx%d", &w, &h) == 2) {
        // The game's window keeps its size (RGFW bounds it by the size it
        // opened at): the bounds move first.
        SetWindowMinSize(w, h);
        SetWindowMaxSize(w, h);
        SetWindowSize(w, h);
    }
}
