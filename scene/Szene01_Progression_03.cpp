// The star speed machine: slows the starfield to a crawl early in the level and
// makes it race later, easing between the factors instead of jumping.
#include "scene/Szene01_Progression_03.h"

#include <algorithm>
#include <array>

#include "raylib.h"
#include "scene/Szene01_Progression_01.h"

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------
namespace {

constexpr float kNormalSpeedMultiplier = 1.0f;  // factor outside every range

// A score range with its own star speed factor.
struct StarsRange {
    int minScore;           // first score of the range
    int maxScore;           // first score past the range
    float speedMultiplier;  // factor while in the range
    int fadeInMs;           // ease towards the factor on entering
    int fadeOutMs;          // ease back to the normal factor on leaving
};

constexpr std::array<StarsRange, 2> starsRanges = {{
    {2200, 31500, 0.2f, 5000, 12000},
    {76000, 92000, 9.0f, 12000, 12000},
}};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
int starsCurrentRange = -1;
ProgressionFade starsFade{false, 0.0f, 0.0f, kNormalSpeedMultiplier, kNormalSpeedMultiplier};
float starsSpeedMultiplier = kNormalSpeedMultiplier;

}  // namespace

//----------------------------------------------------------------------------------
// Module functions: the fade that every machine shares
//----------------------------------------------------------------------------------

// Starts a fade; the first step comes with the machine's next step.
void Szene01_Progression_StartFade(ProgressionFade *fade, float *output, float start, float target, int ms) {
    fade->start = start;
    fade->target = target;
    fade->timer = 0.0f;
    fade->duration = static_cast<float>(ms) / 1000.0f;
    fade->active = true;
    if (fade->duration <= 0.0f) {
        fade->active = false;
        *output = target;
    }
}

// Linear step; at the end the output is the target exactly, not a rounded sum.
void Szene01_Progression_StepFade(ProgressionFade *fade, float *output, float dt) {
    fade->timer += dt;
    if (fade->duration <= 0.0f) {
        *output = fade->target;
        fade->active = false;
        return;
    }
    const float t = std::clamp(fade->timer / fade->duration, 0.0f, 1.0f);
    *output = fade->start + (fade->target - fade->start) * t;
    if (t >= 1.0f) {
        *output = fade->target;
        fade->active = false;
    }
}

//----------------------------------------------------------------------------------
// Module functions: the star speed machine
//----------------------------------------------------------------------------------

// Factor 1, no range, no fade.
void Szene01_Progression_Stars_Reset() {
    starsCurrentRange = -1;
    starsFade = ProgressionFade{false, 0.0f, 0.0f, kNormalSpeedMultiplier, kNormalSpeedMultiplier};
    starsSpeedMultiplier = kNormalSpeedMultiplier;
}

// NOTE: while a fade runs the score is not looked at, so a range entered
// meanwhile takes effect only after that fade has finished.
void Szene01_Progression_Stars_Update() {
    if (starsFade.active) {
        Szene01_Progression_StepFade(&starsFade, &starsSpeedMultiplier, GetFrameTime());
        if (starsFade.active) return;
    }

    const int row = Szene01_Progression_FindRange(starsRanges, Scene01_Progression_CurrentScore);
    if (row >= 0 && row == starsCurrentRange) {
        starsSpeedMultiplier = starsRanges[row].speedMultiplier;
    } else if (row >= 0) {
        Szene01_Progression_StartFade(&starsFade, &starsSpeedMultiplier, starsSpeedMultiplier,
                                      starsRanges[row].speedMultiplier, starsRanges[row].fadeInMs);
        starsCurrentRange = row;
    } else if (starsCurrentRange >= 0) {
        Szene01_Progression_StartFade(&starsFade, &starsSpeedMultiplier, starsSpeedMultiplier,
                                      kNormalSpeedMultiplier, starsRanges[starsCurrentRange].fadeOutMs);
        starsCurrentRange = -1;
    } else {
        starsSpeedMultiplier = kNormalSpeedMultiplier;
    }
}

// The factor applied to every star's speed.
float Progression_GetStarsSpeedMultiplier() { return starsSpeedMultiplier; }

// The starfield moves at every score of 0 or more.
bool Progression_AreStarsActive() { return Scene01_Progression_CurrentScore >= 0; }
