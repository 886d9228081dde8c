// The sound effects bank. Most effects are synthesized into memory at
// start-up from closed formulas, a few clips come from files, and two loops (the
// ship's engine hum with its movement blip, the gunship's drone) follow the game
// frame by frame. Every sound has one voice: playing it again restarts it.
#include "audio/Sounds.h"
#include "common/controls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "audio/AudioDevice.h"
#include "audio/synth.h"
#include "raylib.h"

namespace {

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------

constexpr int kEffectSampleRate = 44100;  // frames per second
constexpr float kEffectSampleRateF = static_cast<float>(kEffectSampleRate);
constexpr int kEffectSampleBits = 16;
constexpr int kEffectChannels = 1;

constexpr int kNoiseSteps = 1000;  // steps of the noise either side of zero
constexpr float kNoiseScale = 1000.0f;

constexpr int kExplosionVariants = 5;
constexpr float kExplosionVolume = 0.65f;  // each variant's

// Only the four keyboard arrows sound the movement blip, tested in this order.
constexpr std::array<ArrowKey, 4> kArrowKeys = {ARROW_LEFT, ARROW_RIGHT, ARROW_UP, ARROW_DOWN};

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

// A sine of fixed pitch and its weight in a mix.
struct Partial {
    float weight, hz;
};

// Attack, hold and linear release of the shot and the blip.
struct EnvelopeShape {
    float attackSeconds;   // rises linearly from 0 over this time
    float holdEndSeconds;  // full level up to this time
    float endSeconds;      // the release falls to 0 here...
    float releaseSeconds;  // ...over this time
};

// weaponSound: white noise under the envelope, as long as the envelope.
constexpr float kWeaponGain = 0.55f;
constexpr EnvelopeShape kWeaponEnvelope{.attackSeconds = 0.015f, .holdEndSeconds = 0.035f,
                                        .endSeconds = 0.075f, .releaseSeconds = 0.04f};

// movementSound: a low sine blip under the envelope, as long as the envelope.
constexpr float kMovementGain = 0.3f;
constexpr float kMovementHz = 180.0f;
constexpr EnvelopeShape kMovementEnvelope{.attackSeconds = 0.015f, .holdEndSeconds = 0.08f,
                                          .endSeconds = 0.12f, .releaseSeconds = 0.04f};

// A tone with its octave under a slow amplitude modulation: the engine hum and
// the gunship's drone, both looped by restart.
struct Modulation {
    float base, depth, hz;  // base + depth · s(hz)
};
struct LoopRecipe {
    float seconds;
    float gain;
    Modulation slow;
    Partial tone, octave;
};

constexpr LoopRecipe kEngineHum{.seconds = 1.0f, .gain = 0.13f, .slow = {0.65f, 0.35f, 3.0f},
                                .tone = {0.65f, 75.0f}, .octave = {0.25f, 150.0f}};

constexpr LoopRecipe kGunshipDrone{.seconds = 1.0f, .gain = 0.34f, .slow = {0.72f, 0.28f, 1.35f},
                                   .tone = {0.72f, 54.0f}, .octave = {0.3f, 108.0f}};
// The drone's second, faster modulation.
constexpr Modulation kGunshipDronePulse{0.55f, 0.45f, 4.2f};

// A gliding pitch with up to three harmonics under a power decay: the menu
// sounds. The pitch is startHz + glideHz · u.
struct GlideRecipe {
    float lengthSeconds;
    float gain;
    double decayExponent;
    float startHz, glideHz;
    int harmonics;
    std::array<float, 3> harmonicWeights;  // of s(f), s(2f), s(3f)
};

constexpr GlideRecipe kMenuMove{.lengthSeconds = 0.055f, .gain = 0.42f,
                                .decayExponent = 2.2, .startHz = 1250.0f, .glideHz = -300.0f,
                                .harmonics = 2, .harmonicWeights = {0.72f, 0.18f, 0.0f}};

constexpr GlideRecipe kMenuSelect{.lengthSeconds = 0.14f, .gain = 0.48f,
                                  .decayExponent = 2.4, .startHz = 620.0f, .glideHz = 760.0f,
                                  .harmonics = 3, .harmonicWeights = {0.62f, 0.24f, 0.08f}};

// shieldDamageSound: a falling sine under a linear decay.
constexpr float kShieldDamageLength = 0.1f;  // s
constexpr float kShieldDamageGain = 0.42f;
constexpr float kShieldDamageStartHz = 1100.0f;
constexpr float kShieldDamageGlideHz = -700.0f;

// A metallic ping: fixed partials and a short click, clipped, under a power decay.
struct PingRecipe {
    float lengthSeconds;
    float gain;
    double decayExponent;
    int partialCount;
    std::array<Partial, 4> partials;
    float clickSeconds;  // click gain falls from 1 to 0 over this time
    Partial click;
};

constexpr PingRecipe kEnemy3Hit{.lengthSeconds = 0.095f, .gain = 0.62f,
                                .decayExponent = 3.2, .partialCount = 3,
                                .partials = {{{0.48f, 1450.0f}, {0.3f, 2870.0f}, {0.17f, 4320.0f}, {0.0f, 0.0f}}},
                                .clickSeconds = 0.006f, .click = {0.22f, 5200.0f}};

constexpr PingRecipe kEnemy4Hit{.lengthSeconds = 0.13f, .gain = 0.68f,
                                .decayExponent = 2.7, .partialCount = 4,
                                .partials = {{{0.34f, 430.0f}, {0.38f, 1760.0f}, {0.25f, 2980.0f}, {0.16f, 4170.0f}}},
                                .clickSeconds = 0.008f, .click = {0.2f, 6100.0f}};

// The small explosions: a falling low tone, noise and a fixed high partial,
// clipped, under a power decay; each variant longer and higher than the last.
struct ExplosionVariant {
    float lengthSeconds;
    float startHz;        // low tone, falling by kExplosionGlideHz over the sound
    float highPartialHz;  // fixed pitch
    float tone, noise, highPartial;  // mix weights p, q, r (r 0: no high partial)
};

constexpr float kExplosionGain = 0.72f;
constexpr double kExplosionDecayExponent = 2.1;
constexpr float kExplosionGlideHz = -45.0f;

constexpr std::array<ExplosionVariant, kExplosionVariants> kExplosionVariantTable = {{
    {0.16f, 95.0f, 500.0f, 0.65f, 0.28f, 0.12f},
    {0.185f, 112.0f, 570.0f, 0.45f, 0.45f, 0.15f},
    {0.21f, 129.0f, 640.0f, 0.8f, 0.2f, 0.0f},
    {0.235f, 146.0f, 710.0f, 0.35f, 0.55f, 0.18f},
    {0.26f, 163.0f, 780.0f, 0.55f, 0.32f, 0.25f},
}};

// enemy4ExplosionSound: two falling tones (and the lower one's sub-octave),
// noise and a click, clipped, under a power decay.
struct GunshipBlastRecipe {
    float lengthSeconds;
    float gain;
    double decayExponent;
    float lowStartHz, lowGlideHz;    // the lower falling tone
    float highStartHz, highGlideHz;  // the higher falling tone
    float lowWeight, subWeight, subRatio, highWeight, noiseWeight;
    float clickSeconds;
    Partial click;
};

constexpr GunshipBlastRecipe kGunshipBlast{.lengthSeconds = 0.85f, .gain = 0.86f,
                                           .decayExponent = 1.45,
                                           .lowStartHz = 115.0f, .lowGlideHz = -78.0f,
                                           .highStartHz = 430.0f, .highGlideHz = -120.0f,
                                           .lowWeight = 0.62f, .subWeight = 0.28f, .subRatio = 0.52f,
                                           .highWeight = 0.34f, .noiseWeight = 0.24f,
                                           .clickSeconds = 0.055f, .click = {0.2f, 760.0f}};

// playerExplosionSound: a falling low tone, two fixed partials and noise,
// clipped, under a power decay.
struct ShipBlastRecipe {
    float lengthSeconds;
    float gain;
    double decayExponent;
    float startHz, glideHz;
    float toneWeight;
    Partial low;
    float noiseWeight;
    Partial high;
};

constexpr ShipBlastRecipe kShipBlast{.lengthSeconds = 0.75f, .gain = 0.9f,
                                     .decayExponent = 1.35, .startHz = 70.0f, .glideHz = -35.0f,
                                     .toneWeight = 0.65f, .low = {0.25f, 180.0f},
                                     .noiseWeight = 0.28f, .high = {0.1f, 850.0f}};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------

Sound weaponSound{};
Sound movementSound{};
Sound engineSound{};
Sound menuMoveSound{};
Sound menuSelectSound{};
std::array<Sound, kExplosionVariants> explosionSounds{};
Sound shieldDamageSound{};
Sound enemy3HitSound{};
Sound enemy4FlightSound{};
Sound enemy4HitSound{};
Sound enemy4ExplosionSound{};
Sound shieldUpSound{};
Sound weaponUpSound{};
Sound weaponDestroyedSound{};
Sound attentionSound{};
Sound coinSound{};
Sound playerExplosionSound{};

bool enginePlaying = false;       // started since the ship was last destroyed
bool enemy4FlightPlaying = false;  // the drone loop runs
bool activeWavPlaying = false;     // a gated clip may still be sounding
Sound activeWavSound{};            // the clip last started through the gate

//----------------------------------------------------------------------------------
// Internal functions: the recipes
//----------------------------------------------------------------------------------

// One fresh noise value, -1.000 to 1.000 in steps of 0.001.
float Noise() { return static_cast<float>(GetRandomValue(-kNoiseSteps, kNoiseSteps)) / kNoiseScale; }

// (1 - u)^exponent, taken in double precision from the single-precision 1 - u.
float PowerDecay(float u, double exponent) {
    return static_cast<float>(std::pow(static_cast<double>(1.0f - u), exponent));
}

float Clip(float x) { return std::clamp(x, -1.0f, 1.0f); }

// Gain of a click that falls linearly from 1 to 0 over `seconds`.
float ClickGain(float t, float seconds) { return t < seconds ? 1.0f - t / seconds : 0.0f; }

float Envelope(float t, const EnvelopeShape &shape) {
    if (t < shape.attackSeconds) return t / shape.attackSeconds;
    if (t <= shape.holdEndSeconds) return 1.0f;
    return (shape.endSeconds - t) / shape.releaseSeconds;
}

float WeaponShot(float t) { return kWeaponGain * Noise() * Envelope(t, kWeaponEnvelope); }

float MovementBlip(float t) { return kMovementGain * SineAt(kMovementHz, t) * Envelope(t, kMovementEnvelope); }

float Modulate(const Modulation &m, float t) { return m.base + m.depth * SineAt(m.hz, t); }

float Loop(const LoopRecipe &r, float t) {
    const float tone = r.tone.weight * SineAt(r.tone.hz, t) + r.octave.weight * SineAt(r.octave.hz, t);
    return r.gain * Modulate(r.slow, t) * tone;
}

float EngineLoop(float t) { return Loop(kEngineHum, t); }

float DroneLoop(float t) { return Loop(kGunshipDrone, t) * Modulate(kGunshipDronePulse, t); }

float Glide(const GlideRecipe &r, float t) {
    const float u = t / r.lengthSeconds;
    const float f = r.startHz + r.glideHz * u;
    float mix = 0.0f;
    for (int h = 0; h < r.harmonics; h++)
        mix += r.harmonicWeights[h] * SineAt(static_cast<float>(h + 1) * f, t);
    return r.gain * PowerDecay(u, r.decayExponent) * mix;
}

float ShieldDamage(float t) {
    const float u = t / kShieldDamageLength;
    const float f = kShieldDamageStartHz + kShieldDamageGlideHz * u;
    return kShieldDamageGain * (1.0f - u) * SineAt(f, t);
}

float Ping(const PingRecipe &r, float t) {
    const float u = t / r.lengthSeconds;
    float mix = 0.0f;
    for (int p = 0; p < r.partialCount; p++) mix += r.partials[p].weight * SineAt(r.partials[p].hz, t);
    mix += r.click.weight * ClickGain(t, r.clickSeconds) * SineAt(r.click.hz, t);
    return r.gain * PowerDecay(u, r.decayExponent) * Clip(mix);
}

float Explosion(const ExplosionVariant &v, float t) {
    const float u = t / v.lengthSeconds;
    const float f = v.startHz + kExplosionGlideHz * u;
    const float high = SineAt(v.highPartialHz, t);
    const float mix = v.tone * SineAt(f, t) + v.noise * Noise() + v.highPartial * high;
    return kExplosionGain * PowerDecay(u, kExplosionDecayExponent) * Clip(mix);
}

// Explosion variant k as a recipe of its own.
template <int k>
float ExplosionVariantSample(float t) {
    return Explosion(kExplosionVariantTable[k], t);
}

float GunshipBlast(float t) {
    const GunshipBlastRecipe &r = kGunshipBlast;
    const float u = t / r.lengthSeconds;
    const float lowHz = r.lowStartHz + r.lowGlideHz * u;
    const float highHz = r.highStartHz + r.highGlideHz * u;
    const float mix = r.lowWeight * SineAt(lowHz, t) + r.subWeight * SineAt(r.subRatio * lowHz, t) +
                      r.highWeight * SineAt(highHz, t) + r.noiseWeight * Noise() +
                      r.click.weight * ClickGain(t, r.clickSeconds) * SineAt(r.click.hz, t);
    return r.gain * PowerDecay(u, r.decayExponent) * Clip(mix);
}

float ShipBlast(float t) {
    const ShipBlastRecipe &r = kShipBlast;
    const float u = t / r.lengthSeconds;
    const float f = r.startHz + r.glideHz * u;
    const float mix = r.toneWeight * SineAt(f, t) + r.low.weight * SineAt(r.low.hz, t) +
                      r.noiseWeight * Noise() + r.high.weight * SineAt(r.high.hz, t);
    return r.gain * PowerDecay(u, r.decayExponent) * Clip(mix);
}

//----------------------------------------------------------------------------------
// The bank
//----------------------------------------------------------------------------------

// The sample of a synthesized sound at frame time t.
using Recipe = float (*)(float t);

// One sound of the bank: where it is kept, its volume, and what it is made of,
// a recipe over a length or a clip.
struct BankEntry {
    Sound *sound;
    float volume;
    Recipe recipe;     // nullptr for a clip
    float seconds;     // the recipe's length
    const char *clip;  // nullptr for a synthesized sound
};

constexpr BankEntry Synthesized(Sound *sound, float volume, Recipe recipe, float seconds) {
    return {sound, volume, recipe, seconds, nullptr};
}
constexpr BankEntry FromClip(Sound *sound, float volume, const char *clip) {
    return {sound, volume, nullptr, 0.0f, clip};
}

// clang-format off
// Every sound, in the order it is built, and released at shutdown.
constexpr std::array<BankEntry, 21> kBank = {{
    Synthesized(&weaponSound,          0.55f, WeaponShot,   kWeaponEnvelope.endSeconds),
    Synthesized(&movementSound,        0.35f, MovementBlip, kMovementEnvelope.endSeconds),
    Synthesized(&engineSound,          0.18f, EngineLoop,   kEngineHum.seconds),
    Synthesized(&menuMoveSound,        0.32f, [](float t) { return Glide(kMenuMove, t); },   kMenuMove.lengthSeconds),
    Synthesized(&menuSelectSound,      0.5f,  [](float t) { return Glide(kMenuSelect, t); }, kMenuSelect.lengthSeconds),
    Synthesized(&explosionSounds[0],   kExplosionVolume, ExplosionVariantSample<0>, kExplosionVariantTable[0].lengthSeconds),
    Synthesized(&explosionSounds[1],   kExplosionVolume, ExplosionVariantSample<1>, kExplosionVariantTable[1].lengthSeconds),
    Synthesized(&explosionSounds[2],   kExplosionVolume, ExplosionVariantSample<2>, kExplosionVariantTable[2].lengthSeconds),
    Synthesized(&explosionSounds[3],   kExplosionVolume, ExplosionVariantSample<3>, kExplosionVariantTable[3].lengthSeconds),
    Synthesized(&explosionSounds[4],   kExplosionVolume, ExplosionVariantSample<4>, kExplosionVariantTable[4].lengthSeconds),
    Synthesized(&shieldDamageSound,    0.5f,  ShieldDamage, kShieldDamageLength),
    Synthesized(&enemy3HitSound,       0.58f, [](float t) { return Ping(kEnemy3Hit, t); },   kEnemy3Hit.lengthSeconds),
    Synthesized(&enemy4FlightSound,    0.22f, DroneLoop,    kGunshipDrone.seconds),
    Synthesized(&enemy4HitSound,       0.62f, [](float t) { return Ping(kEnemy4Hit, t); },   kEnemy4Hit.lengthSeconds),
    Synthesized(&enemy4ExplosionSound, 0.82f, GunshipBlast, kGunshipBlast.lengthSeconds),
    FromClip(&shieldUpSound,           0.85f, kShieldUpClip),
    FromClip(&weaponUpSound,           0.85f, kWeaponUpClip),
    FromClip(&weaponDestroyedSound,    0.85f, kWeaponDestroyedClip),
    FromClip(&attentionSound,          0.9f,  kAttentionClip),
    FromClip(&coinSound,               0.85f, kCoinClip),
    Synthesized(&playerExplosionSound, 0.9f,  ShipBlast,    kShipBlast.lengthSeconds),
}};
// clang-format on

//----------------------------------------------------------------------------------
// Internal functions: building and playing
//----------------------------------------------------------------------------------

// Frames of a synthesized sound: its length times the rate, in single
// precision, truncated (8158.5 and 10363.5 become 8158 and 10363).
int FramesOf(float seconds) { return static_cast<int>(seconds * kEffectSampleRateF); }

// Fills the sound's frames by the recipe (a function of the frame time, drawn
// in frame order so that the noisy ones take one random value a frame), hands
// them to raylib as a wave and releases them; the sound keeps its own copy.
Sound BuildSound(float seconds, Recipe recipe) {
    const int frames = FramesOf(seconds);
    auto *samples = static_cast<int16_t *>(MemAlloc(static_cast<unsigned>(frames) * sizeof(int16_t)));
    // NOTE: without memory the sound stays empty and silent, like a missing file.
    if (samples != nullptr) {
        for (int i = 0; i < frames; i++) {
            const float t = static_cast<float>(i) / kEffectSampleRateF;
            samples[i] = StoredSample(recipe(t));
        }
    }
    Wave wave{};
    wave.frameCount = samples != nullptr ? static_cast<unsigned>(frames) : 0u;
    wave.sampleRate = kEffectSampleRate;
    wave.sampleSize = kEffectSampleBits;
    wave.channels = kEffectChannels;
    wave.data = samples;
    const Sound sound = LoadSoundFromWave(wave);
    UnloadWave(wave);
    return sound;
}

// The gate of the clips: one at a time, and a request while one sounds is
// dropped, not queued.
void PlayGated(Sound sound) {
    if (activeWavPlaying) {
        if (IsSoundPlaying(activeWavSound)) return;
        activeWavPlaying = false;
    }
    PlaySound(sound);
    activeWavPlaying = true;
    activeWavSound = sound;
}

void StopIfPlaying(Sound sound) {
    if (IsSoundPlaying(sound)) StopSound(sound);
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Opens the audio device, then synthesizes or loads every sound of the bank in
// its order and gives it its volume.
void Sounds_Init() {
    Sounds_OpenDevice();
    while (!Sounds_BuildNext()) {
    }
}

void Sounds_PlayWeapon() { PlaySound(weaponSound); }
void Sounds_PlayMovement() { PlaySound(movementSound); }
void Sounds_PlayExplosion() { PlaySound(explosionSounds[GetRandomValue(0, kExplosionVariants - 1)]); }
void Sounds_PlayShieldDamage() { PlaySound(shieldDamageSound); }
void Sounds_PlayEnemy3Hit() { PlaySound(enemy3HitSound); }

// The drone loops by restart while a gunship is active and stops when none is.
void Sounds_UpdateEnemy4(bool active) {
    if (active) {
        if (!enemy4FlightPlaying) {
            PlaySound(enemy4FlightSound);
            enemy4FlightPlaying = true;
        }
        if (!IsSoundPlaying(enemy4FlightSound)) PlaySound(enemy4FlightSound);
    } else if (enemy4FlightPlaying) {
        StopSound(enemy4FlightSound);
        enemy4FlightPlaying = false;
    }
}

void Sounds_PlayEnemy4Hit() { PlaySound(enemy4HitSound); }
void Sounds_PlayEnemy4Explosion() { PlaySound(enemy4ExplosionSound); }
void Sounds_PlayShieldUp() { PlayGated(shieldUpSound); }
void Sounds_PlayWeaponUp() { PlayGated(weaponUpSound); }
void Sounds_PlayWeaponDestroyed() { PlayGated(weaponDestroyedSound); }
void Sounds_PlayAttention() { PlayGated(attentionSound); }
void Sounds_PlayCoin() { PlayGated(coinSound); }
void Sounds_PlayPlayerExplosion() { PlaySound(playerExplosionSound); }
void Sounds_PlayMenuMove() { PlaySound(menuMoveSound); }
void Sounds_PlayMenuSelect() { PlaySound(menuSelectSound); }

// The engine hum loops by restart (a gap of at most one frame) while the ship
// lives; the movement blip repeats while an arrow key is held.
void Sounds_Update(bool playerDestroyed) {
    if (activeWavPlaying && !IsSoundPlaying(activeWavSound)) activeWavPlaying = false;

    if (playerDestroyed) {
        StopIfPlaying(engineSound);
        StopIfPlaying(movementSound);
        enginePlaying = false;
        return;
    }

    if (!enginePlaying) {
        PlaySound(engineSound);
        enginePlaying = true;
    }
    if (!IsSoundPlaying(engineSound)) PlaySound(engineSound);

    const bool arrowHeld = std::any_of(kArrowKeys.begin(), kArrowKeys.end(), [](ArrowKey key) { return Controls_ArrowHeld(key); });
    if (arrowHeld) {
        if (!IsSoundPlaying(movementSound)) PlaySound(movementSound);
    } else {
        StopIfPlaying(movementSound);
    }
}

// Stops the loops and the gated clip, releases every sound, then closes the
// audio device, which the soundtrack has already let go of.
void Sounds_Unload() {
    StopSound(engineSound);
    StopSound(enemy4FlightSound);
    if (activeWavPlaying) {
        StopSound(activeWavSound);
        activeWavPlaying = false;
    }
    for (const BankEntry &entry : kBank) UnloadSound(*entry.sound);
    AudioDevice_Close();
}

//----------------------------------------------------------------------------------
// Start-up in parts, as Sounds_Init takes it
//----------------------------------------------------------------------------------
namespace {
std::size_t nextBankEntry = 0;  // the sound Sounds_BuildNext builds next

// Synthesizes or loads one sound of the bank and gives it its volume.
void MakeSound(const BankEntry &entry) {
    *entry.sound = entry.recipe != nullptr ? BuildSound(entry.seconds, entry.recipe) : LoadSound(entry.clip);
    SetSoundVolume(*entry.sound, entry.volume);
}
}  // namespace

// Opens the audio device; the bank is built next, from its first sound.
void Sounds_OpenDevice() {
    AudioDevice_Open();
    activeWavPlaying = false;
    nextBankEntry = 0;
}

// Synthesizes or loads the next sound of the bank and gives it its volume.
bool Sounds_BuildNext() {
    if (nextBankEntry < kBank.size()) MakeSound(kBank[nextBankEntry++]);
    return nextBankEntry >= kBank.size();
}

// One call of Sounds_BuildNext per sound of the bank.
int Sounds_BuildSteps() { return static_cast<int>(kBank.size()); }

//----------------------------------------------------------------------------------
// Clips that arrive after start-up
//----------------------------------------------------------------------------------

// Loads one clip whose file has come since the bank was built: one a call, so
// that a browser frame that reads clips stays short.
bool Sounds_LoadArrivedClips() {
    for (const BankEntry &entry : kBank) {
        if (entry.clip == nullptr || entry.sound->stream.buffer != nullptr || !FileExists(entry.clip)) continue;
        MakeSound(entry);
        return true;
    }
    return false;
}

// A clip of the bank has no sound yet.
bool Sounds_ClipMissing() {
    return std::any_of(kBank.begin(), kBank.end(),
                       [](const BankEntry &entry) { return entry.clip != nullptr && entry.sound->stream.buffer == nullptr; });
}
