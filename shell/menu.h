// Title menu and code entry.
#pragma once

// Moves the highlight, opens the code entry and reports START GAME (score 0 or the
// code's number) or QUIT GAME through the flags.
void Menu_Update(int *selection, bool *startRequested, bool *quitRequested, int *startScore);
// Draws the menu box with the highlighted entry, or the code entry when it is open.
void Menu_Draw(int selection);
