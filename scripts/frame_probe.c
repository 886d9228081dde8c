// A probe for the real game, loaded with LD_PRELOAD, that needs nothing of the
// game's code and so works on any revision of it. It stands in for SDL's
// buffer swap and, each as its environment variable asks:
//   CV_FRAME_COUNT_FILE  counts presented frames in a 64-bit counter in that
//                        file, mapped into memory so that a reader sees it live;
//   CV_FIXED_CLOCK=1     makes the game's clock (SDL's performance counter)
//                        step one tick more than 1/30 s at each presented
//                        frame and stand still in between, so that a run is the
//                        same frame for frame (the tick more keeps raylib from
//                        waiting out the frame on a clock that stands still);
//   CV_WINDOW_SIZE=WxH   resizes the window before the first frame;
//   CV_KEY_SCRIPT        presses and releases keys at given frames:
//                        "FRAME+SCANCODE" or "FRAME-SCANCODE", comma-separated;
//   CV_DUMP_FRAMES       writes the listed frames (comma-separated numbers) as
//                        they are presented, as DIR/frame-N.ppm (CV_DUMP_DIR);
//   CV_QUIT_FRAME=N      asks the game to close after frame N.
// Frames are counted from 1, the first presented frame.
#define _GNU_SOURCE
#include <GL/gl.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

enum { kFramesPerSecond = 30 };

static volatile uint64_t *frameCount;
static uint64_t framesPresented;
static int fixedClock;

// Whether `list` (comma-separated numbers) holds `frame`.
static int ListHolds(const char *list, uint64_t frame) {
    for (const char *p = list; p != NULL && *p != '\0'; p = strchr(p, ',') ? strchr(p, ',') + 1 : NULL)
        if (strtoull(p, NULL, 10) == frame) return 1;
    return 0;
}

__attribute__((constructor)) static void OpenProbe(void) {
    const char *clock = getenv("CV_FIXED_CLOCK");
    fixedClock = clock != NULL && strcmp(clock, "1") == 0;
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

Uint64 SDL_GetPerformanceCounter(void) {
    static Uint64 (*realCounter)(void);
    if (realCounter == NULL) realCounter = (Uint64(*)(void))dlsym(RTLD_NEXT, "SDL_GetPerformanceCounter");
    if (!fixedClock) return realCounter();
    return framesPresented * (SDL_GetPerformanceFrequency() / kFramesPerSecond + 1);
}

// Writes the back buffer, the frame about to be presented, as a binary PPM.
static void DumpFrame(SDL_Window *window, uint64_t frame) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    unsigned char *pixels = malloc((size_t)w * h * 3);
    if (pixels == NULL) return;
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    char path[4096];
    snprintf(path, sizeof path, "%s/frame-%llu.ppm", getenv("CV_DUMP_DIR") ? getenv("CV_DUMP_DIR") : ".",
             (unsigned long long)frame);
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
    for (const char *p = script; p != NULL && *p != '\0'; p = strchr(p, ',') ? strchr(p, ',') + 1 : NULL) {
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

void SDL_GL_SwapWindow(SDL_Window *window) {
    static void (*realSwap)(SDL_Window *);
    if (realSwap == NULL) realSwap = (void (*)(SDL_Window *))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    const uint64_t frame = framesPresented + 1;
    if (ListHolds(getenv("CV_DUMP_FRAMES"), frame)) DumpFrame(window, frame);
    realSwap(window);
    framesPresented = frame;
    if (frameCount != NULL) __atomic_add_fetch(frameCount, 1, __ATOMIC_RELAXED);

    const char *size = getenv("CV_WINDOW_SIZE");
    int w = 0, h = 0;
    if (frame == 1 && size != NULL && sscanf(size, "%dx%d", &w, &h) == 2) SDL_SetWindowSize(window, w, h);
    PushKeys(getenv("CV_KEY_SCRIPT"), frame);
    const char *quit = getenv("CV_QUIT_FRAME");
    if (quit != NULL && strtoull(quit, NULL, 10) == frame) {
        SDL_Event event;
        memset(&event, 0, sizeof event);
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
}
