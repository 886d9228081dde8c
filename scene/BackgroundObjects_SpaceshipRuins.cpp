// The spaceship ruins: faint grey silhouettes of wrecked ships drifting down
// the backdrop in two groups, large dim ones behind the stars (group B) and
// smaller, slowly turning ones in front of them (group A). Each group
// fades with its own channel of the level's progression.
#include "scene/BackgroundObjects_SpaceshipRuins.h"

#include <array>
#include <span>

#include "raylib.h"
#include "scene/Szene01_Progression_04.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
namespace {

constexpr int kRuinsACount = 8;
constexpr int kRuinsBCount = 4;
constexpr int kFractionSteps = 10000;

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

// One ruin: a rotated body with one extra piece that gives it its shape.
struct SpaceshipRuin {
    float x, y;           // px, centre of the body
    float width, height;  // px
    float rotation;       // degrees
    float rotationSpeed;  // degrees/s
    float speed;          // px/s downwards
    int variant;          // which piece is added
    bool active;
};

// A random value base + span * fraction.
struct RandomSpan {
    float base;
    float span;
};

// How a group's ruins are drawn at random, in the order of the draws.
struct RuinRecipe {
    RandomSpan width, height, x, speed, rotation;
    bool turns;              // group A turns and draws a turning speed; group B does not
    RandomSpan rotationSpeed;
    int maxVariant;
};

// A piece of a ruin in fractions of the body's width w and height h: its
// turning point is at (x + dx·w, y + dy·h), its size is (sw·w, sh·h), the point
// sits at (ox·w, oy·h) inside it, and it is turned `turn` degrees beyond the body.
struct RuinPiece {
    float dx, dy, sw, sh, ox, oy, turn;
};

constexpr RuinPiece kBody = {0.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.0f};

constexpr std::array<RuinPiece, 5> kPiecesB = {{
    {0.0f, -0.25f, 0.65f, 0.35f, 0.325f, 0.175f, 0.0f},
    {-0.2f, 0.0f, 0.4f, 1.35f, 0.2f, 0.675f, 0.0f},
    {-0.4f, -0.1f, 1.8f, 0.25f, 0.9f, 0.125f, 0.0f},
    {-0.15f, -0.45f, 0.3f, 1.5f, 0.15f, 0.75f, 0.0f},
    {-0.55f, 0.1f, 2.1f, 0.2f, 1.05f, 0.1f, 0.0f},
}};

constexpr std::array<RuinPiece, 4> kPiecesA = {{
    {-0.25f, 0.1f, 0.35f, 0.2f, 0.17f, 0.1f, 12.0f},
    {0.2f, -0.1f, 0.25f, 0.3f, 0.12f, 0.15f, -20.0f},
    {-0.1f, -0.2f, 0.2f, 0.45f, 0.1f, 0.225f, 30.0f},
    {0.1f, 0.25f, 0.3f, 0.18f, 0.15f, 0.09f, -35.0f},
}};

constexpr RuinRecipe kRecipeA = {
    {70.0f, 80.0f}, {31.5f, 81.0f}, {-100.0f, 1000.0f}, {8.0f, 7.0f}, {0.0f, 360.0f},
    true, {-5.0f, 10.0f}, 3,
};
constexpr RuinRecipe kRecipeB = {
    {130.0f, 130.0f}, {58.5f, 123.5f}, {-180.0f, 1160.0f}, {4.0f, 4.0f}, {-25.0f, 50.0f},
    false, {0.0f, 0.0f}, 4,
};

// Everything in which the two groups differ.
struct RuinGroup {
    std::span<SpaceshipRuin> ruins;
    bool *spawned;
    bool (*channelActive)();
    float (*opacity)();
    void (*spawn)(SpaceshipRuin *ruin, float y);
    RandomSpan startY;       // px, where a slot's first ruin starts
    RandomSpan gapAbove;     // px between a replaced ruin's old height and the window top
    std::span<const RuinPiece> pieces;
    Color color;             // alpha replaced by the channel's
    float maxAlpha;
};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
std::array<SpaceshipRuin, kRuinsACount> ruinsA{};
std::array<SpaceshipRuin, kRuinsBCount> ruinsB{};
bool ruinsAInitialized = false;
bool ruinsBInitialized = false;

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// A random fraction from 0 to 1 in kFractionSteps steps.
float Frand() { return static_cast<float>(GetRandomValue(0, kFractionSteps)) / static_cast<float>(kFractionSteps); }

float RandomIn(RandomSpan range) { return range.base + range.span * Frand(); }

// A new ruin at height y, its values drawn in the order of the recipe.
void SpawnRuin(SpaceshipRuin *ruin, float y, const RuinRecipe &recipe) {
    ruin->width = RandomIn(recipe.width);
    ruin->height = RandomIn(recipe.height);
    ruin->x = RandomIn(recipe.x);
    ruin->y = y;
    ruin->speed = RandomIn(recipe.speed);
    ruin->rotation = RandomIn(recipe.rotation);
    ruin->rotationSpeed = recipe.turns ? RandomIn(recipe.rotationSpeed) : 0.0f;
    ruin->variant = GetRandomValue(0, recipe.maxVariant);
    ruin->active = true;
}

void SpawnRuinA(SpaceshipRuin *ruin, float y) { SpawnRuin(ruin, y, kRecipeA); }
void SpawnRuinB(SpaceshipRuin *ruin, float y) { SpawnRuin(ruin, y, kRecipeB); }

const RuinGroup kGroupA = {
    ruinsA, &ruinsAInitialized, Progression_AreSpaceshipRuinsAActive, Progression_GetSpaceshipRuinsAOpacity,
    SpawnRuinA, {-600.0f, 1200.0f}, {20.0f, 230.0f}, kPiecesA, {100, 105, 110, 255}, 85.0f,
};
const RuinGroup kGroupB = {
    ruinsB, &ruinsBInitialized, Progression_AreSpaceshipRuinsBActive, Progression_GetSpaceshipRuinsBOpacity,
    SpawnRuinB, {-1200.0f, 1800.0f}, {100.0f, 300.0f}, kPiecesB, {75, 80, 85, 255}, 45.0f,
};

// Spawns a group once per reset, drifts it while its channel is active or still
// visible, and otherwise leaves it where it stands.
void UpdateGroup(const RuinGroup &group, float dt) {
    if (group.channelActive() && !*group.spawned) {
        // NOTE: part of the group starts on screen, the rest follows from above.
        for (SpaceshipRuin &ruin : group.ruins) group.spawn(&ruin, RandomIn(group.startY));
        *group.spawned = true;
    }
    if (!*group.spawned || !(group.channelActive() || group.opacity() > 0.0f)) return;
    for (SpaceshipRuin &ruin : group.ruins) {
        if (!ruin.active) continue;
        ruin.y += ruin.speed * dt;
        ruin.rotation += ruin.rotationSpeed * dt;  // group B's turning speed is 0
        if (ruin.y - ruin.height > kFieldHeight) {
            const float gap = RandomIn(group.gapAbove);
            group.spawn(&ruin, -ruin.height - gap);
        }
    }
}

// One piece of a ruin; each piece turns about its own point.
void DrawPiece(const SpaceshipRuin &ruin, const RuinPiece &piece, Color color) {
    const float w = ruin.width, h = ruin.height;
    const Rectangle rect = {ruin.x + piece.dx * w, ruin.y + piece.dy * h, piece.sw * w, piece.sh * h};
    DrawRectanglePro(rect, {piece.ox * w, piece.oy * h}, ruin.rotation + piece.turn, color);
}

// Body and piece of every ruin in one translucent grey; overlaps add up darker.
void DrawGroup(const RuinGroup &group) {
    const float opacity = group.opacity();
    if (!*group.spawned || opacity <= 0.0f) return;
    Color color = group.color;
    color.a = static_cast<unsigned char>(opacity * group.maxAlpha);
    for (const SpaceshipRuin &ruin : group.ruins) {
        if (!ruin.active) continue;
        DrawPiece(ruin, kBody, color);
        DrawPiece(ruin, group.pieces[ruin.variant], color);
    }
}

// Every ruin gone, neither group spawned.
void ClearGroups() {
    for (SpaceshipRuin &ruin : ruinsA) ruin.active = false;
    for (SpaceshipRuin &ruin : ruinsB) ruin.active = false;
    ruinsAInitialized = false;
    ruinsBInitialized = false;
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// NOTE: seeds the random generator that the whole game draws from, with the
// whole seconds since the window opened.
void BackgroundObjects_SpaceshipRuins_Init() {
    ClearGroups();
    SetRandomSeed(static_cast<unsigned int>(GetTime()));
}

// Group A first, then group B.
void BackgroundObjects_SpaceshipRuins_Update(float dt) {
    UpdateGroup(kGroupA, dt);
    UpdateGroup(kGroupB, dt);
}

// Group B, behind the stars.
void BackgroundObjects_SpaceshipRuins_DrawBehindPlanet02() { DrawGroup(kGroupB); }

// Group A, in front of the stars.
void BackgroundObjects_SpaceshipRuins_DrawFrontPlanet02() { DrawGroup(kGroupA); }

void BackgroundObjects_SpaceshipRuins_Draw() {
    DrawGroup(kGroupB);
    DrawGroup(kGroupA);
}

void BackgroundObjects_SpaceshipRuins_Reset() { ClearGroups(); }
