// Corvane Vandrel: a 2-D space shooter. The run itself lives in the shell.
#include "shell/game1.h"

int main() { return Game_Main(); }
