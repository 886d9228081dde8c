// Title menu and code entry.
#pragma once

void Menu_Update(int *selection, bool *startRequested, bool *quitRequested, int *startScore);
void Menu_Draw(int selection);
