// The background pictures: two planets and a galaxy that each drift once
// through the window when the score reaches their trigger, as distant scenery,
// behind or in front of the stars.
#include "scene/BackgroundObjects_Images.h"

#include <array>
#include <cstddef>

#include "raylib.h"
#include "scene/Szene01_Progression_01.h"
#include "shell/assetfiles.h"
#include "shell/game1.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
namespace {

constexpr int kLayerBehindStars = 0;
constexpr int kLayerInFrontOfStars = 1;

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

// One picture and when and how it passes.
struct ImageDefinition {
    const char *path;
    float speed;       // px/s downwards
    int triggerScore;  // the pass starts when the score reaches this
    int layer;         // kLayerBehindStars or kLayerInFrontOfStars
};

constexpr std::array<ImageDefinition, 3> imageDefinitions = {{
    {"graphics/Planet01.png", 18.0f, 26000, kLayerBehindStars},
    {"graphics/Planet02.png", 18.0f, 0, kLayerInFrontOfStars},
    {"graphics/Galaxy01.png", 18.0f, 63000, kLayerBehindStars},
}};
constexpr std::size_t kImageCount = imageDefinitions.size();

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
std::array<Texture2D, kImageCount> imageTextures{};
std::array<bool, kImageCount> imageLoaded{};
std::array<bool, kImageCount> lateLoadTried{};  // a picture that came late was loaded, or it did not decode
std::array<bool, kImageCount> imageTriggered{};  // passed, passing, or skipped in this round
std::array<bool, kImageCount> imageActive{};     // passing now
std::array<float, kImageCount> imageY{};         // px, window y of the top edge

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// No image passing or passed.
void ClearPasses() {
    imageTriggered.fill(false);
    imageActive.fill(false);
    imageY.fill(0.0f);
}

// Prepares a round: images whose trigger lies below the start score are skipped.
// NOTE: a trigger equal to the start score still has its pass.
void PrepareRound() {
    const int startScore = Progression_GetStartScore();
    for (std::size_t i = 0; i < kImageCount; i++) {
        imageActive[i] = false;
        imageY[i] = 0.0f;
        imageTriggered[i] = startScore > imageDefinitions[i].triggerScore;
    }
}

// Draws the passing images of one layer, unscaled, left edge on the window's left edge.
void DrawImagesByLayer(int layer) {
    for (std::size_t i = 0; i < kImageCount; i++) {
        if (imageDefinitions[i].layer != layer || !imageActive[i] || !imageLoaded[i]) continue;
        DrawTexture(imageTextures[i], 0, static_cast<int>(imageY[i]), WHITE);
    }
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Loads the pictures; a missing file leaves an empty texture that draws nothing.
void BackgroundObjects_Images_Init() {
    ClearPasses();
    for (std::size_t i = 0; i < kImageCount; i++) {
        imageTextures[i] = LoadTexture(imageDefinitions[i].path);
        imageLoaded[i] = true;
    }
    ClearPasses();
}

void BackgroundObjects_Images_StartRound() { PrepareRound(); }

// The restart after the ship is destroyed prepares the round the same way.
void BackgroundObjects_Images_Reset() { PrepareRound(); }

// Starts the passes whose trigger the score has reached and moves the passing images.
// An image enters with its bottom edge on the window's top edge.
void BackgroundObjects_Images_Update(float dt) {
    if (shell.state != STATE_PLAYING) return;
    const int score = Progression_GetScore();
    for (std::size_t i = 0; i < kImageCount; i++) {
        if (imageDefinitions[i].triggerScore <= score && !imageTriggered[i]) {
            imageTriggered[i] = true;
            imageActive[i] = true;
            imageY[i] = -static_cast<float>(imageTextures[i].height);
        }
        if (imageActive[i]) {
            imageY[i] += imageDefinitions[i].speed * dt;
            if (imageY[i] >= kFieldHeight) imageActive[i] = false;
        }
    }
}

void BackgroundObjects_Images_DrawBehindStars() { DrawImagesByLayer(kLayerBehindStars); }

void BackgroundObjects_Images_DrawInFrontOfStars() { DrawImagesByLayer(kLayerInFrontOfStars); }

// Releases the pictures; a second call does nothing.
void BackgroundObjects_Images_Unload() {
    for (std::size_t i = 0; i < kImageCount; i++) {
        lateLoadTried[i] = false;
        if (!imageLoaded[i]) continue;
        UnloadTexture(imageTextures[i]);
        imageLoaded[i] = false;
    }
}

//----------------------------------------------------------------------------------
// Pictures that arrive after start-up
//----------------------------------------------------------------------------------

// Takes the next step with the first picture that had no file at start-up and
// has one now: its file's check (which decodes it once), then its load
// (which decodes it again), in two calls, so that no browser frame holds both.
// A picture that does not decode is tried once, and then left empty.
bool BackgroundObjects_Images_LoadArrived() {
    for (std::size_t i = 0; i < kImageCount; i++) {
        if (!imageLoaded[i] || lateLoadTried[i] || imageTextures[i].id != 0 || !FileExists(imageDefinitions[i].path))
            continue;
        if (!AssetFiles_Check(imageDefinitions[i].path)) {
            imageTextures[i] = LoadTexture(imageDefinitions[i].path);
            lateLoadTried[i] = true;
        }
        return true;
    }
    return false;
}

// A pass the next update would start (as BackgroundObjects_Images_Update
// decides) for a picture without a texture.
bool BackgroundObjects_Images_PassDueWithoutPicture() {
    if (shell.state != STATE_PLAYING) return false;
    const int score = Progression_GetScore();
    for (std::size_t i = 0; i < kImageCount; i++) {
        if (!imageTriggered[i] && imageDefinitions[i].triggerScore <= score && imageTextures[i].id == 0) return true;
    }
    return false;
}
