// What differs between the systems the game runs on, kept in this one module:
// the rest of the game is the same code everywhere.
#pragma once

#include <string>

// Keeps SDL to real windowing systems, and Mesa's software renderer to a few
// threads, unless the player chose otherwise (Linux; elsewhere raylib's own
// back end picks the window system).
void Platform_ChooseVideoDriver();
// Keeps the sound system's own error messages off the terminal while the
// audio device is opened (Linux's ALSA; nothing to do elsewhere).
void Platform_QuietAudioErrors();
// Makes the game's own folder the working folder, where its assets are read
// from, however the game was started (Windows, where they lie beside the
// .exe; on Linux see Platform_GameFolder).
void Platform_EnterGameFolder();
// The folder that holds the game's files (graphics/, sounds/ or version/) for
// a game started in `workingFolder` from `executableFolder`: the working
// folder itself when it holds them (a launcher's or a player's choice), else
// the executable's folder, the installed data folder beside it, or the source
// tree of the build folder it was built in; the working folder when none does.
std::string Platform_GameFolder(const std::string &workingFolder, const std::string &executableFolder);
// Settles what the window layer set up with the window (Linux: a lost X
// server ends the game at once with one line of its own; Windows: the
// borderless window may cover the whole screen, where raylib's window layer
// would hold it at the size it opened at; the gamepad library stays loaded
// to the end of the process).
void Platform_WindowOpened();
// The window key's toggle: the borderless window on the desktop (raylib's
// toggle; on Windows the window's frame and size are then put back as they
// were); in a browser, where the game's window is the page's canvas, the
// browser's fullscreen for the canvas.
void Platform_ToggleBorderlessWindowed();
