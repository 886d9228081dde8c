// The enemy gates: which enemy kinds may appear at the current score.
#pragma once

bool Progression_IsEnemy1Active();
bool Progression_IsEnemy2Active();
bool Progression_IsEnemy3Active();
bool Progression_AreEnemies4Active();
bool Progression_IsEnemy4Active();
