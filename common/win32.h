// Windows' own API for a file that also uses raylib (Windows only; include it
// before raylib.h). windows.h and raylib.h both name a Rectangle, a
// CloseWindow and a ShowCursor, and windows.h turns DrawText, LoadImage and
// PlaySound into macros: its names are moved out of raylib's way.
#pragma once

#define WIN32_LEAN_AND_MEAN
#define Rectangle WindowsRectangle
#define CloseWindow WindowsCloseWindow
#define ShowCursor WindowsShowCursor
#include <windows.h>
#undef Rectangle
#undef CloseWindow
#undef ShowCursor
#undef DrawText
#undef DrawTextEx
#undef LoadImage
#undef PlaySound
