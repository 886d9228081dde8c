// The five sound clips of the game, synthesized here and written as 44.1 kHz
// 16-bit mono WAV files: the shield recharge, the weapon upgrade, the weapon
// loss, the alert and the coin. Each is scaled to the same peak a few dB below
// full scale, with short fades at both ends so that nothing clicks.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen_common.h"

namespace {

constexpr int kRate = 44100;  // frames per second
constexpr float kPi = 3.14159265f;
// Peaks between -3 and -6 dBFS: the steady beeps sit lower, the sweeps with
// much headroom between their peaks and their body sit higher, so that all five
// sound about as loud as each other and as the synthesized effects.
constexpr float kPeakSweep = 0.7f;   // about -3.1 dBFS
constexpr float kPeakNotes = 0.6f;   // about -4.4 dBFS
constexpr float kPeakBeeps = 0.5f;   // about -6 dBFS
constexpr float kEdgeFadeSeconds = 0.005f;

using Samples = std::vector<float>;

Samples Silence(float seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0f); }

// A band-limited tone of odd or all harmonics (1/n amplitudes), with the pitch
// given per moment by `hz` and integrated as a phase so that glides stay smooth.
// Harmonics above 16 kHz are left out.
void AddTone(Samples &out, float start, float seconds, const std::function<float(float)> &hz, int harmonics,
             bool oddOnly, const std::function<float(float)> &level) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(seconds * kRate);
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < out.size(); i++) {
        const float t = static_cast<float>(i) / kRate;
        const float f = hz(t);
        float value = 0.0f;
        for (int n = 1, used = 0; used < harmonics; n += oddOnly ? 2 : 1, used++) {
            if (f * static_cast<float>(n) > 16000.0f) break;
            value += std::sin(static_cast<float>(phase) * static_cast<float>(n)) / static_cast<float>(n);
        }
        out[first + i] += value * level(t);
        phase += 2.0 * 3.14159265358979 * f / kRate;
        if (phase > 2.0 * 3.14159265358979 * 1000.0) phase -= 2.0 * 3.14159265358979 * 1000.0;
    }
}

// Linear rise over `attack`, then an exponential fall with time constant `decay`,
// and a linear fade over the last `release` seconds of `length`.
std::function<float(float)> Pluck(float attack, float decay, float length, float release) {
    return [=](float t) {
        float gain = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        if (t > length - release) gain *= std::max(0.0f, (length - t) / release);
        return gain;
    };
}

// Scales to the given peak and fades both ends.
void Finish(Samples &clip, float targetPeak) {
    float peak = 0.0f;
    for (float s : clip) peak = std::max(peak, std::fabs(s));
    if (peak > 0.0f)
        for (float &s : clip) s *= targetPeak / peak;
    const size_t fade = static_cast<size_t>(kEdgeFadeSeconds * kRate);
    for (size_t i = 0; i < fade && i < clip.size(); i++) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        clip[i] *= gain;
        clip[clip.size() - 1 - i] *= gain;
    }
}

bool Export(const Samples &clip, const std::string &path) {
    std::vector<int16_t> pcm(clip.size());
    for (size_t i = 0; i < clip.size(); i++)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(clip[i], -1.0f, 1.0f) * 32767.0f));
    Wave wave{};
    wave.frameCount = static_cast<unsigned>(pcm.size());
    wave.sampleRate = kRate;
    wave.sampleSize = 16;
    wave.channels = 1;
    wave.data = pcm.data();
    return ExportWave(wave, path.c_str());
}

// Shield recharge: a rising sweep of three slightly detuned voices (a chorus
// that shimmers as they beat), a fast flutter, and a sparkle an octave and a
// fifth above that joins in half-way.
Samples ShieldUp() {
    constexpr float kLength = 0.7f;
    Samples clip = Silence(kLength);
    const auto sweep = [](float detune) {
        return [detune](float t) { return 300.0f * std::pow(4.2f, std::min(t, 0.6f) / 0.6f) * detune; };
    };
    const auto body = [](float t) {
        const float flutter = 0.75f + 0.25f * std::sin(2.0f * kPi * 21.0f * t);
        const float rise = std::min(1.0f, t / 0.04f);
        const float fall = t > 0.52f ? std::max(0.0f, (kLength - t) / 0.18f) : 1.0f;
        return 0.35f * flutter * rise * fall;
    };
    for (float detune : {1.0f, 1.006f, 0.994f}) AddTone(clip, 0.0f, kLength, sweep(detune), 3, false, body);
    AddTone(clip, 0.0f, kLength, [&](float t) { return sweep(3.0f)(t); }, 1, false, [&](float t) {
        const float join = std::clamp((t - 0.25f) / 0.2f, 0.0f, 1.0f);
        const float twinkle = 0.5f + 0.5f * std::sin(2.0f * kPi * 33.0f * t);
        return 0.22f * join * twinkle * body(t) / 0.35f;
    });
    Finish(clip, kPeakSweep);
    return clip;
}

// Weapon upgrade: a bright rising arpeggio, C E G C, the last note ringing.
Samples WeaponUp() {
    constexpr std::array<float, 4> kNotesHz = {523.25f, 659.26f, 783.99f, 1046.5f};
    constexpr float kStep = 0.075f;
    constexpr float kLastNote = 0.3f;
    Samples clip = Silence(kStep * 3 + kLastNote);
    for (size_t n = 0; n < kNotesHz.size(); n++) {
        const bool last = n + 1 == kNotesHz.size();
        const float length = last ? kLastNote : kStep;
        const float hz = kNotesHz[n];
        AddTone(clip, kStep * static_cast<float>(n), length, [hz](float) { return hz; }, 5, true,
                Pluck(0.003f, last ? 0.14f : 0.09f, length, last ? 0.06f : 0.008f));
        // An octave above, softly, for brightness.
        AddTone(clip, kStep * static_cast<float>(n), length, [hz](float) { return 2.0f * hz; }, 1, false,
                [p = Pluck(0.003f, 0.06f, length, 0.008f)](float t) { return 0.25f * p(t); });
    }
    Finish(clip, kPeakNotes);
    return clip;
}

// Weapon loss: two detuned saw-like buzzes falling from 440 Hz to 70 Hz, with
// a stutter that breaks it up as it dies.
Samples WeaponDestroyed() {
    constexpr float kLength = 0.7f;
    Samples clip = Silence(kLength);
    const auto fall = [](float detune) {
        return [detune](float t) { return 440.0f * std::pow(70.0f / 440.0f, t / kLength) * detune; };
    };
    const auto level = [](float t) {
        // A soft-edged on/off, quickening as it falls (hard edges would click).
        const float gate = 0.5f + 0.5f * std::tanh(4.0f * std::sin(2.0f * kPi * (9.0f + 6.0f * t) * t));
        const float stutter = 0.65f + 0.35f * gate;
        const float rise = std::min(1.0f, t / 0.01f);
        const float decay = std::exp(-t / 0.35f);
        const float fade = std::min(1.0f, (kLength - t) / 0.08f);
        return 0.5f * stutter * rise * decay * std::max(0.0f, fade);
    };
    AddTone(clip, 0.0f, kLength, fall(1.0f), 24, false, level);
    AddTone(clip, 0.0f, kLength, fall(1.035f), 24, false, level);
    Finish(clip, kPeakSweep);
    return clip;
}

// Alert: two-tone warning beeps, high-low-high-low, each easing off a little.
Samples Attention() {
    constexpr std::array<float, 4> kBeepsHz = {988.0f, 740.0f, 988.0f, 740.0f};
    constexpr float kBeep = 0.14f;
    constexpr float kGap = 0.05f;
    Samples clip = Silence((kBeep + kGap) * 4);
    for (size_t n = 0; n < kBeepsHz.size(); n++) {
        const float hz = kBeepsHz[n];
        AddTone(clip, (kBeep + kGap) * static_cast<float>(n), kBeep, [hz](float) { return hz; }, 4, true,
                [](float t) { return std::min({1.0f, t / 0.006f, (kBeep - t) / 0.012f}) * std::exp(-t / 0.2f); });
    }
    Finish(clip, kPeakBeeps);
    return clip;
}

// Coin: the classic two-note ping, a short B then a ringing E above it.
Samples CoinSound() {
    constexpr float kFirst = 0.07f;
    constexpr float kSecond = 0.38f;
    Samples clip = Silence(kFirst + kSecond);
    AddTone(clip, 0.0f, kFirst, [](float) { return 987.77f; }, 3, true, Pluck(0.002f, 0.2f, kFirst, 0.006f));
    AddTone(clip, kFirst, kSecond, [](float) { return 1318.51f; }, 3, true, Pluck(0.002f, 0.12f, kSecond, 0.05f));
    Finish(clip, kPeakNotes);
    return clip;
}

}  // namespace

bool GenerateAudioAssets(const std::string &root) {
    const std::string dir = root + "/sounds";
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    bool ok = true;
    ok = Export(ShieldUp(), dir + "/ShieldUp.wav") && ok;
    ok = Export(WeaponUp(), dir + "/WeaponUp.wav") && ok;
    ok = Export(WeaponDestroyed(), dir + "/WeaponDestroyed.wav") && ok;
    ok = Export(Attention(), dir + "/Attention.wav") && ok;
    ok = Export(CoinSound(), dir + "/CoinSound.wav") && ok;
    return ok;
}
