// The audio device under the sound bank and the music: opened at start-up,
// watched while the game runs (a device that stops asking for sound is taken
// as lost, closed, and opened again when one is there), and closed at the end
// within a bound, whatever the device does.
#pragma once

// Opens the device; without one the game is silent and says so in one line.
void AudioDevice_Open();
// Once a frame, with a clock of real seconds: notices a lost device, and while
// it is lost tries now and then to open one again. The sounds and the music
// stay loaded and play on the new device as they were.
void AudioDevice_Watch(double nowSeconds);
// Closes the device. A close that does not end within its bound is left to
// run, and the game ends without it, saying so in one line.
void AudioDevice_Close();
// Real seconds since an arbitrary start, for AudioDevice_Watch.
double AudioDevice_Clock();
