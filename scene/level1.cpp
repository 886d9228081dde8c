// The steel plates: grey hull plates with simple decorations that scroll down
// under the playing field, like a huge ship passing beneath, and fade in and out
// with the level. Pure scenery: nothing collides with them.
#include "scene/level1.h"

#include <algorithm>
#include <array>

#include "raylib.h"
#include "scene/Szene01_Progression_04.h"
#include "common/circles.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
namespace {

constexpr int kPlateCount = 70;
constexpr float kFirstPlateY = 80.0f;   // px, where Level1_Init starts laying plates
constexpr int kPlateChance = 81;        // a roll of 0..100 at most this lays a plate
constexpr int kMinGap = 45;             // px between successive plate heights
constexpr int kMaxGap = 105;            // px
constexpr float kScrollSpeed = 140.0f;  // px/s
constexpr float kRecycleY = 700.0f;     // px; a plate below this is reused above
constexpr float kPlacementLimit = 100.0f;  // px; a placement line below this is pulled up
constexpr float kPlacementMargin = 80.0f;  // px above the topmost plate
constexpr int kMinWidth = 45, kMaxWidth = 150;   // px
constexpr int kMinHeight = 30, kMaxHeight = 95;  // px
constexpr int kMarginLeft = -20;        // px, smallest x
constexpr int kMarginRight = 820;       // px, largest x + width
constexpr int kMaxTilt = 4;             // degrees either way
constexpr int kVariantCount = 6;
constexpr float kMaxAlpha = 255.0f;

// Greys of every plate; the alpha comes from the steel plates channel.
constexpr Color kDark = {80, 80, 80, 255};
constexpr Color kMid = {130, 130, 130, 255};
constexpr Color kLight = {200, 200, 200, 255};

// Top strip, in px from the body's top-left corner.
constexpr float kStripInset = 4.0f;
constexpr float kStripHeight = 5.0f;
// Vertical ribs (variant 0).
constexpr float kRibFirst = 15.0f, kRibStep = 25.0f, kRibEndMargin = 10.0f;
constexpr float kRibTop = 18.0f, kRibWidth = 8.0f, kRibShorter = 28.0f;
// Horizontal bars (variant 1): offset, height, and how much narrower than the body.
struct PlateBar {
    float dx, dy, narrower, height;
};
constexpr std::array<PlateBar, 2> kBars = {{
    {12.0f, 20.0f, 24.0f, 8.0f},
    {20.0f, 42.0f, 40.0f, 7.0f},
}};
// Rivets (variant 2).
constexpr float kRivetFirst = 12.0f, kRivetStep = 30.0f, kRivetEndMargin = 12.0f;
constexpr float kRivetRadius = 4.0f;
// Crossed struts (variant 3).
constexpr float kStrutInset = 10.0f, kStrutThickness = 5.0f;
// Side bars (variant 4).
constexpr float kSideBarInset = 10.0f, kSideBarWidth = 12.0f;
// Spots (variant 5).
constexpr int kSpotCount = 5, kSpotMargin = 8, kMinSpotRadius = 2, kMaxSpotRadius = 5;

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

// One plate, drawn and turned about the centre of its body.
struct SteelPlate {
    float x;         // px, centre of the body
    float y;         // px, centre of the body
    float width;     // px, whole number
    float height;    // px, whole number
    float rotation;  // degrees, whole number, at most kMaxTilt either way
    int variant;     // index into kDecorations
    bool active;
};

// A detail rectangle of a plate, at an offset from the body's top-left corner.
struct PlatePart {
    float dx, dy, width, height;
};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
std::array<SteelPlate, kPlateCount> plates{};
float highestY = 0.0f;  // window y of the next recycled plate

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// A new random plate at height y; draws width, height, x, rotation, variant in that order.
void GeneratePlate(SteelPlate *plate, float y) {
    const int width = GetRandomValue(kMinWidth, kMaxWidth);
    plate->width = static_cast<float>(width);
    plate->height = static_cast<float>(GetRandomValue(kMinHeight, kMaxHeight));
    plate->x = static_cast<float>(GetRandomValue(kMarginLeft, kMarginRight - width));
    plate->y = y;
    plate->rotation = static_cast<float>(GetRandomValue(-kMaxTilt, kMaxTilt));
    plate->variant = GetRandomValue(0, kVariantCount - 1);
    plate->active = true;
}

// The gap to the next plate height.
float RandomGap() { return static_cast<float>(GetRandomValue(kMinGap, kMaxGap)); }

// Plates move and show while their channel is active or still visible.
bool PlatesShown() { return Progression_AreSteelPlatesActive() || Progression_GetSteelPlatesOpacity() > 0.0f; }

// NOTE: every rectangle of a plate shares the body's origin, so a part at offset
// (dx, dy) sits that far from the body's top-left corner and turns with the body.
void DrawPart(const SteelPlate &plate, PlatePart part, Color color) {
    const Rectangle rect = {plate.x + part.dx, plate.y + part.dy, part.width, part.height};
    const Vector2 origin = {plate.width / 2.0f, plate.height / 2.0f};
    DrawRectanglePro(rect, origin, plate.rotation, color);
}

// The body's top-left corner before rotation; circles and struts are placed from it.
Vector2 Corner(const SteelPlate &plate) { return {plate.x - plate.width / 2.0f, plate.y - plate.height / 2.0f}; }


// Variant 0: vertical ribs across the plate.
void DrawRibs(const SteelPlate &p, unsigned char alpha) {
    for (float offset = kRibFirst; offset < p.width - kRibEndMargin; offset += kRibStep) {
        DrawPart(p, {offset, kRibTop, kRibWidth, p.height - kRibShorter}, WithAlpha(kMid, alpha));
    }
}

// Variant 1: horizontal bars.
void DrawBars(const SteelPlate &p, unsigned char alpha) {
    for (const PlateBar &bar : kBars) {
        DrawPart(p, {bar.dx, bar.dy, p.width - bar.narrower, bar.height}, WithAlpha(kMid, alpha));
    }
}

// Variant 2: a row of rivets across the middle.
void DrawRivets(const SteelPlate &p, unsigned char alpha) {
    const Vector2 c = Corner(p);
    for (float offset = kRivetFirst; offset < p.width - kRivetEndMargin; offset += kRivetStep) {
        DrawCircleAt(c.x + offset, c.y + p.height / 2.0f, kRivetRadius, WithAlpha(kLight, alpha));
    }
}

// Variant 3: two crossed struts, corner to corner.
void DrawStruts(const SteelPlate &p, unsigned char alpha) {
    const Vector2 c = Corner(p);
    const float left = c.x + kStrutInset, right = c.x + p.width - kStrutInset;
    const float top = c.y + kStrutInset, bottom = c.y + p.height - kStrutInset;
    DrawLineEx({left, top}, {right, bottom}, kStrutThickness, WithAlpha(kMid, alpha));
    DrawLineEx({right, top}, {left, bottom}, kStrutThickness, WithAlpha(kMid, alpha));
}

// Variant 4: two vertical bars along the sides.
void DrawSideBars(const SteelPlate &p, unsigned char alpha) {
    const float barHeight = p.height - 2.0f * kSideBarInset;
    DrawPart(p, {kSideBarInset, kSideBarInset, kSideBarWidth, barHeight}, WithAlpha(kLight, alpha));
    DrawPart(p, {p.width - kSideBarInset - kSideBarWidth, kSideBarInset, kSideBarWidth, barHeight},
             WithAlpha(kLight, alpha));
}

// Variant 5: spots at new places in every frame.
void DrawSpots(const SteelPlate &p, unsigned char alpha) {
    const Vector2 c = Corner(p);
    for (int i = 0; i < kSpotCount; i++) {
        const int dx = GetRandomValue(kSpotMargin, static_cast<int>(p.width) - kSpotMargin);
        const int dy = GetRandomValue(kSpotMargin, static_cast<int>(p.height) - kSpotMargin);
        const int radius = GetRandomValue(kMinSpotRadius, kMaxSpotRadius);
        DrawCircleAt(c.x + static_cast<float>(dx), c.y + static_cast<float>(dy), static_cast<float>(radius),
                     WithAlpha(kLight, alpha));
    }
}

// The decorations by variant.
using DecorationFn = void (*)(const SteelPlate &, unsigned char);
constexpr std::array<DecorationFn, kVariantCount> kDecorations = {
    DrawRibs, DrawBars, DrawRivets, DrawStruts, DrawSideBars, DrawSpots,
};

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Lays out plates from the first plate's line downwards, most of them far below the window.
void Level1_Init() {
    for (SteelPlate &plate : plates) plate.active = false;
    float runningY = kFirstPlateY;
    for (SteelPlate &plate : plates) {
        if (GetRandomValue(0, 100) <= kPlateChance) GeneratePlate(&plate, runningY);
        runningY += RandomGap();
    }
    highestY = runningY;
}

// Scrolls the plates and reuses those that have left the window above it.
// NOTE: the first updates recycle the plates laid far below to the large
// placement line; it is then pulled up to just above the topmost plate, and
// from there on only rises, so the stream of plates thins out over a long round.
void Level1_Update(float dt) {
    if (!PlatesShown()) return;
    for (SteelPlate &plate : plates) {
        if (plate.active) plate.y += kScrollSpeed * dt;
    }
    for (SteelPlate &plate : plates) {
        if (plate.active && plate.y > kRecycleY) {
            GeneratePlate(&plate, highestY);
            highestY -= RandomGap();
        }
    }
    if (highestY > kPlacementLimit) {
        float topmost = 0.0f;
        for (const SteelPlate &plate : plates) {
            if (plate.active) topmost = std::min(topmost, plate.y);
        }
        highestY = topmost - kPlacementMargin;
    }
}

// Body, top strip and decoration of every plate, all at the channel's opacity.
void Level1_Draw() {
    if (!PlatesShown()) return;
    const auto alpha = static_cast<unsigned char>(Progression_GetSteelPlatesOpacity() * kMaxAlpha);
    for (const SteelPlate &plate : plates) {
        if (!plate.active) continue;
        DrawPart(plate, {0.0f, 0.0f, plate.width, plate.height}, WithAlpha(kDark, alpha));
        DrawPart(plate, {kStripInset, kStripInset, plate.width - 2.0f * kStripInset, kStripHeight},
                 WithAlpha(kMid, alpha));
        kDecorations[plate.variant](plate, alpha);
    }
}

// Every plate gone.
void Level1_Unload() {
    for (SteelPlate &plate : plates) plate.active = false;
}
