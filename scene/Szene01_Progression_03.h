// The star speed fade machine, and the fade step and range search that all the
// fade machines share.
#pragma once

// One linear fade of a machine's output value.
struct ProgressionFade {
    bool active = false;    // the fade is running
    float timer = 0.0f;     // s since the fade started
    float duration = 0.0f;  // s
    float start = 0.0f;     // output when the fade started
    float target = 0.0f;    // output when it ends
};

// Starts a fade of `*output` from `start` to `target` over `ms` milliseconds; a
// length of 0 or less ends at once with the output at the target.
void Szene01_Progression_StartFade(ProgressionFade *fade, float *output, float start, float target, int ms);
// Advances a running fade by `dt` seconds and writes the new value to `*output`.
void Szene01_Progression_StepFade(ProgressionFade *fade, float *output, float dt);

// Index of the first row whose range [minScore, maxScore) holds `score`, or -1.
template <typename Ranges>
int Szene01_Progression_FindRange(const Ranges &ranges, int score) {
    int index = 0;
    for (const auto &range : ranges) {
        if (score >= range.minScore && score < range.maxScore) return index;
        index++;
    }
    return -1;
}

// Star speed factor 1, no range entered, no fade running.
void Szene01_Progression_Stars_Reset();
// One step: uses the current score and raylib's frame time.
void Szene01_Progression_Stars_Update();
// The factor every star's speed is multiplied by: slow early in the level, racing later, else 1.
float Progression_GetStarsSpeedMultiplier();
// The starfield moves at every score of 0 or more.
bool Progression_AreStarsActive();
