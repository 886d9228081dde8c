// What differs between the systems the game runs on, kept in this one module:
// the rest of the game is the same code everywhere.
#pragma once

// Keeps SDL to real windowing systems unless the player chose a driver
// (Linux; elsewhere raylib's own back end picks the window system).
void Platform_ChooseVideoDriver();
// Keeps the sound system's own error messages off the terminal while the
// audio device is opened (Linux's ALSA; nothing to do elsewhere).
void Platform_QuietAudioErrors();
