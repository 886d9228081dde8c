// Placeholder: filled in by the module's own work.
#include "scene/stars.h"

void Stars_Init() {}
void Stars_Update(float /*dt*/) {}
void Stars_Draw() {}
