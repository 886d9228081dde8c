// The audio device. raylib mixes on a thread of its device, which asks for
// sound every few milliseconds for as long as the device works; when a sound
// server goes away or a device is pulled, the asking stops. That is how a lost
// device is noticed here, on every back end alike: the game then goes on
// silently and opens a device again as soon as one answers.
#include "audio/AudioDevice.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

#include "raylib.h"
#include "common/platform.h"

namespace {

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------

// A working device asks every 10 ms or so; this long without a request, even
// on a loaded machine, means that it has gone.
constexpr double kLostAfterSeconds = 1.5;
// A device just opened may first play what it was given for about a second
// (a PulseAudio stream does) before it asks again.
constexpr double kFirstRequestWithinSeconds = 5.0;
// While no device answers, another is tried this often; a failed try costs a
// few milliseconds of one frame.
constexpr double kRetryEverySeconds = 0.5;
// A try that took this long met a server that takes calls but does not
// answer them (hung): it held a frame up, so the next waits longer.
constexpr double kSlowTrySeconds = 0.1;
constexpr double kRetryAfterSlowTrySeconds = 5.0;

// In a browser the page suspends and resumes the sound itself (and a
// suspended page's sound asks for nothing): only a desktop's device is watched.
#if defined(__EMSCRIPTEN__)
constexpr bool kWatchDevice = false;
#else
constexpr bool kWatchDevice = true;
// At the end, the close may take this long; past it the game ends anyway.
constexpr auto kCloseBound = std::chrono::milliseconds(1000);
constexpr const char *kCloseLine = "Corvane Vandrel: the audio device did not close in time; ending without it\n";
#endif

constexpr const char *kSoundOffLine = "Corvane Vandrel: no audio device could be opened; sound is off\n";
constexpr const char *kLostLine = "Corvane Vandrel: the audio device was lost; sound is off until one is back\n";
constexpr const char *kBackLine = "Corvane Vandrel: an audio device is back; sound is on\n";

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------

enum class DeviceState { kClosed, kOpen, kLost };

DeviceState deviceState = DeviceState::kClosed;
std::atomic<unsigned> requests{0};  // mixes the device asked for, counted on its thread
unsigned requestsSeen = 0;
double lastRequestSeconds = 0.0;  // when requestsSeen last changed
bool newlyOpened = false;         // the watch starts timing at its next look
bool askedSinceOpened = false;    // the device has asked for a mix since the watch began
double lastTrySeconds = 0.0;      // when a lost device was last tried again
double retryEverySeconds = kRetryEverySeconds;

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// Runs on the device's thread after every mix; the sound itself is left alone.
void CountRequest(void *, unsigned int) { requests.fetch_add(1, std::memory_order_relaxed); }

// Opens a device, whose silence the watch times from its next look.
bool TryOpen() {
    Platform_QuietAudioErrors();
    InitAudioDevice();
    if (!IsAudioDeviceReady()) return false;
    DetachAudioMixedProcessor(CountRequest);  // raylib keeps it across devices: once is enough
    AttachAudioMixedProcessor(CountRequest);
    newlyOpened = true;
    return true;
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

double AudioDevice_Clock() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void AudioDevice_Open() {
    if (TryOpen()) {
        deviceState = DeviceState::kOpen;
    } else {
        deviceState = DeviceState::kClosed;
        std::fputs(kSoundOffLine, stderr);
    }
}

// NOTE: only a device that was open at start-up is watched and opened again:
// a game that started silent has built its sounds for no device.
void AudioDevice_Watch(double nowSeconds) {
    if (!kWatchDevice) return;
    if (deviceState == DeviceState::kOpen) {
        const unsigned count = requests.load(std::memory_order_relaxed);
        if (count != requestsSeen || newlyOpened) {
            askedSinceOpened = !newlyOpened;
            newlyOpened = false;
            requestsSeen = count;
            lastRequestSeconds = nowSeconds;
            return;
        }
        const double limit = askedSinceOpened ? kLostAfterSeconds : kFirstRequestWithinSeconds;
        if (nowSeconds - lastRequestSeconds < limit) return;
        std::fputs(kLostLine, stderr);
        CloseAudioDevice();
        deviceState = DeviceState::kLost;
        lastTrySeconds = nowSeconds;
        retryEverySeconds = kRetryEverySeconds;
    } else if (deviceState == DeviceState::kLost) {
        if (nowSeconds - lastTrySeconds < retryEverySeconds) return;
        lastTrySeconds = nowSeconds;
        const double tryStarted = AudioDevice_Clock();
        const bool opened = TryOpen();
        const bool slow = AudioDevice_Clock() - tryStarted > kSlowTrySeconds;
        retryEverySeconds = slow ? kRetryAfterSlowTrySeconds : kRetryEverySeconds;
        if (!opened) return;
        deviceState = DeviceState::kOpen;
        std::fputs(kBackLine, stderr);
    }
}

// The close runs on a thread of its own, so that the wait for it is bounded:
// a device left closing holds nothing the rest of the shutdown needs, and
// nothing is saved, so nothing can be lost by ending without it.
void AudioDevice_Close() {
    const bool open = deviceState == DeviceState::kOpen;
    deviceState = DeviceState::kClosed;
    if (!open) return;
    DetachAudioMixedProcessor(CountRequest);
#if defined(__EMSCRIPTEN__)
    CloseAudioDevice();  // no threads in a browser; its sound is closed with the page
#else
    std::packaged_task<void()> close(CloseAudioDevice);
    std::future<void> closed = close.get_future();
    std::thread closer(std::move(close));
    if (closed.wait_for(kCloseBound) == std::future_status::ready) {
        closer.join();
    } else {
        closer.detach();
        std::fputs(kCloseLine, stderr);
    }
#endif
}
