// Placeholder: filled in by the module's own work.
#include "pickups/coins.h"

void Coins_Init() {}
void Coins_Spawn(float /*x*/, float /*y*/) {}
void Coins_Update(float /*dt*/, Player */*player*/) {}
void Coins_Draw() {}
int Coins_GetCount() { return 0; }
void Coins_ResetCount() {}
void Coins_Unload() {}
