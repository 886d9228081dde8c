// Counts the frames a program presents, without touching the program: loaded
// with LD_PRELOAD, it stands in for SDL's buffer swap, calls the real one and
// adds one to a 64-bit counter in the file named by CV_FRAME_COUNT_FILE, which
// is mapped into memory so that a reader sees the count while the game runs.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static volatile uint64_t *frameCount;

__attribute__((constructor)) static void OpenCounter(void) {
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

void SDL_GL_SwapWindow(void *window) {
    static void (*realSwap)(void *);
    if (realSwap == NULL) realSwap = (void (*)(void *))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    realSwap(window);
    if (frameCount != NULL) __atomic_add_fetch(frameCount, 1, __ATOMIC_RELAXED);
}
