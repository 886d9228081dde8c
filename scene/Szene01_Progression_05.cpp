// The soundtrack machine: which piece of music plays and how loud. The music
// starts at full volume at once and fades out at the end of the level.
#include "scene/Szene01_Progression_05.h"

#include <array>

#include "raylib.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/Szene01_Progression_03.h"

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------
namespace {

constexpr float kFullVolume = 1.0f;
constexpr float kSilent = 0.0f;

// A score range with its piece of music.
struct SoundtrackRange {
    int soundtrackId;  // 1 and up
    int minScore;      // first score of the range
    int maxScore;      // first score past the range
    int fadeOutMs;
};

constexpr std::array<SoundtrackRange, 1> soundtrackRanges = {{
    {1, 0, 150000, 3000},
}};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
int soundtrackCurrentRange = -1;
int soundtrackPendingRange = -1;  // switched to when the running fade-out ends
int soundtrackCurrentId = 0;      // 0 for none
ProgressionFade soundtrackFade{};
float soundtrackOpacity = kSilent;

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// Makes `row` the playing range at full volume.
void SwitchTo(int row) {
    soundtrackCurrentRange = row;
    soundtrackPendingRange = -1;
    soundtrackCurrentId = soundtrackRanges[row].soundtrackId;
    soundtrackOpacity = kFullVolume;
}

// Fades the current range out over its fade-out length.
void FadeOut() {
    Szene01_Progression_StartFade(&soundtrackFade, &soundtrackOpacity, soundtrackOpacity, kSilent,
                                  soundtrackRanges[soundtrackCurrentRange].fadeOutMs);
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// No soundtrack, opacity 0.
void Szene01_Progression_Soundtrack_Reset() {
    soundtrackCurrentRange = -1;
    soundtrackPendingRange = -1;
    soundtrackCurrentId = 0;
    soundtrackFade = ProgressionFade{};
    soundtrackOpacity = kSilent;
}

// NOTE: the switch to another range (or to none) happens when a fade-out ends.
void Szene01_Progression_Soundtrack_Update() {
    if (soundtrackFade.active) {
        Szene01_Progression_StepFade(&soundtrackFade, &soundtrackOpacity, GetFrameTime());
        if (soundtrackFade.active) return;
        if (soundtrackFade.target <= kSilent) {
            if (soundtrackPendingRange != -1) {
                SwitchTo(soundtrackPendingRange);
            } else {
                soundtrackCurrentRange = -1;
                soundtrackCurrentId = 0;
            }
        }
    }

    const int row = Szene01_Progression_FindRange(soundtrackRanges, Scene01_Progression_CurrentScore);
    if (row >= 0 && row == soundtrackCurrentRange) return;
    if (row >= 0 && soundtrackCurrentRange >= 0) {
        soundtrackPendingRange = row;
        FadeOut();
    } else if (row >= 0) {
        SwitchTo(row);
    } else if (soundtrackCurrentRange >= 0) {
        soundtrackPendingRange = -1;
        FadeOut();
    }
}

// The music's volume factor.
float Progression_GetSoundtrackOpacity() { return soundtrackOpacity; }

// Offered: a soundtrack is chosen or still fading out.
bool Progression_IsSoundtrackActive() { return soundtrackCurrentRange != -1 || soundtrackFade.active; }

// Offered: the id of the chosen soundtrack, 0 for none.
int Progression_GetSoundtrackId() { return soundtrackCurrentId; }
