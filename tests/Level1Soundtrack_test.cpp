// The level music: the song's samples as they reach the stream, its loop and
// silence, and how the stream follows the soundtrack level, restarts and stops.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/Level1Soundtrack.h"
#include "fake_raylib/fake_raylib.h"

namespace {
float soundtrackLevel = 1.0f;
}

// The soundtrack level the music follows, set by each test. Defining it here
// keeps the scene's own soundtrack machine out of this test program.
float Progression_GetSoundtrackOpacity() { return soundtrackLevel; }

namespace {

constexpr int kBlockFrames = 4096;
constexpr float kBlockSeconds = 4096.0f / 22050.0f;

using Block = std::vector<int16_t>;

// ---- A straightforward evaluation of the song, sample by sample -------------------
// Every remainder by std::fmod and every note frequency by its power, at every
// sample: the game's music must match it bit for bit.

constexpr std::array<int, 16> kBass = {33, 33, 36, 36, 31, 31, 38, 38, 29, 29, 36, 36, 31, 31, 38, 38};
constexpr std::array<int, 32> kMelody = {57, 60, 64, 67, 64, 60, 57, 55, 57, 60, 65, 69, 65, 60, 57, 53,
                                         55, 59, 62, 67, 62, 59, 55, 50, 57, 60, 64, 69, 64, 60, 57, 52};

float ReferenceNoteHz(int note) {
    const float octaves = static_cast<float>(note - 69) / 12.0f;
    return static_cast<float>(440.0 * std::pow(2.0, static_cast<double>(octaves)));
}

float ReferenceVoice(float t, float step, const int *notes, int mask, int transpose, float gain, bool square,
                     float &local) {
    const int index = static_cast<int>(t / step) & mask;
    local = std::fmod(t, step);
    const float phase = std::fmod(ReferenceNoteHz(notes[index] + transpose) * t, 1.0f);
    const float wave = square ? (phase < 0.5f ? 1.0f : -1.0f) : 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    return gain * (1.0f - local / step) * wave;
}

float ReferenceKick(float local, float gain) {
    const float w = local / 0.22f;
    return gain * (1.0f - w) * std::sin(6.2831855f * (120.0f - 75.0f * w) * local);
}

float ReferenceSample(float t) {
    float sum = 0.0f, local = 0.0f, lead = 0.0f;
    sum += ReferenceVoice(t, 0.46875f, kBass.data(), 15, 0, 0.2f, true, local);
    sum += ReferenceVoice(t, 0.234375f, kMelody.data(), 31, 12, 0.1f, false, local);
    sum += ReferenceVoice(t, 0.9375f, kMelody.data(), 31, 24, 0.055f, true, lead);
    if (lead >= 0.0f && lead <= 0.22f) sum += ReferenceKick(lead, 0.25f);
    const float accent = std::fmod(t + 1.875f, 3.75f);
    if (accent >= 0.0f && accent < 0.22f) sum += ReferenceKick(accent, 0.18f);
    const float s = std::fmod(t, 3.75f);
    float d = -1.0f;
    if (s >= 0.9375f && s < 1.0975f) d = s - 0.9375f;
    else if (s >= 2.8125f && s < 2.9725f) d = s - 2.8125f;
    if (d >= 0.0f) sum += 0.16f * (1.0f - d / 0.16f) * std::sin(7813.0f * d) * std::sin(3917.0f * d);
    sum += 0.008f * std::sin(9137.0f * t) * std::sin(1773.0f * t);
    return std::fmax(-0.85f, std::fmin(0.85f, sum));
}

Block ReferenceBlock(float songTime) {
    Block block(kBlockFrames);
    for (int j = 0; j < kBlockFrames; j++)
        block[j] = static_cast<int16_t>(ReferenceSample(static_cast<float>(j) / 22050.0f + songTime) * 32767.0f);
    return block;
}

// Index of the first sample where two blocks differ, or -1.
int FirstDifference(const Block &a, const Block &b) {
    if (a.size() != b.size()) return 0;
    for (size_t i = 0; i < a.size(); i++)
        if (a[i] != b[i]) return static_cast<int>(i);
    return -1;
}

// ---- The stream as the stand-in recorded it ------------------------------------------------

AudioStream Handle(const fake::StreamRecord &rec) {
    AudioStream stream{};
    stream.buffer = reinterpret_cast<rAudioBuffer *>(static_cast<uintptr_t>(rec.id));
    return stream;
}

const fake::StreamRecord &Stream() { return fake::Streams().back(); }
const std::vector<Block> &Blocks() { return Stream().blocks; }
void SetProcessed(bool processed) { fake::SetStreamProcessed(Handle(Stream()), processed); }

// The song time of block k of a song played from its beginning, by the same
// single-precision accumulation the music uses.
float SongTimeOfBlock(int k) {
    float t = 0.0f;
    for (int i = 0; i < k; i++) t += kBlockSeconds;
    return t;
}

class Soundtrack : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        soundtrackLevel = 1.0f;
        InitAudioDevice();
        Level1Soundtrack_Init();
        ASSERT_EQ(fake::Streams().size(), 1u);
    }
    void TearDown() override { Level1Soundtrack_Unload(); }
    // n updates, each free to write a block.
    static void Update(int n) {
        for (int i = 0; i < n; i++) Level1Soundtrack_Update();
    }
};

// ---- Start ------------------------------------------------------------------------------

TEST_F(Soundtrack, InitOpensA22050HzMonoStreamOfTwoBlocksAndPlaysTheFirstBlock) {
    EXPECT_EQ(Stream().sampleRate, 22050u);
    EXPECT_EQ(Stream().sampleSize, 16u);
    EXPECT_EQ(Stream().channels, 1u);
    EXPECT_EQ(Stream().bufferSizeDefault, 4096u);  // set before the stream was made
    EXPECT_TRUE(Stream().playing);
    EXPECT_FLOAT_EQ(Stream().volume, 0.3f);
    ASSERT_EQ(Blocks().size(), 1u);
    EXPECT_EQ(Blocks()[0].size(), 4096u);
}

TEST_F(Soundtrack, SongStartsWithBassMelodyAndLeadAtTheirPeak) {
    // GenerateSample(0) = 0.2 + 0.1 + 0.055 = 0.355; 0.355 · 32767 = 11632.3.
    ASSERT_FALSE(Blocks().empty());
    EXPECT_EQ(Blocks()[0][0], 11632);
}

TEST_F(Soundtrack, DrumsSoundInTheirWindowsOnly) {
    // Stored samples around the drum windows, worked out with a single-precision
    // model of the song in python3 (tests/tools/audio_values.py). Block k starts
    // at song time k · 0.18575963 (accumulated in single precision); sample j is
    // j / 22050 s later. The kick term is non-zero only in the first 0.22 s of
    // every 0.9375 s, the accent kick from 1.875 s of every 3.75 s, the snare
    // from 0.9375 to 1.0975 s and from 2.8125 to 2.9725 s of every 3.75 s.
    struct Row {
        const char *what;
        int block, index;
        int16_t expected;
    };
    const Row rows[] = {
        {"0.5000 s: no drums", 2, 2833, -6583},
        {"0.9375 s: kick opens", 5, 192, 10876},
        {"0.9376 s: snare opens", 5, 193, 11168},
        {"1.0175 s: snare and kick", 5, 1956, -4455},
        {"1.0375 s: snare and kick", 5, 2397, -5903},
        {"1.0975 s: snare about to close", 5, 3719, -3340},
        {"1.0976 s: snare closed", 5, 3721, -6290},
        {"1.1580 s: kick closed", 6, 958, -4930},
        {"1.8751 s: accent kick opens", 10, 386, -1157},
        {"1.9750 s: accent on top of the kick", 10, 2589, -5795},
        {"2.0955 s: both kicks closed", 11, 1150, -4440},
        {"2.8126 s: second snare opens", 15, 577, 6646},
        {"2.9726 s: second snare closed", 16, 9, 3611},
    };
    Update(16);
    ASSERT_EQ(Blocks().size(), 17u);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Blocks()[row.block][row.index], row.expected);
    }
}

// ---- The whole song, its silence and its loop ------------------------------------------------

TEST_F(Soundtrack, WholeSongMatchesTheStraightforwardEvaluationThenFallsSilentAndStartsAgain) {
    // 969 blocks of song (the last starting just before 180 s), 22 silent
    // blocks from song time 180.0018, then the song again from 0.
    constexpr int kSongBlocks = 969;
    constexpr int kSilentBlocks = 22;
    EXPECT_NEAR(SongTimeOfBlock(kSongBlocks - 1), 179.8161f, 1e-3f);
    EXPECT_NEAR(SongTimeOfBlock(kSongBlocks), 180.0018f, 1e-4f);
    EXPECT_GE(SongTimeOfBlock(kSongBlocks + kSilentBlocks), 184.0f);
    EXPECT_LT(SongTimeOfBlock(kSongBlocks + kSilentBlocks - 1), 184.0f);

    Update(kSongBlocks + kSilentBlocks + 2 - 1);
    ASSERT_EQ(Blocks().size(), static_cast<size_t>(kSongBlocks + kSilentBlocks + 2));

    float songTime = 0.0f;
    for (int k = 0; k < kSongBlocks; k++, songTime += kBlockSeconds) {
        const int diff = FirstDifference(Blocks()[k], ReferenceBlock(songTime));
        ASSERT_EQ(diff, -1) << "block " << k << " at song time " << songTime;
    }
    const Block silence(kBlockFrames, 0);
    for (int k = kSongBlocks; k < kSongBlocks + kSilentBlocks; k++)
        ASSERT_EQ(FirstDifference(Blocks()[k], silence), -1) << "block " << k;
    EXPECT_EQ(Blocks()[kSongBlocks + kSilentBlocks], Blocks()[0]);
    EXPECT_EQ(Blocks()[kSongBlocks + kSilentBlocks + 1], Blocks()[1]);
}

// ---- Following the soundtrack level -----------------------------------------------------------

TEST_F(Soundtrack, VolumeFollowsTheLevel) {
    struct Row {
        float level;
        float volume;
        bool playing;
    };
    const Row rows[] = {
        {1.0f, 0.3f, true},
        {0.5f, 0.15f, true},
        {2.0f, 0.3f, true},   // held at full
        {0.0f, 0.0f, false},  // stopped
        {-1.0f, 0.0f, false},
        {0.25f, 0.075f, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.level);
        soundtrackLevel = row.level;
        Level1Soundtrack_Update();
        EXPECT_FLOAT_EQ(Stream().volume, row.volume);
        EXPECT_EQ(Stream().playing, row.playing);
    }
}

TEST_F(Soundtrack, AtMostOneBlockPerUpdateAndNoneUntilAHalfIsConsumed) {
    Level1Soundtrack_Update();
    EXPECT_EQ(Blocks().size(), 2u);
    SetProcessed(false);
    Update(3);
    EXPECT_EQ(Blocks().size(), 2u);
    SetProcessed(true);
    Level1Soundtrack_Update();
    EXPECT_EQ(Blocks().size(), 3u);
    EXPECT_EQ(Blocks()[2], ReferenceBlock(SongTimeOfBlock(2)));
}

TEST_F(Soundtrack, SilentLevelHoldsTheSongTimeAndTheSongResumesWhereItStood) {
    Update(3);  // blocks 1 to 3
    soundtrackLevel = 0.0f;
    Update(5);
    EXPECT_FALSE(Stream().playing);
    EXPECT_EQ(Blocks().size(), 4u);

    soundtrackLevel = -1.0f;
    Update(2);
    EXPECT_EQ(Blocks().size(), 4u);

    soundtrackLevel = 1.0f;
    Level1Soundtrack_Update();
    EXPECT_TRUE(Stream().playing);
    ASSERT_EQ(Blocks().size(), 5u);
    EXPECT_EQ(Blocks()[4], ReferenceBlock(SongTimeOfBlock(4)));
}

TEST(SoundtrackStart, InitAtLevelZeroPlaysAndTheFirstUpdateStopsIt) {
    fake::Reset();
    soundtrackLevel = 0.0f;
    InitAudioDevice();
    Level1Soundtrack_Init();
    ASSERT_EQ(fake::Streams().size(), 1u);
    EXPECT_TRUE(Stream().playing);
    EXPECT_FLOAT_EQ(Stream().volume, 0.0f);
    Level1Soundtrack_Update();
    EXPECT_FALSE(Stream().playing);
    EXPECT_EQ(Blocks().size(), 1u);
    Level1Soundtrack_Unload();
}

// ---- Reset, stop, unload --------------------------------------------------------------------

TEST_F(Soundtrack, ResetStartsANewStreamWithTheSongFromItsBeginning) {
    struct Row {
        float level;
        bool playing;
    };
    for (const Row &row : {Row{1.0f, true}, Row{0.0f, false}}) {
        SCOPED_TRACE(row.level);
        const size_t streamsBefore = fake::Streams().size();
        Update(4);
        soundtrackLevel = row.level;
        Level1Soundtrack_Reset();
        ASSERT_EQ(fake::Streams().size(), streamsBefore + 1);
        const fake::StreamRecord &old = fake::Streams()[streamsBefore - 1];
        EXPECT_TRUE(old.unloaded);
        EXPECT_FALSE(old.playing);
        EXPECT_EQ(Stream().bufferSizeDefault, 4096u);
        EXPECT_EQ(Stream().playing, row.playing);
        ASSERT_EQ(Blocks().size(), 1u);
        EXPECT_EQ(Blocks()[0], fake::Streams()[0].blocks[0]);
        soundtrackLevel = 1.0f;
        Level1Soundtrack_Update();
        ASSERT_EQ(Blocks().size(), 2u);
        EXPECT_EQ(Blocks()[1], fake::Streams()[0].blocks[1]);
    }
}

TEST_F(Soundtrack, StopKeepsTheStreamAndTheNextUpdatePlaysFromSongTimeZero) {
    Update(6);
    Level1Soundtrack_Stop();
    EXPECT_FALSE(Stream().playing);
    EXPECT_FALSE(Stream().unloaded);
    Level1Soundtrack_Update();
    EXPECT_TRUE(Stream().playing);
    ASSERT_EQ(Blocks().size(), 8u);
    EXPECT_EQ(Blocks()[7], Blocks()[0]);
}

TEST_F(Soundtrack, AfterUnloadOnlyResetBringsTheMusicBack) {
    Level1Soundtrack_Unload();
    EXPECT_TRUE(Stream().unloaded);
    EXPECT_FALSE(Stream().playing);
    Update(3);
    Level1Soundtrack_Stop();
    Level1Soundtrack_Unload();
    EXPECT_EQ(fake::Streams().size(), 1u);
    EXPECT_EQ(Blocks().size(), 1u);

    Level1Soundtrack_Reset();
    ASSERT_EQ(fake::Streams().size(), 2u);
    EXPECT_TRUE(Stream().playing);
    EXPECT_EQ(Blocks()[0], fake::Streams()[0].blocks[0]);
}

TEST(SoundtrackWithoutDevice, NoStreamIsMadeAndNothingFails) {
    fake::Reset();
    soundtrackLevel = 1.0f;
    fake::SetAudioDeviceWorks(false);
    InitAudioDevice();
    Level1Soundtrack_Init();
    Level1Soundtrack_Update();
    Level1Soundtrack_Reset();
    Level1Soundtrack_Update();
    Level1Soundtrack_Stop();
    Level1Soundtrack_Unload();
    EXPECT_TRUE(fake::Streams().empty());
}

// A round restarted while the sound device was lost has no stream; the music
// comes back with the device, from the song's beginning, and is let go at the end.
TEST(SoundtrackWithoutDevice, TheMusicIsMadeWhenADeviceIsBack) {
    fake::Reset();
    soundtrackLevel = 1.0f;
    InitAudioDevice();
    Level1Soundtrack_Init();
    CloseAudioDevice();
    Level1Soundtrack_Reset();
    Level1Soundtrack_Update();
    ASSERT_EQ(fake::Streams().size(), 1u) << "a stream made for no device";

    InitAudioDevice();
    Level1Soundtrack_Update();
    ASSERT_EQ(fake::Streams().size(), 2u);
    EXPECT_TRUE(fake::Streams()[1].playing);
    EXPECT_EQ(fake::Streams()[1].blocks.at(0), fake::Streams()[0].blocks.at(0)) << "not the song's first block";

    Level1Soundtrack_Unload();
    Level1Soundtrack_Update();
    EXPECT_EQ(fake::Streams().size(), 2u) << "the music was made again after it was let go";
}

}  // namespace
