// The level music. It is not a recording: GenerateSample gives the song's value
// at any song time (square bass, triangle melody, square lead, two kicks, a
// snare and a faint ring tone), and one block at a time is handed to a stream
// whose volume follows the soundtrack level of the scene.
#include "audio/Level1Soundtrack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "audio/synth.h"
#include "raylib.h"
#include "scene/Szene01_Progression_05.h"

namespace {

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------

constexpr int kStreamSampleRate = 22050;  // frames per second
constexpr float kStreamSampleRateF = static_cast<float>(kStreamSampleRate);
constexpr int kStreamSampleBits = 16;
constexpr int kStreamChannels = 1;

// One block fills one half of the stream's double buffer.
constexpr int kBlockFrames = 4096;
constexpr float kBlockSeconds = static_cast<float>(kBlockFrames) / kStreamSampleRateF;

constexpr float kSongEndSeconds = 180.0f;     // then silent blocks...
constexpr float kSilenceEndSeconds = 184.0f;  // ...until here, then the song again
constexpr float kMasterGain = 0.3f;           // stream volume at full soundtrack level
constexpr float kSampleLimit = 0.85f;         // the mix is clamped to this either way, short of clipping

// Note frequencies: equal temperament, tuned to concert A.
constexpr int kConcertNote = 69;
constexpr double kConcertHz = 440.0;
constexpr float kNotesPerOctave = 12.0f;

// One bar: four steps of the lead voice.
constexpr float kBarSeconds = 3.75f;

// Kicks: a tone gliding down under a linear decay.
constexpr float kKickSeconds = 0.22f;
constexpr float kKickStartHz = 120.0f;
constexpr float kKickGlideHz = 75.0f;
constexpr float kKickGain = 0.25f;
constexpr float kAccentGain = 0.18f;
constexpr float kAccentOffsetSeconds = 1.875f;  // once a bar, half-way through it

// Snare: a noisy hit in each of the bar's windows, made of two sines of the
// hit's local time.
constexpr float kSnareSeconds = 0.16f;  // length of a hit's decay
constexpr float kSnareGain = 0.16f;
constexpr float kSnareRadPerSecondA = 7813.0f;
constexpr float kSnareRadPerSecondB = 3917.0f;

// Ring tone, always: two sines multiplied.
constexpr float kRingGain = 0.008f;
constexpr float kRingRadPerSecondA = 9137.0f;
constexpr float kRingRadPerSecondB = 1773.0f;

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

// MIDI note numbers of the bass line and of the melody.
constexpr std::array<int32_t, 16> bass = {33, 33, 36, 36, 31, 31, 38, 38, 29, 29, 36, 36, 31, 31, 38, 38};
constexpr std::array<int32_t, 32> melody = {57, 60, 64, 67, 64, 60, 57, 55, 57, 60, 65, 69, 65, 60, 57, 53,
                                            55, 59, 62, 67, 62, 59, 55, 50, 57, 60, 64, 69, 64, 60, 57, 52};

// The shape of a pitched voice.
enum class Waveform { kSquare, kTriangle };

// Square: +1 for the first half of the cycle, -1 for the second. Triangle: +1
// at phase 0, -1 at phase 0.5.
inline float WaveAt(Waveform wave, float phase) {
    if (wave == Waveform::kSquare) return phase < 0.5f ? 1.0f : -1.0f;
    return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
}

// A pitched voice: one note a step from its table, transposed, with a linear
// decay over each step.
struct Voice {
    float stepSeconds;
    const int32_t *notes;
    int noteMask;  // table size minus one
    int transpose;
    float gain;
    Waveform wave;
};

enum VoiceIndex { kBassVoice, kMelodyVoice, kLeadVoice };
constexpr std::array<Voice, 3> kVoices = {{
    {0.46875f, bass.data(), 15, 0, 0.2f, Waveform::kSquare},         // 128 steps a minute
    {0.234375f, melody.data(), 31, 12, 0.1f, Waveform::kTriangle},   // an octave above the table
    {0.9375f, melody.data(), 31, 24, 0.055f, Waveform::kSquare},     // two octaves above
}};

// The snare's two windows in every bar, from the hit to the window's end.
struct SnareWindow {
    float startSeconds, endSeconds;
};
constexpr std::array<SnareWindow, 2> kSnareWindows = {{
    {0.9375f, 1.0975f},
    {2.8125f, 2.9725f},
}};

//----------------------------------------------------------------------------------
// Internal functions: note frequencies
//----------------------------------------------------------------------------------

// Frequency of a MIDI note: the exponent in single precision, the power in
// double precision, the result rounded to single precision.
float NoteHz(int note) {
    const float octaves = static_cast<float>(note - kConcertNote) / kNotesPerOctave;
    return static_cast<float>(kConcertHz * std::pow(2.0, static_cast<double>(octaves)));
}

// Each voice's note frequencies by table index, worked out once: the same
// values NoteHz gives at every sample, without three powers a sample.
using VoiceFrequencies = std::array<std::array<float, melody.size()>, kVoices.size()>;
VoiceFrequencies NoteFrequencies() {
    VoiceFrequencies hz{};
    for (size_t v = 0; v < kVoices.size(); v++)
        for (int i = 0; i <= kVoices[v].noteMask; i++) hz[v][i] = NoteHz(kVoices[v].notes[i] + kVoices[v].transpose);
    return hz;
}

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------

const VoiceFrequencies kVoiceHz = NoteFrequencies();

AudioStream stream{};
float songTime = 0.0f;  // song time of the first frame of the next block
bool initialized = false;
// The game has asked for the music (Init or Reset) and not let it go: a
// stream that could not be made for want of a device is made when one is back.
bool streamWanted = false;

//----------------------------------------------------------------------------------
// Internal functions: the song
//----------------------------------------------------------------------------------

// Floating-point remainder of t (0 or more) by one of the song's step lengths,
// exactly as std::fmod gives it, at a fraction of the cost. Every step is
// 15 · 2^k seconds, so the whole quotient times the step and its difference to
// t are exact in double precision; a quotient one off near a step boundary is
// corrected, and the exact remainder is a float again.
inline float StepRemainder(float t, float stepSeconds) {
    const double step = stepSeconds;
    const double quotient = static_cast<double>(static_cast<int64_t>(static_cast<double>(t) * (1.0 / step)));
    double rest = static_cast<double>(t) - quotient * step;
    if (rest < 0.0) rest += step;
    else if (rest >= step) rest -= step;
    return static_cast<float>(rest);
}

// Fractional part of hz · t, recomputed from the song time at every sample: the
// float remainder by 1, which for 0 <= x < 2^31 is exactly x minus its whole part.
inline float Phase(float hz, float t) {
    const float x = hz * t;
    return x - static_cast<float>(static_cast<int32_t>(x));
}

// A voice's term at song time t; `local` receives the time into its step.
inline float VoiceTerm(VoiceIndex v, float t, float &local) {
    const Voice &voice = kVoices[v];
    const int index = static_cast<int>(t / voice.stepSeconds) & voice.noteMask;
    local = StepRemainder(t, voice.stepSeconds);
    const float hz = kVoiceHz[v][index];
    return voice.gain * (1.0f - local / voice.stepSeconds) * WaveAt(voice.wave, Phase(hz, t));
}

// A kick `local` seconds into its window.
float KickTone(float local, float gain) {
    const float w = local / kKickSeconds;
    return gain * (1.0f - w) * SineAt(kKickStartHz - kKickGlideHz * w, local);
}

float SnareTerm(float t) {
    const float s = StepRemainder(t, kBarSeconds);
    for (const SnareWindow &window : kSnareWindows) {
        if (s >= window.startSeconds && s < window.endSeconds) {
            const float d = s - window.startSeconds;
            return kSnareGain * (1.0f - d / kSnareSeconds) * std::sin(kSnareRadPerSecondA * d) *
                   std::sin(kSnareRadPerSecondB * d);
        }
    }
    return 0.0f;
}

// The song's value at song time t (0 or more), within the sample limit.
float GenerateSample(float t) {
    float sum = 0.0f;
    float local = 0.0f, leadLocal = 0.0f;
    sum += VoiceTerm(kBassVoice, t, local);
    sum += VoiceTerm(kMelodyVoice, t, local);
    sum += VoiceTerm(kLeadVoice, t, leadLocal);  // the kick follows the lead's steps
    if (leadLocal >= 0.0f && leadLocal <= kKickSeconds) sum += KickTone(leadLocal, kKickGain);
    const float accent = StepRemainder(t + kAccentOffsetSeconds, kBarSeconds);
    if (accent >= 0.0f && accent < kKickSeconds) sum += KickTone(accent, kAccentGain);
    sum += SnareTerm(t);
    sum += kRingGain * std::sin(kRingRadPerSecondA * t) * std::sin(kRingRadPerSecondB * t);
    return std::clamp(sum, -kSampleLimit, kSampleLimit);
}

// Stream volume for a soundtrack level: silent below 0, full gain from 1 on.
float VolumeForLevel(float level) { return level < 0.0f ? 0.0f : std::min(level, 1.0f) * kMasterGain; }

// Hands the stream one block of samples and advances the song by it.
void WriteBlock(const std::array<int16_t, kBlockFrames> &block) {
    UpdateAudioStream(stream, block.data(), kBlockFrames);
    songTime += kBlockSeconds;
}

// The block of song that starts at songTime.
void WriteSongBlock() {
    std::array<int16_t, kBlockFrames> block;
    for (int j = 0; j < kBlockFrames; j++) {
        const float t = static_cast<float>(j) / kStreamSampleRateF + songTime;
        block[j] = StoredSample(GenerateSample(t));
    }
    WriteBlock(block);
}

// Creates the stream with the song's first block in it. Without an audio
// device nothing is created: raylib would leave the stream's buffer behind.
bool OpenStream() {
    songTime = 0.0f;
    if (!IsAudioDeviceReady()) return false;
    SetAudioStreamBufferSizeDefault(kBlockFrames);
    stream = LoadAudioStream(kStreamSampleRate, kStreamSampleBits, kStreamChannels);
    SetAudioStreamVolume(stream, VolumeForLevel(Progression_GetSoundtrackOpacity()));
    WriteSongBlock();
    return true;
}

void StopIfPlaying() {
    if (IsAudioStreamPlaying(stream)) StopAudioStream(stream);
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Opens the stream and starts it, whatever the level: at level 0 the volume is 0
// and the first update stops it.
void Level1Soundtrack_Init() {
    streamWanted = true;
    if (!OpenStream()) return;
    PlayAudioStream(stream);
    initialized = true;
}

// Follows the soundtrack level and writes at most one block.
void Level1Soundtrack_Update() {
    if (!initialized && streamWanted && IsAudioDeviceReady()) initialized = OpenStream();
    if (!initialized) return;

    const float level = Progression_GetSoundtrackOpacity();
    SetAudioStreamVolume(stream, VolumeForLevel(level));
    // At level 0 or below the song time stands still until the level rises.
    if (level <= 0.0f) {
        StopIfPlaying();
        return;
    }

    if (!IsAudioStreamPlaying(stream)) PlayAudioStream(stream);
    if (!IsAudioStreamProcessed(stream)) return;

    if (songTime >= kSongEndSeconds) {
        if (songTime < kSilenceEndSeconds) {
            WriteBlock({});
            return;
        }
        songTime = 0.0f;
    }
    WriteSongBlock();
}

// A new stream and the song from its beginning, for the restarted round.
void Level1Soundtrack_Reset() {
    if (initialized) {
        StopAudioStream(stream);
        UnloadAudioStream(stream);
        initialized = false;
    }
    streamWanted = true;
    if (!OpenStream()) return;
    if (Progression_GetSoundtrackOpacity() > 0.0f) PlayAudioStream(stream);
    initialized = true;
}

// Stops the music; the next update with the level above 0 plays the song from
// its beginning.
void Level1Soundtrack_Stop() {
    if (!initialized) return;
    StopAudioStream(stream);
    songTime = 0.0f;
}

void Level1Soundtrack_Unload() {
    streamWanted = false;
    if (!initialized) return;
    StopAudioStream(stream);
    UnloadAudioStream(stream);
    initialized = false;
    songTime = 0.0f;
}
