// What differs between the systems the game runs on, kept in this one module:
// the rest of the game is the same code everywhere.
#pragma once

// Keeps SDL to real windowing systems unless the player chose a driver
// (Linux; elsewhere raylib's own back end picks the window system).
void Platform_ChooseVideoDriver();
// Keeps the sound system's own error messages off the terminal while the
// audio device is opened (Linux's ALSA; nothing to do elsewhere).
void Platform_QuietAudioErrors();
// Makes the game's own folder the working folder, where its assets are read
// from, however the game was started (Windows, where they lie beside the
// .exe; on Linux the launcher changes to the data folder).
void Platform_EnterGameFolder();
// Lets the borderless window cover the whole screen once the window is open
// (Windows, where raylib's window layer holds a window that the player cannot
// resize at the size it opened at).
void Platform_AllowBorderlessSize();
