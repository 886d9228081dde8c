// The opacity channels of ruins A, ruins B and the steel plates: each fades its
// layer in when the score enters one of its ranges and out when it leaves.
#include "scene/Szene01_Progression_04.h"

#include <array>
#include <span>

#include "raylib.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/Szene01_Progression_03.h"

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------
namespace {

constexpr float kFadeInFloor = 0.01f;  // a fade-in from nothing starts here
constexpr float kOpaque = 1.0f;
constexpr float kInvisible = 0.0f;

// A score range in which a layer is shown.
struct OpacityRange {
    int minScore;   // first score of the range
    int maxScore;   // first score past the range
    int fadeInMs;
    int fadeOutMs;
};

constexpr std::array<OpacityRange, 3> spaceshipRuinsARanges = {{
    {0, 4000, 5000, 12000},
    {21000, 38000, 12000, 12000},
    {44000, 139000, 12000, 12000},
}};
constexpr std::array<OpacityRange, 1> spaceshipRuinsBRanges = {{
    {0, 138000, 16000, 16000},
}};
constexpr std::array<OpacityRange, 1> steelPlatesRanges = {{
    {0, 148000, 5000, 12000},
}};

// One layer's machine.
struct OpacityChannel {
    std::span<const OpacityRange> ranges;
    int currentRange;  // -1 for none
    ProgressionFade fade;
    float opacity;  // 0 to 1
};

// Channel order of every step: ruins A, ruins B, steel plates.
enum ChannelIndex { kRuinsA = 0, kRuinsB = 1, kSteelPlates = 2 };

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
std::array<OpacityChannel, 3> channels = {{
    {spaceshipRuinsARanges, -1, {}, kInvisible},
    {spaceshipRuinsBRanges, -1, {}, kInvisible},
    {steelPlatesRanges, -1, {}, kInvisible},
}};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// Starts a fade-in or fade-out when the score has entered or left a range.
// NOTE: a fade-in may start during a fade-out and reverses it from where it stands.
void FollowScore(OpacityChannel *channel, int score) {
    const int row = Szene01_Progression_FindRange(channel->ranges, score);
    if (row >= 0 && row != channel->currentRange) {
        const float start = channel->opacity > kInvisible ? channel->opacity : kFadeInFloor;
        Szene01_Progression_StartFade(&channel->fade, &channel->opacity, start, kOpaque,
                                      channel->ranges[row].fadeInMs);
        channel->currentRange = row;
    } else if (row < 0 && channel->currentRange >= 0) {
        Szene01_Progression_StartFade(&channel->fade, &channel->opacity, channel->opacity, kInvisible,
                                      channel->ranges[channel->currentRange].fadeOutMs);
        channel->currentRange = -1;
    }
}

// Shown while in a range, and while a fade-out still runs.
bool ChannelActive(const OpacityChannel &channel) { return channel.currentRange != -1 || channel.fade.active; }

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Every channel idle at opacity 0.
void Szene01_Progression_Background_Reset() {
    for (OpacityChannel &channel : channels) {
        channel.currentRange = -1;
        channel.fade = ProgressionFade{};
        channel.opacity = kInvisible;
    }
}

// A fade started here already takes its first step in the same call.
void Szene01_Progression_Background_Update() {
    const float dt = GetFrameTime();
    for (OpacityChannel &channel : channels) FollowScore(&channel, Scene01_Progression_CurrentScore);
    for (OpacityChannel &channel : channels) {
        if (channel.fade.active) Szene01_Progression_StepFade(&channel.fade, &channel.opacity, dt);
    }
}

bool Progression_AreSpaceshipRuinsAActive() { return ChannelActive(channels[kRuinsA]); }
bool Progression_AreSpaceshipRuinsBActive() { return ChannelActive(channels[kRuinsB]); }
bool Progression_AreSteelPlatesActive() { return ChannelActive(channels[kSteelPlates]); }
float Progression_GetSpaceshipRuinsAOpacity() { return channels[kRuinsA].opacity; }
float Progression_GetSpaceshipRuinsBOpacity() { return channels[kRuinsB].opacity; }
float Progression_GetSteelPlatesOpacity() { return channels[kSteelPlates].opacity; }
