// A gamepad for the real game without hardware, for the scenarios only: loaded
// with LD_PRELOAD (before scripts/frame_probe.c, whose buffer swap it passes
// on), it plugs an SDL virtual game controller in and out and presses its
// buttons at given frames, as CV_PAD_SCRIPT asks, comma-separated:
//   "FRAME:plug" / "FRAME:unplug"   the pad comes / goes (frame 0: plugged
//                                   in as SDL starts, before the window opens);
//   "FRAME+BUTTON" / "FRAME-BUTTON" SDL's controller button goes down / up
//                                   (0 A, 1 B, 6 Start, 11 to 14 the D-pad's
//                                   up, down, left and right).
// Frames are counted from 1, the first presented frame, as the frame probe
// counts them: what is scripted at frame N is applied as frame N is presented,
// on the game's own thread, and seen by the game's next frame.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// As many buttons and axes as SDL's game controller has, so that the virtual
// joystick's button numbers are the controller's.
enum { kButtons = SDL_CONTROLLER_BUTTON_MAX, kAxes = SDL_CONTROLLER_AXIS_MAX };

static SDL_Joystick *pad;  // our own handle on the plugged pad, or NULL
static SDL_JoystickID padInstance = -1;
static unsigned long long framesPresented;

static void Plug(void) {
    if (pad != NULL) return;
    SDL_VirtualJoystickDesc desc;
    memset(&desc, 0, sizeof desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = kAxes;
    desc.nbuttons = kButtons;
    desc.name = "Scenario gamepad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        fprintf(stderr, "pad_probe: no virtual joystick: %s\n", SDL_GetError());
        return;
    }
    pad = SDL_JoystickOpen(index);
    padInstance = pad != NULL ? SDL_JoystickInstanceID(pad) : -1;
}

static void Unplug(void) {
    if (pad == NULL) return;
    SDL_JoystickClose(pad);
    pad = NULL;
    for (int i = 0; i < SDL_NumJoysticks(); i++)
        if (SDL_JoystickGetDeviceInstanceID(i) == padInstance) SDL_JoystickDetachVirtual(i);
    padInstance = -1;
}

static void ApplyScript(unsigned long long frame) {
    for (const char *item = getenv("CV_PAD_SCRIPT"); item != NULL && *item != '\0';) {
        char *end = NULL;
        const unsigned long long at = strtoull(item, &end, 10);
        if (at == frame && end != NULL) {
            if (strncmp(end, ":plug", 5) == 0) Plug();
            else if (strncmp(end, ":unplug", 7) == 0) Unplug();
            else if ((*end == '+' || *end == '-') && pad != NULL)
                SDL_JoystickSetVirtualButton(pad, atoi(end + 1), *end == '+' ? SDL_PRESSED : SDL_RELEASED);
        }
        const char *comma = strchr(item, ',');
        item = comma != NULL ? comma + 1 : NULL;
    }
}

// SDL starts its joystick support here; a pad plugged in from the start is
// there before the game looks for one.
static int AfterInit(int status, Uint32 flags) {
    if (status == 0 && (flags & (SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER)) != 0) ApplyScript(0);
    return status;
}

int SDL_Init(Uint32 flags) {
    static int (*realInit)(Uint32);
    if (realInit == NULL) realInit = (int (*)(Uint32))dlsym(RTLD_NEXT, "SDL_Init");
    return AfterInit(realInit(flags), flags);
}

int SDL_InitSubSystem(Uint32 flags) {
    static int (*realInit)(Uint32);
    if (realInit == NULL) realInit = (int (*)(Uint32))dlsym(RTLD_NEXT, "SDL_InitSubSystem");
    return AfterInit(realInit(flags), flags);
}

void SDL_GL_SwapWindow(SDL_Window *window) {
    static void (*nextSwap)(SDL_Window *);
    if (nextSwap == NULL) nextSwap = (void (*)(SDL_Window *))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    nextSwap(window);
    framesPresented++;
    ApplyScript(framesPresented);
}
