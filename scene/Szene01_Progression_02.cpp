// The enemy gates: fixed score windows, both bounds included, in which each
// enemy kind may appear. A negative score lies in no window.
#include "scene/Szene01_Progression_02.h"

#include <array>

#include "scene/Szene01_Progression_01.h"

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------
namespace {

// One score window in which an enemy kind is switched on.
struct EnemyGate {
    EnemyKindIndex kind;
    int minScore;  // first score of the window
    int maxScore;  // last score of the window
};

constexpr auto kEnemyGates = std::to_array<EnemyGate>({
    {kFighterRow, 0, 2999},
    {kFighterRow, 6000, 134999},
    {kSaucerRow, 0, 147999},
    {kCruiserRow, 40000, 141999},
    {kGunshipRow, 76000, 149999},
});

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// True when the stored current score lies in one of the kind's windows.
bool Progression_IsEnemyKindActive(EnemyKindIndex kind) {
    const int score = Scene01_Progression_CurrentScore;
    for (const EnemyGate &gate : kEnemyGates) {
        if (gate.kind == kind && score >= gate.minScore && score <= gate.maxScore) return true;
    }
    return false;
}

bool Progression_IsEnemy1Active() { return Progression_IsEnemyKindActive(kFighterRow); }
bool Progression_IsEnemy2Active() { return Progression_IsEnemyKindActive(kSaucerRow); }
bool Progression_IsEnemy3Active() { return Progression_IsEnemyKindActive(kCruiserRow); }
bool Progression_AreEnemies4Active() { return Progression_IsEnemyKindActive(kGunshipRow); }
// Same window as Progression_AreEnemies4Active.
bool Progression_IsEnemy4Active() { return Progression_IsEnemyKindActive(kGunshipRow); }
