// Checks of the recording stand-in itself, on which every module test relies.
#include <gtest/gtest.h>

#include "fake_raylib/fake_raylib.h"

TEST(FakeRaylib, QueuedRandomValuesComeFirstThenTheGeneratorInRange) {
    fake::Reset();
    // The -3 lies outside the 0 to 10 asked for below, so it shows that queued values come back
    // unclamped.
    fake::QueueRandom({7, -3});
    EXPECT_EQ(GetRandomValue(0, 10), 7);
    EXPECT_EQ(GetRandomValue(0, 10), -3);
    for (int i = 0; i < 1000; i++) {
        int v = GetRandomValue(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
    }
    // Queued answers are logged as well: 2 from the queue plus 1000 from the generator.
    EXPECT_EQ(fake::RandomCalls().size(), 1002u);
}

TEST(FakeRaylib, PressedKeysLastOneFrameHeldKeysStay) {
    fake::Reset();
    fake::PressKey(KEY_P);
    fake::HoldKey(KEY_F);
    EXPECT_TRUE(IsKeyPressed(KEY_P));
    EXPECT_TRUE(IsKeyDown(KEY_P));
    // Clears P's pressed flag; F was held without a press and stays down.
    fake::NextFrame();
    EXPECT_FALSE(IsKeyPressed(KEY_P));
    EXPECT_TRUE(IsKeyDown(KEY_F));
    EXPECT_FALSE(IsKeyPressed(KEY_F));
}

TEST(FakeRaylib, WaveSamplesAreCopiedAndPlaysLogged) {
    fake::Reset();
    short samples[3] = {1, -2, 3};
    Wave wave{3, 44100, 16, 1, samples};
    Sound s = LoadSoundFromWave(wave);
    ASSERT_NE(fake::FindSound(s), nullptr);
    EXPECT_EQ(fake::FindSound(s)->samples, (std::vector<int16_t>{1, -2, 3}));
    PlaySound(s);
    EXPECT_TRUE(IsSoundPlaying(s));
    fake::FinishSound(s);
    EXPECT_FALSE(IsSoundPlaying(s));
    // The play is still the last event, so FinishSound logs no stop; the id is 1 for the first
    // sound loaded after Reset.
    EXPECT_EQ(fake::SoundEvents().back(), "play:1");
}
