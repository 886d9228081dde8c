// Rocket power-up, rocket level and side rockets: every destroyed gunship
// leaves an "R" disc that raises the rocket level; at level n every
// volley also launches n pairs of rockets flying straight left and right,
// each used up on the first enemy it touches.
#include "pickups/PowerUps4.h"

#include <array>

#include "common/circles.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr int kRocketPoolSize = 256;
constexpr float kRocketSpeed = 420.0f;     // px/s
constexpr float kRocketLifetime = 3.0f;    // s
constexpr float kPairSpacing = 12.0f;      // px between stacked pairs
constexpr float kOffFieldMargin = 40.0f;   // px beyond either edge
constexpr float kHitReach = 8.0f;          // px added to the target's radius
constexpr int kRocketDamage = 4;

// Rocket drawing, lengths along the flight direction.
constexpr float kOuterFlameFrom = 18.0f, kOuterFlameTo = 32.0f;  // px behind the centre
constexpr float kInnerFlameFrom = 18.0f, kInnerFlameTo = 28.0f;
constexpr float kBodyHalfLength = 12.0f;
constexpr float kNoseAhead = 13.0f;
constexpr float kOuterFlameThickness = 1.0f;
constexpr float kInnerFlameThickness = 2.0f;
constexpr float kBodyThickness = 0.5f;
constexpr float kNoseRadius = 0.3f;
constexpr float kCentreRadius = 0.5f;

constexpr const PowerUpKind &kRocketKind = kPowerUpKinds[POWERUP_ROCKET];
constexpr int kMaxRocketLevel = kRocketKind.levels.top;

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------
namespace {

struct Rocket {
    float x;
    float y;          // never changes
    float speed;      // px/s
    float lifetime;   // s of flight left
    int direction;    // -1 left, +1 right
    bool active;
};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
PowerUpPool powerUps4{};
int rocketLevel = kRocketKind.levels.lowest;
std::array<Rocket, kRocketPoolSize> rockets{};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

void CollectRocket(Player * /*player*/) { PowerUps_RaiseLevel(kRocketKind, rocketLevel); }

// One rocket from (x, y); dropped when all slots fly.
void PowerUps4_SpawnSideRocket(float x, float y, int direction) {
    const int slot = FirstFreeSlot(rockets);
    if (slot < 0) return;
    rockets[slot] = Rocket{x, y, kRocketSpeed, kRocketLifetime, direction, true};
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

void PowerUps4_Init() { PowerUps4_Reset(); }

void PowerUps4_Reset() {
    PowerUps_ClearPool(powerUps4);
    rockets.fill(Rocket{});
    rocketLevel = kRocketKind.levels.lowest;
}

// Every gunship leaves one while a slot is free.
void PowerUps4_SpawnRocket(float x, float y) { PowerUps_DropAtLevel(powerUps4, kRocketKind, rocketLevel, x, y); }

// n pairs stacked and centred on y; in each pair left goes first.
void PowerUps4_FireRockets(float x, float y) {
    const int n = rocketLevel > kMaxRocketLevel ? kMaxRocketLevel : rocketLevel;
    for (int i = 0; i < n; i++) {
        const float height = y + kPairSpacing * (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f);
        PowerUps4_SpawnSideRocket(x, height, -1);
        PowerUps4_SpawnSideRocket(x, height, +1);
    }
}

void PowerUps4_Update(float dt) {
    PowerUps_Fall(powerUps4, kRocketKind, dt);
    for (Rocket &r : rockets) {
        if (!r.active) continue;
        r.lifetime -= dt;
        r.x += static_cast<float>(r.direction) * r.speed * dt;
        // NOTE: the field is the game layer, not the window, so rockets
        // leave at the same place on every monitor.
        if (r.lifetime <= 0.0f || r.x < -kOffFieldMargin || r.x > kFieldWidth + kOffFieldMargin)
            r.active = false;
    }
}

void PowerUps4_CheckPlayerCollision(Player *player) { PowerUps_Collect(powerUps4, kRocketKind, player, CollectRocket); }

// The lowest rocket that reaches the target is used up: its nose reaches a little past the radius.
int PowerUps4_CheckRocketCollision(float x, float y, float radius) {
    for (Rocket &r : rockets) {
        if (r.active && CirclesTouch(r.x, r.y, x, y, radius + kHitReach)) {
            r.active = false;
            return kRocketDamage;
        }
    }
    return 0;
}

// Power-ups first, then the rockets: flames behind, body, nose, centre spark.
void PowerUps4_Draw() {
    PowerUps_DrawPool(powerUps4, kRocketKind);
    for (const Rocket &r : rockets) {
        if (!r.active) continue;
        const float d = static_cast<float>(r.direction);
        DrawLineEx({r.x - kOuterFlameFrom * d, r.y}, {r.x - kOuterFlameTo * d, r.y}, kOuterFlameThickness, RED);
        DrawLineEx({r.x - kInnerFlameFrom * d, r.y}, {r.x - kInnerFlameTo * d, r.y}, kInnerFlameThickness, YELLOW);
        DrawLineEx({r.x - kBodyHalfLength * d, r.y}, {r.x + kBodyHalfLength * d, r.y}, kBodyThickness, DARKGRAY);
        DrawCircleAt(r.x + kNoseAhead * d, r.y, kNoseRadius, RED);
        DrawCircleAt(r.x, r.y, kCentreRadius, WHITE);
    }
}

int PowerUps4_GetRocketLevel() { return rocketLevel; }

void PowerUps4_SetRocketLevel(int level) { rocketLevel = PowerUps_LimitLevel(kRocketKind, level); }
