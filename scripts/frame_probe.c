// A probe for the real game, loaded with LD_PRELOAD, that needs nothing of the
// game's code and so works on any revision of it. It stands in for SDL's
// buffer swap and performance counter and, each as its environment variable
// asks:
//   CV_FRAME_COUNT_FILE  counts presented frames in a 64-bit counter in that
//                        file, mapped into memory so that a reader sees it live;
//   CV_FRAME_TIMES       appends "FRAME SECONDS" (the wall clock as each frame
//                        is presented) to that file, for lining frames up with
//                        a sound recording;
//   CV_FIXED_CLOCK=1     makes the game's clock step one tick more than 1/30 s
//                        at each presented frame and stand still in between, so
//                        that a run is the same frame for frame and runs as
//                        fast as the machine allows (the tick more keeps raylib
//                        from waiting out the frame on a clock that stands
//                        still);
//   CV_REAL_CLOCK_FROM=N with the fixed clock, lets the clock run in real time
//                        from frame N on (raylib then paces the frames at 30
//                        per second), for what must be heard or timed;
//   CV_REAL_CLOCK_SETTLE_MS=M  waits M ms of wall time before frame N is
//                        counted and the real clock starts, the game's clock
//                        standing still: sounds started on the stepped clock,
//                        which ran faster than real time, play out meanwhile;
//   CV_WINDOW_SIZE=WxH   resizes the window after the first frame;
//   CV_KEY_SCRIPT        presses and releases keys at given frames:
//                        "FRAME+SCANCODE" or "FRAME-SCANCODE", comma-separated;
//   CV_WINDOW_SCRIPT     window actions at given frames, comma-separated:
//                        "FRAME:close" (the window manager's close request,
//                        WM_DELETE_WINDOW, sent through the X server),
//                        "FRAME:resize:WxH", "FRAME:minimise", "FRAME:restore";
//   CV_DUMP_FRAMES       writes frames as they are presented, comma-separated:
//                        "N" one frame, "A-B/S" every S-th frame from A to B;
//                        either with "@X:Y:W:H" writes only that rectangle.
//                        Whole frames go to DIR/frame-N.ppm, rectangles to
//                        DIR/crop-N.ppm (CV_DUMP_DIR); a frame that two items
//                        name is written by each;
//   CV_QUIT_FRAME=N      asks the game to quit after frame N (SDL_QUIT);
//   CV_DRAW_KEPT_ONLY=1  with the fixed clock, lets the driver rasterise and
//                        present only the frames that CV_DUMP_FRAMES keeps and
//                        every frame on the real clock: in the others the game
//                        runs and draws as ever, but its draw calls stop at the
//                        driver and the frame is not put on the screen. The
//                        game redraws each frame whole, so a kept frame is the
//                        same either way; a session that nobody looks at
//                        between its kept frames runs several times faster.
// Frames are counted from 1, the first presented frame.
#define _GNU_SOURCE
#include <GL/gl.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

enum { kFramesPerSecond = 30 };

static volatile uint64_t *frameCount;
static uint64_t framesPresented;
static int fixedClock;
static uint64_t realClockFrom;   // 0: the stepped clock throughout
static Uint64 realClockOrigin;   // the real counter when the real clock took over
static FILE *frameTimes;
static int drawKeptOnly;
static int drawing = 1;          // whether the frame being drawn is rasterised

// The next item of a comma-separated list, or NULL at its end.
static const char *NextItem(const char *p) {
    const char *comma = p != NULL ? strchr(p, ',') : NULL;
    return comma != NULL ? comma + 1 : NULL;
}

static Uint64 RealCounter(void) {
    static Uint64 (*realCounter)(void);
    if (realCounter == NULL) realCounter = (Uint64(*)(void))dlsym(RTLD_NEXT, "SDL_GetPerformanceCounter");
    return realCounter();
}

static Uint64 StepTicks(void) { return SDL_GetPerformanceFrequency() / kFramesPerSecond + 1; }

static int Rasterised(uint64_t frame);

__attribute__((constructor)) static void OpenProbe(void) {
    const char *clock = getenv("CV_FIXED_CLOCK");
    fixedClock = clock != NULL && strcmp(clock, "1") == 0;
    const char *from = getenv("CV_REAL_CLOCK_FROM");
    if (from != NULL) realClockFrom = strtoull(from, NULL, 10);
    const char *keptOnly = getenv("CV_DRAW_KEPT_ONLY");
    drawKeptOnly = fixedClock && keptOnly != NULL && strcmp(keptOnly, "1") == 0;
    drawing = Rasterised(1);
    const char *times = getenv("CV_FRAME_TIMES");
    if (times != NULL) frameTimes = fopen(times, "a");
    if (frameTimes != NULL) setvbuf(frameTimes, NULL, _IOLBF, 0);
    const char *path = getenv("CV_FRAME_COUNT_FILE");
    if (path == NULL) return;
    int fd = open(path, O_RDWR | O_CREAT, 0644);
    if (fd < 0) return;
    if (ftruncate(fd, sizeof(uint64_t)) == 0) {
        void *p = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) frameCount = p;
    }
    close(fd);
}

__attribute__((destructor)) static void CloseProbe(void) {
    if (frameTimes != NULL) fclose(frameTimes);
    frameTimes = NULL;
}

Uint64 SDL_GetPerformanceCounter(void) {
    if (!fixedClock) return RealCounter();
    if (realClockFrom != 0 && framesPresented >= realClockFrom)
        return realClockFrom * StepTicks() + (RealCounter() - realClockOrigin);
    return framesPresented * StepTicks();
}

// The rectangle of a dump item ("...@X:Y:W:H"), or the whole frame.
static void DumpRect(const char *item, int width, int height, int rect[4]) {
    rect[0] = 0, rect[1] = 0, rect[2] = width, rect[3] = height;
    const char *at = strchr(item, '@');
    const char *end = strchr(item, ',');
    if (at == NULL || (end != NULL && at > end)) return;
    int x, y, w, h;
    if (sscanf(at + 1, "%d:%d:%d:%d", &x, &y, &w, &h) != 4) return;
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height) return;
    rect[0] = x, rect[1] = y, rect[2] = w, rect[3] = h;
}

// Whether a dump item ("N" or "A-B/S") names `frame`.
static int DumpItemNames(const char *item, uint64_t frame) {
    char *rest = NULL;
    const uint64_t first = strtoull(item, &rest, 10);
    if (*rest != '-') return first == frame;
    const uint64_t last = strtoull(rest + 1, &rest, 10);
    const uint64_t step = *rest == '/' ? strtoull(rest + 1, NULL, 10) : 1;
    return frame >= first && frame <= last && step > 0 && (frame - first) % step == 0;
}

// Whether `frame` reaches the driver and the screen (see CV_DRAW_KEPT_ONLY).
static int Rasterised(uint64_t frame) {
    if (!drawKeptOnly || (realClockFrom != 0 && frame >= realClockFrom)) return 1;
    for (const char *item = getenv("CV_DUMP_FRAMES"); item != NULL && *item != '\0'; item = NextItem(item))
        if (DumpItemNames(item, frame)) return 1;
    return 0;
}

// The game's draw calls, passed on to the driver only in a rasterised frame.
static void (*realDrawArrays)(GLenum, GLint, GLsizei);
static void (*realDrawElements)(GLenum, GLsizei, GLenum, const void *);
static void (*realDrawArraysInstanced)(GLenum, GLint, GLsizei, GLsizei);
static void (*realDrawElementsInstanced)(GLenum, GLsizei, GLenum, const void *, GLsizei);
static void DrawArrays(GLenum mode, GLint first, GLsizei count) {
    if (drawing) realDrawArrays(mode, first, count);
}
static void DrawElements(GLenum mode, GLsizei count, GLenum type, const void *indices) {
    if (drawing) realDrawElements(mode, count, type, indices);
}
static void DrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances) {
    if (drawing) realDrawArraysInstanced(mode, first, count, instances);
}
static void DrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void *indices, GLsizei instances) {
    if (drawing) realDrawElementsInstanced(mode, count, type, indices, instances);
}

// raylib takes every GL function from SDL by name: the draw calls are handed
// out through the gates above when only the kept frames are rasterised.
void *SDL_GL_GetProcAddress(const char *name) {
    static void *(*realGetProc)(const char *);
    if (realGetProc == NULL) realGetProc = (void *(*)(const char *))dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress");
    void *proc = realGetProc(name);
    if (!drawKeptOnly || proc == NULL) return proc;
    if (strcmp(name, "glDrawArrays") == 0) {
        realDrawArrays = (void (*)(GLenum, GLint, GLsizei))proc;
        return (void *)DrawArrays;
    }
    if (strcmp(name, "glDrawElements") == 0) {
        realDrawElements = (void (*)(GLenum, GLsizei, GLenum, const void *))proc;
        return (void *)DrawElements;
    }
    if (strcmp(name, "glDrawArraysInstanced") == 0) {
        realDrawArraysInstanced = (void (*)(GLenum, GLint, GLsizei, GLsizei))proc;
        return (void *)DrawArraysInstanced;
    }
    if (strcmp(name, "glDrawElementsInstanced") == 0) {
        realDrawElementsInstanced = (void (*)(GLenum, GLsizei, GLenum, const void *, GLsizei))proc;
        return (void *)DrawElementsInstanced;
    }
    return proc;
}

// Writes the back buffer, the frame about to be presented, or a rectangle of
// it (in window coordinates, from the top left), as a binary PPM.
static void DumpFrame(SDL_Window *window, uint64_t frame, const char *item) {
    int width = 0, height = 0, rect[4];
    SDL_GL_GetDrawableSize(window, &width, &height);
    DumpRect(item, width, height, rect);
    const int whole = rect[2] == width && rect[3] == height;
    const int w = rect[2], h = rect[3];
    unsigned char *pixels = malloc((size_t)w * h * 3);
    if (pixels == NULL) return;
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect[0], height - rect[1] - h, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    char path[4096];
    snprintf(path, sizeof path, "%s/%s-%llu.ppm", getenv("CV_DUMP_DIR") ? getenv("CV_DUMP_DIR") : ".",
             whole ? "frame" : "crop", (unsigned long long)frame);
    FILE *f = fopen(path, "wb");
    if (f != NULL) {
        fprintf(f, "P6 %d %d 255\n", w, h);
        for (int y = h - 1; y >= 0; y--) fwrite(pixels + (size_t)y * w * 3, 1, (size_t)w * 3, f);
        fclose(f);
    }
    free(pixels);
}

// Queues the key presses and releases that the script holds for `frame`.
static void PushKeys(const char *script, uint64_t frame) {
    for (const char *p = script; p != NULL && *p != '\0'; p = NextItem(p)) {
        char *sign = NULL;
        if (strtoull(p, &sign, 10) != frame || (*sign != '+' && *sign != '-')) continue;
        SDL_Event event;
        memset(&event, 0, sizeof event);
        event.type = *sign == '+' ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = *sign == '+' ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = (SDL_Scancode)atoi(sign + 1);
        SDL_PushEvent(&event);
    }
}

// Sends the window the close request a window manager's close button sends,
// through the X server, and waits for the server to have taken it.
static void RequestClose(SDL_Window *window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display *display = info.info.x11.display;
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = info.info.x11.window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, info.info.x11.window, False, NoEventMask, &event);
    XSync(display, False);
}

// Carries out the window actions that the script holds for `frame`.
static void WindowActions(SDL_Window *window, const char *script, uint64_t frame) {
    for (const char *p = script; p != NULL && *p != '\0'; p = NextItem(p)) {
        char *rest = NULL;
        if (strtoull(p, &rest, 10) != frame || *rest != ':') continue;
        const char *action = rest + 1;
        int w = 0, h = 0;
        if (strncmp(action, "close", 5) == 0) RequestClose(window);
        else if (strncmp(action, "minimise", 8) == 0) SDL_MinimizeWindow(window);
        else if (strncmp(action, "restore", 7) == 0) SDL_RestoreWindow(window);
        else if (sscanf(action, "resize:%dx%d", &w, &h) == 2) SDL_SetWindowSize(window, w, h);
    }
}

void SDL_GL_SwapWindow(SDL_Window *window) {
    static void (*realSwap)(SDL_Window *);
    if (realSwap == NULL) realSwap = (void (*)(SDL_Window *))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    const uint64_t frame = framesPresented + 1;
    for (const char *item = getenv("CV_DUMP_FRAMES"); item != NULL && *item != '\0'; item = NextItem(item))
        if (DumpItemNames(item, frame)) DumpFrame(window, frame, item);
    if (drawing) realSwap(window);
    if (realClockFrom != 0 && frame == realClockFrom) {
        const char *settle = getenv("CV_REAL_CLOCK_SETTLE_MS");
        if (settle != NULL) usleep((useconds_t)strtoul(settle, NULL, 10) * 1000);
        realClockOrigin = RealCounter();
    }
    framesPresented = frame;
    drawing = Rasterised(frame + 1);
    if (frameCount != NULL) __atomic_add_fetch(frameCount, 1, __ATOMIC_RELAXED);
    if (frameTimes != NULL) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        fprintf(frameTimes, "%llu %lld.%09ld\n", (unsigned long long)frame, (long long)now.tv_sec, now.tv_nsec);
    }

    const char *size = getenv("CV_WINDOW_SIZE");
    int w = 0, h = 0;
    if (frame == 1 && size != NULL && sscanf(size, "%dx%d", &w, &h) == 2) SDL_SetWindowSize(window, w, h);
    PushKeys(getenv("CV_KEY_SCRIPT"), frame);
    WindowActions(window, getenv("CV_WINDOW_SCRIPT"), frame);
    const char *quit = getenv("CV_QUIT_FRAME");
    if (quit != NULL && strtoull(quit, NULL, 10) == frame) {
        SDL_Event event;
        memset(&event, 0, sizeof event);
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
}
