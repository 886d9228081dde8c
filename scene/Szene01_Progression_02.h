// The enemy gates: which enemy kinds may appear at the current score.
#pragma once

#include "enemy_kinds/EnemyKinds.h"

// The kind may appear at the current score: the score lies in one of its windows.
bool Progression_IsEnemyKindActive(EnemyKindIndex kind);
// The fighters may appear at the current score.
bool Progression_IsEnemy1Active();
// The saucers may appear at the current score.
bool Progression_IsEnemy2Active();
// The cruiser may appear at the current score.
bool Progression_IsEnemy3Active();
// The gunship may appear and move at the current score.
bool Progression_AreEnemies4Active();
// The same gate as Progression_AreEnemies4Active. Not called by the game.
bool Progression_IsEnemy4Active();
