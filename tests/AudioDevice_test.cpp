// The audio device: a device that stops asking for sound is taken as lost and
// closed, another is tried now and then until one answers, and the device is
// closed at the end.
#include <gtest/gtest.h>

#include "audio/AudioDevice.h"
#include "fake_raylib/fake_raylib.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;  // s

class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { fake::Reset(); }

    // Frames of the game from `from` for `seconds`, the device asking for a
    // mix before each one if `asking`; returns the time reached.
    double Play(double from, double seconds, bool asking) {
        double now = from;
        for (; now < from + seconds; now += kFrame) {
            if (asking) fake::MixOnce();
            AudioDevice_Watch(now);
        }
        return now;
    }

    // An open device that asked for a second and then fell silent until the
    // game took it as lost; returns the time reached.
    double LoseDevice() {
        AudioDevice_Open();
        const double now = Play(Play(0.0, 1.0, true), 1.6, false);
        EXPECT_FALSE(fake::AudioDeviceOpen()) << "the silent device is still open";
        return now;
    }
};

TEST_F(AudioDeviceTest, ADeviceThatKeepsAskingStaysOpenThroughAMinute) {
    AudioDevice_Open();
    Play(0.0, 60.0, true);
    EXPECT_TRUE(fake::AudioDeviceOpen());
    EXPECT_EQ(fake::AudioDeviceOpens(), 1);
}

// The silence that counts starts at the device's last request.
TEST_F(AudioDeviceTest, ADeviceSilentForOneAndAHalfSecondsIsClosedAndTheGameGoesOn) {
    AudioDevice_Open();
    double now = Play(0.0, 2.0, true);
    now = Play(now, 1.4, false);
    EXPECT_TRUE(fake::AudioDeviceOpen()) << "closed after 1.4 s of silence";
    Play(now, 0.2, false);
    EXPECT_FALSE(fake::AudioDeviceOpen()) << "still open after 1.6 s of silence";
}

// A PulseAudio stream plays what it was given first for about a second
// before it asks for more.
TEST_F(AudioDeviceTest, ANewDeviceHasFiveSecondsToAskForTheFirstTime) {
    AudioDevice_Open();
    const double now = Play(0.0, 4.9, false);
    EXPECT_TRUE(fake::AudioDeviceOpen()) << "closed before its first request was due";
    Play(now, 0.2, false);
    EXPECT_FALSE(fake::AudioDeviceOpen()) << "a device that never asks is still taken as working";
}

TEST_F(AudioDeviceTest, ALostDeviceIsTriedAgainEveryHalfSecondUntilOneAnswers) {
    double now = LoseDevice();
    fake::SetAudioDeviceWorks(false);
    now = Play(now, 3.2, false);
    EXPECT_EQ(fake::AudioDeviceOpens(), 1 + 6) << "tries in 3 s without a device";
    EXPECT_FALSE(fake::AudioDeviceOpen());

    fake::SetAudioDeviceWorks(true);
    now = Play(now, 0.5, false);
    EXPECT_TRUE(fake::AudioDeviceOpen());
    EXPECT_EQ(fake::MixProcessors(), 1) << "the request counter is attached once, whatever the devices";
    // The new device is watched as the first was, from the moment it opened.
    now = Play(now, 4.0, false);
    EXPECT_TRUE(fake::AudioDeviceOpen());
    now = Play(now, 5.0, true);
    EXPECT_TRUE(fake::AudioDeviceOpen());
    Play(now, 1.6, false);
    EXPECT_FALSE(fake::AudioDeviceOpen()) << "the second device is not watched";
}

// Each try against a hung server holds a frame up: after one, the next waits
// five seconds instead of half a second.
TEST_F(AudioDeviceTest, ATryHeldUpByAHungServerWaitsFiveSecondsForTheNext) {
    double now = LoseDevice();
    fake::SetAudioDeviceWorks(false);
    fake::SetAudioDeviceOpenDelay(150);
    now = Play(now, 4.9, false);
    EXPECT_EQ(fake::AudioDeviceOpens(), 1 + 1) << "tries within 4.9 s of a slow one";
    fake::SetAudioDeviceOpenDelay(0);
    fake::SetAudioDeviceWorks(true);
    Play(now, 0.8, false);
    EXPECT_TRUE(fake::AudioDeviceOpen()) << "not tried again five seconds after the slow try";
}

TEST_F(AudioDeviceTest, AGameThatStartedWithoutADeviceStaysSilent) {
    fake::SetAudioDeviceWorks(false);
    AudioDevice_Open();
    fake::SetAudioDeviceWorks(true);
    Play(0.0, 10.0, false);
    EXPECT_EQ(fake::AudioDeviceOpens(), 1);
    EXPECT_FALSE(fake::AudioDeviceOpen());
}

TEST_F(AudioDeviceTest, CloseClosesTheOpenDeviceAndNothingWatchesAfterIt) {
    AudioDevice_Open();
    Play(0.0, 1.0, true);
    AudioDevice_Close();
    EXPECT_FALSE(fake::AudioDeviceOpen());
    EXPECT_EQ(fake::MixProcessors(), 0);
    Play(1.0, 5.0, false);
    EXPECT_EQ(fake::AudioDeviceOpens(), 1) << "a closed device is not opened again";
}

}  // namespace
