#include "shell/menu.h"
void Menu_Update(int *, bool *, bool *, int *) {}
void Menu_Draw(int) {}
