// What differs between the systems the game runs on, kept in this one module:
// the rest of the game is the same code everywhere.
#pragma once

// Keeps SDL to real windowing systems unless the player chose a driver
// (Linux; elsewhere raylib's own back end picks the window system).
void Platform_ChooseVideoDriver();
// Keeps the sound system's own error messages off the terminal while the
// audio device is opened (Linux's ALSA; nothing to do elsewhere).
void Platform_QuietAudioErrors();
// The window key's toggle: the borderless window on the desktop; in a
// browser, where the game's window is the page's canvas, the browser's
// fullscreen for the canvas.
void Platform_ToggleBorderlessWindowed();
