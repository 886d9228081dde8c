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
    int kind;      // enemy kind 1 to 4
    int minScore;  // first score of the window
    int maxScore;  // last score of the window
};

constexpr std::array<EnemyGate, 5> kEnemyGates = {{
    {1, 0, 2999},
    {1, 6000, 134999},
    {2, 0, 147999},
    {3, 40000, 141999},
    {4, 76000, 149999},
}};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// True when the stored current score lies in one of the kind's windows.
bool GateOpen(int kind) {
    const int score = Scene01_Progression_CurrentScore;
    for (const EnemyGate &gate : kEnemyGates) {
        if (gate.kind == kind && score >= gate.minScore && score <= gate.maxScore) return true;
    }
    return false;
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

bool Progression_IsEnemy1Active() { return GateOpen(1); }
bool Progression_IsEnemy2Active() { return GateOpen(2); }
bool Progression_IsEnemy3Active() { return GateOpen(3); }
bool Progression_AreEnemies4Active() { return GateOpen(4); }
// Same window as Progression_AreEnemies4Active.
bool Progression_IsEnemy4Active() { return GateOpen(4); }
