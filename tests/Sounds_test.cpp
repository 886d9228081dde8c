// The sound effects bank: what the synthesized effects hold, how plays, the clip
// gate and the two loops behave, and how the bank is released.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "audio/Sounds.h"
#include "fake_raylib/fake_raylib.h"

namespace {

// Where each sound lands in the stand-in's list: the bank builds (and so
// records) its sounds in a fixed order.
enum Bank {
    kWeapon, kMovement, kEngine, kMenuMove, kMenuSelect,
    kExplosion0, kExplosion1, kExplosion2, kExplosion3, kExplosion4,
    kShieldDamage, kEnemy3Hit, kDrone, kEnemy4Hit, kGunshipBlast,
    kShieldUp, kWeaponUp, kWeaponDestroyed, kAttention, kCoin,
    kShipBlast,
    kBankSize
};

const fake::SoundRecord &Rec(int bank) { return fake::Sounds().at(bank); }
bool Playing(int bank) { return Rec(bank).playing; }
int Plays(int bank) { return Rec(bank).plays; }
void Finish(int bank) { fake::SoundById(bank + 1)->playing = false; }

// The noisy effects in build order with their lengths: each draws one noise
// value per frame.
struct NoisyEffect {
    int bank;
    int frames;
};
constexpr std::array<NoisyEffect, 8> kNoisyEffects = {{
    {kWeapon, 3307}, {kExplosion0, 7056}, {kExplosion1, 8158}, {kExplosion2, 9261},
    {kExplosion3, 10363}, {kExplosion4, 11466}, {kGunshipBlast, 37485}, {kShipBlast, 33075},
}};

// The noise queued for frame i of every noisy effect (the same pattern as the
// independent model in tests/tools/audio_values.py).
int NoisePattern(int i) { return (i * 337) % 2001 - 1000; }
int FullNoise(int) { return 1000; }
int FullNegativeNoise(int) { return -1000; }

void QueueNoise(int (*noiseAt)(int frame)) {
    for (const NoisyEffect &effect : kNoisyEffects) {
        std::vector<int> values(effect.frames);
        for (int i = 0; i < effect.frames; i++) values[i] = noiseAt(i);
        fake::QueueRandom(values);
    }
}

// An operation and the sound it should start.
struct PlayRow {
    void (*play)();
    int bank;
};

// Each operation starts exactly its own sound (each ended before the next).
void ExpectEachStartsItsSound(std::initializer_list<PlayRow> rows) {
    for (const PlayRow &row : rows) {
        SCOPED_TRACE(row.bank);
        fake::ClearSoundEvents();
        row.play();
        EXPECT_EQ(fake::SoundEvents(), std::vector<std::string>{"play:" + std::to_string(row.bank + 1)});
        fake::FinishAllSounds();
    }
}

int PeakOf(int bank) {
    int peak = 0;
    for (int16_t s : Rec(bank).samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

class SoundBank : public ::testing::Test {
protected:
    void SetUp() override { fake::Reset(); }
    // Leaves the loops' flags as a fresh run has them.
    void TearDown() override {
        Sounds_Update(true);
        Sounds_UpdateEnemy4(false);
        Sounds_Unload();
    }
    static void Init(int (*noiseAt)(int frame) = NoisePattern) {
        QueueNoise(noiseAt);
        Sounds_Init();
        ASSERT_EQ(fake::Sounds().size(), static_cast<size_t>(kBankSize));
    }
    // Init, with the log of plays and stops emptied.
    static void InitQuiet() {
        Init();
        fake::ClearSoundEvents();
    }
};

// ---- What the effects hold -------------------------------------------------------

TEST_F(SoundBank, EachEffectHasItsLength) {
    Init();
    struct Row {
        const char *name;
        int bank;
        unsigned frames;
    };
    const Row rows[] = {
        {"weapon 75 ms", kWeapon, 3307},
        {"movement 120 ms", kMovement, 5292},
        {"engine 1 s", kEngine, 44100},
        {"menu move 55 ms", kMenuMove, 2425},
        {"menu select 140 ms", kMenuSelect, 6174},
        {"explosion 0", kExplosion0, 7056},
        {"explosion 1 (8158.5 truncated)", kExplosion1, 8158},
        {"explosion 2", kExplosion2, 9261},
        {"explosion 3 (10363.5 truncated)", kExplosion3, 10363},
        {"explosion 4", kExplosion4, 11466},
        {"shield damage 100 ms", kShieldDamage, 4410},
        {"cruiser hit 95 ms", kEnemy3Hit, 4189},
        {"gunship drone 1 s", kDrone, 44100},
        {"gunship hit 130 ms", kEnemy4Hit, 5733},
        {"gunship explosion 850 ms", kGunshipBlast, 37485},
        {"ship explosion 750 ms", kShipBlast, 33075},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Rec(row.bank).path, "");
        EXPECT_EQ(Rec(row.bank).frameCount, row.frames);
        // The stand-in keeps samples only of 16-bit mono waves.
        EXPECT_EQ(Rec(row.bank).samples.size(), row.frames);
    }
}

TEST_F(SoundBank, EffectsAreBuiltFirstThenTheClipsThenTheShipExplosion) {
    Init();
    std::vector<std::string> expected(15, "load:wave");
    for (const char *path : {"sounds/ShieldUp.wav", "sounds/WeaponUp.wav", "sounds/WeaponDestroyed.wav",
                             "sounds/Attention.wav", "sounds/CoinSound.wav"})
        expected.push_back(std::string("load:") + path);
    expected.push_back("load:wave");
    EXPECT_EQ(fake::SoundEvents(), expected);
    EXPECT_TRUE(fake::AudioDeviceOpen());
}

TEST_F(SoundBank, FirstFrameIsSilentExceptWhereNoiseStartsAtFullStrength) {
    // Full positive noise at frame 0: every sine starts at 0 and the shot's
    // envelope at 0, so only the noise of the explosions sounds there.
    // Expected values from tests/tools/audio_values.py.
    Init(FullNoise);
    const std::array<int, kBankSize> firstFrame = {
        0, 0, 0, 0, 0,                    // weapon, movement, engine, menu move, menu select
        6605, 10616, 4718, 12975, 7549,   // explosions 0 to 4: 0.72 · q · 32767
        0, 0, 0, 0, 6763,                 // shield damage, hits, drone; gunship explosion 0.86 · 0.24
        0, 0, 0, 0, 0,                    // clips (no samples recorded)
        8257,                             // ship explosion 0.9 · 0.28
    };
    for (int bank = 0; bank < kBankSize; bank++) {
        if (Rec(bank).samples.empty()) continue;
        SCOPED_TRACE(bank);
        EXPECT_EQ(Rec(bank).samples[0], firstFrame[bank]);
    }
}

TEST_F(SoundBank, RecipesGiveTheIndependentlyWorkedOutSamples) {
    // Stored samples at chosen frames, worked out with a single-precision model
    // of each recipe in python3 (tests/tools/audio_values.py), with the noise
    // pattern NoisePattern queued for every noisy effect.
    Init();
    struct Row {
        const char *what;
        int bank;
        int frame;
        int16_t expected;
    };
    const Row rows[] = {
        {"shot, rising", kWeapon, 1, -18},
        {"shot, held", kWeapon, 700, 14111},
        {"shot, falling", kWeapon, 2000, 8869},
        {"shot, last frame", kWeapon, 3306, 8},
        {"blip, rising", kMovement, 300, 4400},
        {"blip, held", kMovement, 2000, 8406},
        {"blip, falling", kMovement, 4000, 6383},
        {"blip, last frame", kMovement, 5291, -3},
        {"hum", kEngine, 1234, 2160},
        {"hum, late", kEngine, 30000, 461},
        {"hum, last frame", kEngine, 44099, -33},
        {"menu move, start", kMenuMove, 1, 2616},
        {"menu move, middle", kMenuMove, 500, 545},
        {"menu select, start", kMenuSelect, 1, 1852},
        {"menu select, middle", kMenuSelect, 1000, -7766},
        {"explosion 0, early", kExplosion0, 50, 7268},
        {"explosion 0, middle", kExplosion0, 3000, 3097},
        {"explosion 1, mix clipped", kExplosion1, 89, 23055},
        {"explosion 1, middle", kExplosion1, 3000, -3213},
        {"explosion 2, early", kExplosion2, 60, 12917},
        {"explosion 2, middle", kExplosion2, 4000, -1723},
        {"explosion 3, early", kExplosion3, 75, 15526},
        {"explosion 3, mix clipped", kExplosion3, 77, 23225},
        {"explosion 4, mix clipped", kExplosion4, 65, 23312},
        {"explosion 4, middle", kExplosion4, 5000, 2684},
        {"shield damage, start", kShieldDamage, 1, 2147},
        {"shield damage, middle", kShieldDamage, 1500, 8300},
        {"cruiser hit, with click", kEnemy3Hit, 1, 9415},
        {"cruiser hit, after click", kEnemy3Hit, 100, 2937},
        {"drone", kDrone, 30000, -848},
        {"drone, last frame", kDrone, 44099, -104},
        {"gunship hit, with click", kEnemy4Hit, 1, 10244},
        {"gunship hit, mix clipped", kEnemy4Hit, 32, 21947},
        {"gunship hit, after click", kEnemy4Hit, 200, -6679},
        {"gunship explosion, mix clipped", kGunshipBlast, 112, 28057},
        {"gunship explosion", kGunshipBlast, 1000, -5831},
        {"ship explosion", kShipBlast, 16000, 12079},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Rec(row.bank).samples.at(row.frame), row.expected);
    }
}

TEST_F(SoundBank, NoiseIsOneFreshDrawPerFrameOfTheNoisyEffects) {
    Init();
    int noisyFrames = 0;
    for (const NoisyEffect &effect : kNoisyEffects) noisyFrames += effect.frames;
    // Every queued value was taken, and no more draws were made.
    EXPECT_EQ(fake::QueuedRandomLeft(), 0u);
    ASSERT_EQ(fake::RandomCalls().size(), static_cast<size_t>(noisyFrames));
    for (const fake::RandomCall &call : fake::RandomCalls()) {
        ASSERT_EQ(call.min, -1000);
        ASSERT_EQ(call.max, 1000);
    }
}

TEST(SoundBankPeaks, NoExplosionSampleGoesBeyondItsGain) {
    // Full noise of either sign pushes the mixes beyond ±1 (in variants 0, 1, 3
    // and 4 the weights add up to more than 1). Unclipped, the full positive
    // noise would give peaks of 23909, 24151, 23138, 25071 and 26052 (worked out
    // with tests/tools/audio_values.py); the clip holds every variant within
    // 0.72 · 32767.
    for (int (*noise)(int) : {FullNoise, FullNegativeNoise}) {
        fake::Reset();
        QueueNoise(noise);
        Sounds_Init();
        for (int bank = kExplosion0; bank <= kExplosion4; bank++) {
            SCOPED_TRACE(bank);
            EXPECT_LE(PeakOf(bank), static_cast<int>(0.72f * 32767.0f));
        }
        Sounds_Unload();
    }
}

TEST_F(SoundBank, VolumesAreSetForEverySound) {
    Init();
    const std::array<float, kBankSize> volume = {
        0.55f, 0.35f, 0.18f, 0.32f, 0.5f,          // weapon, movement, engine, menu move, menu select
        0.65f, 0.65f, 0.65f, 0.65f, 0.65f,         // explosions
        0.5f, 0.58f, 0.22f, 0.62f, 0.82f,          // shield damage, cruiser hit, drone, gunship hit, blast
        0.85f, 0.85f, 0.85f, 0.9f, 0.85f,          // shield up, weapon up, weapon destroyed, attention, coin
        0.9f,                                      // ship explosion
    };
    for (int bank = 0; bank < kBankSize; bank++) {
        SCOPED_TRACE(bank);
        EXPECT_FLOAT_EQ(Rec(bank).volume, volume[bank]);
    }
}

TEST_F(SoundBank, WithoutMemoryTheEffectsStaySilentAndTheClipsStillLoad) {
    fake::FailMemAllocAfter(0);
    Sounds_Init();
    ASSERT_EQ(fake::Sounds().size(), static_cast<size_t>(kBankSize));
    EXPECT_EQ(Rec(kWeapon).frameCount, 0u);
    EXPECT_EQ(Rec(kShipBlast).frameCount, 0u);
    EXPECT_EQ(Rec(kCoin).path, "sounds/CoinSound.wav");
    EXPECT_TRUE(fake::RandomCalls().empty());
    Sounds_PlayExplosion();
    Sounds_Update(false);
}

// What a player sees on the terminal: one line when there is no audio device,
// nothing when there is one; the bank is built either way.
TEST_F(SoundBank, OnlyAMissingAudioDeviceIsReportedInOneLine) {
    for (const bool works : {false, true}) {
        SCOPED_TRACE(works ? "device opens" : "no device");
        fake::Reset();
        fake::SetAudioDeviceWorks(works);
        ::testing::internal::CaptureStderr();
        Sounds_Init();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(fake::Sounds().size(), static_cast<size_t>(kBankSize));
        if (works) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
            EXPECT_NE(said.find("sound is off"), std::string::npos) << said;
        }
        Sounds_Unload();
    }
}

// ---- Plain plays ----------------------------------------------------------------------

TEST_F(SoundBank, EachPlainPlayStartsItsSound) {
    InitQuiet();
    ExpectEachStartsItsSound({
        {Sounds_PlayWeapon, kWeapon},
        {Sounds_PlayMovement, kMovement},
        {Sounds_PlayShieldDamage, kShieldDamage},
        {Sounds_PlayEnemy3Hit, kEnemy3Hit},
        {Sounds_PlayEnemy4Hit, kEnemy4Hit},
        {Sounds_PlayEnemy4Explosion, kGunshipBlast},
        {Sounds_PlayPlayerExplosion, kShipBlast},
        {Sounds_PlayMenuMove, kMenuMove},
        {Sounds_PlayMenuSelect, kMenuSelect},
    });
}

TEST_F(SoundBank, PlainSoundStillPlayingRestarts) {
    InitQuiet();
    Sounds_PlayWeapon();
    Sounds_PlayWeapon();  // each volley restarts the shot
    EXPECT_EQ(Plays(kWeapon), 2);
}

TEST_F(SoundBank, ExplosionVariantIsDrawnAnewForEveryCall) {
    InitQuiet();
    fake::ClearRandomCalls();
    fake::QueueRandom({3, 0, 4, 4});
    for (int i = 0; i < 4; i++) Sounds_PlayExplosion();
    const std::vector<std::string> expected = {"play:9", "play:6", "play:10", "play:10"};
    EXPECT_EQ(fake::SoundEvents(), expected);
    ASSERT_EQ(fake::RandomCalls().size(), 4u);
    for (const fake::RandomCall &call : fake::RandomCalls()) {
        EXPECT_EQ(call.min, 0);
        EXPECT_EQ(call.max, 4);
    }
}

// ---- The clip gate ----------------------------------------------------------------------

TEST_F(SoundBank, EachGatedPlayStartsItsOwnClip) {
    InitQuiet();
    ExpectEachStartsItsSound({
        {Sounds_PlayShieldUp, kShieldUp},
        {Sounds_PlayWeaponUp, kWeaponUp},
        {Sounds_PlayWeaponDestroyed, kWeaponDestroyed},
        {Sounds_PlayAttention, kAttention},
        {Sounds_PlayCoin, kCoin},
    });
}

TEST_F(SoundBank, TwoPickupsInOneFrameSoundOnlyTheFirst) {
    InitQuiet();
    Sounds_PlayShieldUp();
    Sounds_PlayWeaponUp();
    EXPECT_EQ(Plays(kShieldUp), 1);
    EXPECT_EQ(Plays(kWeaponUp), 0);
}

TEST_F(SoundBank, CoinWhileShieldUpSoundsIsDroppedAndOneAfterItPlays) {
    InitQuiet();
    Sounds_PlayShieldUp();
    Sounds_Update(false);
    Sounds_PlayCoin();
    EXPECT_EQ(Plays(kCoin), 0);

    Finish(kShieldUp);
    Sounds_PlayCoin();  // the request itself notices the finished clip
    EXPECT_EQ(Plays(kCoin), 1);

    // Not queued: the dropped coin does not sound later either.
    Finish(kCoin);
    Sounds_Update(false);
    EXPECT_EQ(Plays(kCoin), 1);
}

TEST_F(SoundBank, GatedClipStillPlayingIsNotRestarted) {
    InitQuiet();
    Sounds_PlayCoin();
    Sounds_PlayCoin();
    EXPECT_EQ(Plays(kCoin), 1);
    Finish(kCoin);
    Sounds_Update(false);  // the update notices the end as well
    Sounds_PlayCoin();
    EXPECT_EQ(Plays(kCoin), 2);
}

TEST_F(SoundBank, MissingClipNeverBlocksTheGate) {
    fake::SetMissingFile("sounds/ShieldUp.wav");
    QueueNoise(NoisePattern);
    Sounds_Init();
    fake::ClearSoundEvents();
    Sounds_PlayShieldUp();  // an empty sound: plays nothing, never counts as playing
    Sounds_PlayCoin();
    // The missing file took no slot of the stand-in, so the coin is one earlier.
    EXPECT_EQ(fake::SoundEvents(), std::vector<std::string>{"play:" + std::to_string(kCoin)});
}

// Clips still on their way at start-up (a browser receives them after the
// first screens): each is loaded when its file has come, with its volume, and
// then plays through the gate as if it had been there from the start.
TEST_F(SoundBank, ClipsThatArriveLateAreLoadedThenWithTheirVolumes) {
    fake::SetMissingFile("sounds/ShieldUp.wav");
    fake::SetMissingFile("sounds/CoinSound.wav");
    QueueNoise(NoisePattern);
    Sounds_Init();
    EXPECT_TRUE(Sounds_ClipMissing());
    EXPECT_FALSE(Sounds_LoadArrivedClips()) << "nothing has come yet";

    fake::SetFileArrived("sounds/ShieldUp.wav");
    EXPECT_TRUE(Sounds_LoadArrivedClips());
    EXPECT_TRUE(Sounds_ClipMissing()) << "the coin's clip is still on its way";
    fake::SetFileArrived("sounds/CoinSound.wav");
    EXPECT_TRUE(Sounds_LoadArrivedClips());
    EXPECT_FALSE(Sounds_ClipMissing());
    EXPECT_FALSE(Sounds_LoadArrivedClips()) << "each is loaded once";

    const fake::SoundRecord &shieldUp = fake::Sounds()[fake::Sounds().size() - 2];
    const fake::SoundRecord &coin = fake::Sounds().back();
    EXPECT_EQ(shieldUp.path, "sounds/ShieldUp.wav");
    EXPECT_FLOAT_EQ(shieldUp.volume, 0.85f);
    EXPECT_EQ(coin.path, "sounds/CoinSound.wav");
    EXPECT_FLOAT_EQ(coin.volume, 0.85f);
    fake::ClearSoundEvents();
    Sounds_PlayCoin();
    Sounds_PlayShieldUp();  // dropped: the coin's clip sounds
    EXPECT_EQ(fake::SoundEvents(), std::vector<std::string>{"play:" + std::to_string(coin.id)});
}

// Clips that come together are loaded one a call (a browser frame each).
TEST_F(SoundBank, ClipsThatArriveTogetherAreLoadedOneACall) {
    const std::vector<std::string> late = {"sounds/ShieldUp.wav", "sounds/CoinSound.wav", "sounds/WeaponUp.wav"};
    for (const std::string &clip : late) fake::SetMissingFile(clip.c_str());
    QueueNoise(NoisePattern);
    Sounds_Init();
    for (const std::string &clip : late) fake::SetFileArrived(clip.c_str());
    for (std::size_t call = 1; call <= late.size(); call++) {
        const std::size_t before = fake::Sounds().size();
        EXPECT_TRUE(Sounds_LoadArrivedClips()) << "call " << call;
        EXPECT_EQ(fake::Sounds().size(), before + 1) << "call " << call << " loads one clip";
        EXPECT_EQ(Sounds_ClipMissing(), call < late.size()) << "call " << call;
    }
    EXPECT_FALSE(Sounds_LoadArrivedClips());
}

// A bank whose clips were all there from the start has nothing to wait for.
TEST_F(SoundBank, NoClipIsMissingWhenEveryFileWasThere) {
    Init();
    EXPECT_FALSE(Sounds_ClipMissing());
    EXPECT_FALSE(Sounds_LoadArrivedClips());
}

// ---- Engine hum and movement blip ---------------------------------------------------------

TEST_F(SoundBank, HumStartsWithTheFirstUpdateAndLoopsByRestart) {
    InitQuiet();
    Sounds_Update(false);
    EXPECT_TRUE(Playing(kEngine));
    Sounds_Update(false);
    EXPECT_EQ(Plays(kEngine), 1);  // not restarted while it sounds
    Finish(kEngine);
    Sounds_Update(false);
    EXPECT_EQ(Plays(kEngine), 2);
}

TEST_F(SoundBank, DestructionSilencesHumAndBlipAndTheNextRoundStartsThemAgain) {
    InitQuiet();
    fake::HoldKey(KEY_LEFT);
    Sounds_Update(false);
    ASSERT_TRUE(Playing(kEngine));
    ASSERT_TRUE(Playing(kMovement));

    Sounds_Update(true);
    EXPECT_FALSE(Playing(kEngine));
    EXPECT_FALSE(Playing(kMovement));
    Sounds_Update(true);  // nothing more to stop
    const std::vector<std::string> stops = {"play:3", "play:2", "stop:3", "stop:2"};
    EXPECT_EQ(fake::SoundEvents(), stops);

    Sounds_Update(false);  // first update of the next round
    EXPECT_TRUE(Playing(kEngine));
    EXPECT_TRUE(Playing(kMovement));
    EXPECT_EQ(Plays(kEngine), 2);
}

TEST_F(SoundBank, OnlyTheArrowKeysSoundTheBlip) {
    InitQuiet();
    struct Row {
        const char *what;
        int key;  // a key held, or -1 for the gamepad's left
        bool blip;
    };
    const Row rows[] = {
        {"left arrow", KEY_LEFT, true},
        {"right arrow", KEY_RIGHT, true},
        {"up arrow", KEY_UP, true},
        {"down arrow", KEY_DOWN, true},
        {"fire key", KEY_F, false},
        {"letter A", KEY_A, false},
        {"gamepad left", -1, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        fake::ReleaseAllKeys();
        fake::SetGamepadAvailable(row.key < 0);
        if (row.key < 0) fake::HoldButton(GAMEPAD_BUTTON_LEFT_FACE_LEFT);
        else fake::HoldKey(row.key);
        const int before = Plays(kMovement);
        Sounds_Update(false);
        EXPECT_EQ(Plays(kMovement) - before, row.blip ? 1 : 0);
        Finish(kMovement);
    }
}

TEST_F(SoundBank, BlipRepeatsWhileAnArrowIsHeldAndStopsWhenReleased) {
    InitQuiet();
    fake::HoldKey(KEY_RIGHT);
    fake::HoldKey(KEY_UP);  // two arrows: still one blip
    Sounds_Update(false);
    Sounds_Update(false);
    EXPECT_EQ(Plays(kMovement), 1);
    Finish(kMovement);
    Sounds_Update(false);
    EXPECT_EQ(Plays(kMovement), 2);

    fake::ReleaseAllKeys();
    fake::ClearSoundEvents();
    Sounds_Update(false);
    EXPECT_FALSE(Playing(kMovement));
    EXPECT_EQ(fake::SoundEvents(), std::vector<std::string>{"stop:2"});
    Sounds_Update(false);  // a blip that is not sounding is not stopped again
    EXPECT_EQ(fake::SoundEvents().size(), 1u);
}

// ---- Gunship drone -------------------------------------------------------------------

TEST_F(SoundBank, DroneLoopsWhileAGunshipIsActiveAndStopsWhenNone) {
    InitQuiet();
    Sounds_UpdateEnemy4(true);
    Sounds_UpdateEnemy4(true);
    EXPECT_EQ(Plays(kDrone), 1);
    Finish(kDrone);
    Sounds_UpdateEnemy4(true);
    EXPECT_EQ(Plays(kDrone), 2);

    Sounds_UpdateEnemy4(false);
    EXPECT_FALSE(Playing(kDrone));
    Sounds_UpdateEnemy4(false);
    const std::vector<std::string> events = {"play:13", "play:13", "stop:13"};
    EXPECT_EQ(fake::SoundEvents(), events);

    Sounds_UpdateEnemy4(true);  // the next gunship starts it afresh
    EXPECT_EQ(Plays(kDrone), 3);
}

TEST_F(SoundBank, DroneNeverStartedIsLeftAlone) {
    InitQuiet();
    Sounds_UpdateEnemy4(false);
    EXPECT_TRUE(fake::SoundEvents().empty());
}

// ---- Release -------------------------------------------------------------------------------

TEST_F(SoundBank, UnloadStopsTheLoopsAndTheClipReleasesEverySoundAndClosesTheDevice) {
    InitQuiet();
    Sounds_Update(false);
    Sounds_UpdateEnemy4(true);
    Sounds_PlayAttention();
    fake::ClearSoundEvents();

    Sounds_Unload();
    const std::vector<std::string> stops = {"stop:3", "stop:13", "stop:19"};
    EXPECT_EQ(fake::SoundEvents(), stops);
    for (int bank = 0; bank < kBankSize; bank++) {
        SCOPED_TRACE(bank);
        EXPECT_TRUE(Rec(bank).unloaded);
    }
    EXPECT_FALSE(fake::AudioDeviceOpen());
}

}  // namespace
