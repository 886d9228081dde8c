// The level's score and its milestones: the round's start score plus the points
// of every enemy kind, the score events, and the driving of the fade machines
// that stage the backdrop and the music.
#include "scene/Szene01_Progression_01.h"

#include <array>

#include "enemy_kinds/EnemyKinds.h"
#include "scene/Szene01_Progression_03.h"
#include "scene/Szene01_Progression_04.h"
#include "scene/Szene01_Progression_05.h"

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------
namespace {

// A score milestone; `reached` follows the score both ways.
struct ProgressionEvent {
    int threshold;  // score
    bool reached;
};

// Rows of the event table that the queries below read.
constexpr int kEventBackgroundImages = 1;
constexpr int kEventPlanet02 = 2;
constexpr int kEventGalaxy01 = 4;

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
int startScore = 0;

std::array<ProgressionEvent, 6> progressionEvents = {{
    {0, false},
    {26000, false},
    {0, false},
    {40000, false},
    {63000, false},
    {0, false},
}};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// Marks every event whose threshold the score has reached, and clears the others.
void MarkEvents(int score) {
    for (ProgressionEvent &event : progressionEvents) event.reached = score >= event.threshold;
}

// Back to the machines' initial values, in the order background, soundtrack, stars.
void ResetMachines() {
    Szene01_Progression_Background_Reset();
    Szene01_Progression_Soundtrack_Reset();
    Szene01_Progression_Stars_Reset();
}

// One step of every machine; each reads the frame time itself.
void UpdateMachines() {
    Szene01_Progression_Background_Update();
    Szene01_Progression_Soundtrack_Update();
    Szene01_Progression_Stars_Update();
}

}  // namespace

int Scene01_Progression_CurrentScore = 0;

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Start-up: score 0, no event reached, machines idle (no step runs).
void Progression_Init() {
    for (ProgressionEvent &event : progressionEvents) event.reached = false;
    startScore = 0;
    Scene01_Progression_CurrentScore = 0;
    ResetMachines();
}

// Begins a round at `newStartScore`; the enemy kinds' points are not read here.
void Progression_SetStartScore(int newStartScore) {
    if (newStartScore < 0) newStartScore = 0;
    startScore = newStartScore;
    Scene01_Progression_CurrentScore = newStartScore;
    for (ProgressionEvent &event : progressionEvents) event.reached = false;
    ResetMachines();
    MarkEvents(newStartScore);
    UpdateMachines();
}

// Recomputes the score, the events and advances the machines by one frame time.
void Progression_Update() {
    int score = startScore;
    for (const EnemyKindOperations &kind : kEnemyKindOperations) score += kind.getScore();
    Scene01_Progression_CurrentScore = score;
    MarkEvents(score);
    UpdateMachines();
}

// The current score.
int Progression_GetScore() { return Scene01_Progression_CurrentScore; }

// The score the round started with.
int Progression_GetStartScore() { return startScore; }

// Offered score events.
bool Progression_AreBackgroundImagesActive() { return progressionEvents[kEventBackgroundImages].reached; }
bool Progression_IsPlanet02Active() { return progressionEvents[kEventPlanet02].reached; }
bool Progression_IsGalaxy01Active() { return progressionEvents[kEventGalaxy01].reached; }
