// Placeholder: filled in by the module's own work.
#include "scene/Szene01_Progression_02.h"

bool Progression_IsEnemy1Active() { return false; }
bool Progression_IsEnemy2Active() { return false; }
bool Progression_IsEnemy3Active() { return false; }
bool Progression_AreEnemies4Active() { return false; }
bool Progression_IsEnemy4Active() { return false; }
