// The starfield: layers of small white squares falling at different speeds
// for a parallax impression of flight. Their speed follows the star
// speed factor of the level's progression.
#include "scene/stars.h"

#include <array>
#include <cstddef>

#include "raylib.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/Szene01_Progression_03.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
namespace {

constexpr int kStarsPerLayer = 100;
constexpr float kTopY = 0.0f;       // px

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

// One star, a square of `size` pixels; every field holds a whole number.
struct Star {
    float x;      // px, top-left corner
    float y;      // px, top-left corner
    float speed;  // px/s downwards at factor 1
    float size;   // px
};

// How the stars of one layer are drawn at start-up.
struct LayerParameters {
    int minSpeed;  // px/s
    int maxSpeed;  // px/s
    int maxSize;   // px
};

// The first layer is the nearest and fastest, the last the farthest and slowest.
constexpr std::array<LayerParameters, 8> kLayerParameters = {{
    {90, 140, 2},
    {75, 120, 2},
    {65, 105, 2},
    {55, 90, 2},
    {45, 75, 2},
    {35, 60, 2},
    {25, 45, 1},
    {15, 30, 1},
}};

using StarLayer = std::array<Star, kStarsPerLayer>;

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
std::array<StarLayer, kLayerParameters.size()> starsLayers{};  // in the order of kLayerParameters
float starSpeedMultiplier = 1.0f;

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// Scatters a layer over the field; each star draws its x, y, speed and size in
// that order.
void InitLayer(StarLayer &layer, int minSpeed, int maxSpeed, int maxSize) {
    for (Star &star : layer) {
        star.x = static_cast<float>(GetRandomValue(0, kFieldWidth - 1));
        star.y = static_cast<float>(GetRandomValue(0, kFieldHeight - 1));
        star.speed = static_cast<float>(GetRandomValue(minSpeed, maxSpeed));
        star.size = static_cast<float>(GetRandomValue(1, maxSize));
    }
}

// Moves a layer down; a star past the bottom restarts at the top at a new x.
// NOTE: the overshoot is dropped, so a wrapped star sits exactly on the top edge.
void UpdateLayer(StarLayer &layer, float dt) {
    for (Star &star : layer) {
        const float newY = star.y + star.speed * starSpeedMultiplier * dt;
        if (newY > kFieldHeight) {
            star.y = kTopY;
            star.x = static_cast<float>(GetRandomValue(0, kFieldWidth - 1));
        } else {
            star.y = newY;
        }
    }
}

// Draws a layer's squares in opaque white.
void DrawLayer(const StarLayer &layer) {
    for (const Star &star : layer) {
        const int size = static_cast<int>(star.size);
        DrawRectangle(static_cast<int>(star.x), static_cast<int>(star.y), size, size, WHITE);
    }
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Fills every layer, nearest first.
void Stars_Init() {
    for (std::size_t i = 0; i < starsLayers.size(); i++) {
        const LayerParameters &p = kLayerParameters[i];
        InitLayer(starsLayers[i], p.minSpeed, p.maxSpeed, p.maxSize);
    }
    starSpeedMultiplier = 1.0f;
}

// Moves every star by the frame time at the current speed factor, farthest layer first.
void Stars_Update(float dt) {
    if (Progression_GetScore() < 0) return;
    starSpeedMultiplier = Progression_GetStarsSpeedMultiplier();
    for (std::size_t i = starsLayers.size(); i-- > 0;) UpdateLayer(starsLayers[i], dt);
}

// Draws the layers from far to near.
void Stars_Draw() {
    if (Progression_GetScore() < 0) return;
    for (std::size_t i = starsLayers.size(); i-- > 0;) DrawLayer(starsLayers[i]);
}
