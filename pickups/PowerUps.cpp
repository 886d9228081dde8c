// Shield power-up: a pulsing blue disc marked "S" that some destroyed
// fighters leave; the ship's shield gains points when it touches one. Also
// the falling-pickup mechanics that the weapon and rocket power-ups share, and
// the row of operations through which the game calls each of the three.
#include "pickups/PowerUps.h"

#include <cmath>

#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "common/circles.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr int kDropRollRange = 99;        // drop rolls are r(0, this)
constexpr float kPulseRate = 4.0f;        // rad/s
constexpr float kGoneBelowY = 620.0f;     // px, once wholly below the bottom edge
constexpr float kPickupRadius = 39.0f;    // px
constexpr float kBaseRadius = 14.0f;      // px
constexpr float kPulseAmplitude = 1.5f;   // px
constexpr float kRingWidth = 3.0f;        // px between the three circles
constexpr int kLabelFontSize = 15;
constexpr int kLabelRise = 8;             // px above the centre
constexpr int kShieldGain = 5;            // points per pickup

constexpr const PowerUpKind &kShieldKind = kPowerUpKinds[POWERUP_SHIELD];

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------
// clang-format off
const std::array<PowerUpOperations, POWERUP_KIND_COUNT> kPowerUpOperations = std::to_array<PowerUpOperations>({
    {PowerUps_Init,  PowerUps_Reset,  PowerUps_Update,  PowerUps_CheckPlayerCollision,  PowerUps_Draw},
    {PowerUps2_Init, PowerUps2_Reset, PowerUps2_Update, PowerUps2_CheckPlayerCollision, PowerUps2_Draw},
    {PowerUps4_Init, PowerUps4_Reset, PowerUps4_Update, PowerUps4_CheckPlayerCollision, PowerUps4_Draw},
});
// clang-format on

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
namespace {

PowerUpPool powerUps{};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// The shield gains its points, up to its maximum.
void CollectShield(Player *player) {
    player->shield += kShieldGain;
    if (player->shield > kShieldMax) player->shield = kShieldMax;
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions: the falling pickup
//----------------------------------------------------------------------------------

void PowerUps_ClearPool(PowerUpPool &pool) { pool.fill(PowerUp{0.0f, 0.0f, 0.0f, false}); }

void PowerUps_Drop(PowerUpPool &pool, const PowerUpKind &kind, float x, float y) {
    if (!RollAtMost(0, kDropRollRange, kind.dropRollMax)) return;
    const int slot = FirstFreeSlot(pool);
    if (slot < 0) return;
    pool[slot] = PowerUp{x, y, RandomPhase(), true};  // pickups pulse out of step
}

void PowerUps_DropAtLevel(PowerUpPool &pool, const PowerUpKind &kind, int level, float x, float y) {
    if (kind.dropsBelowTopOnly && level >= kind.levels.top) return;
    PowerUps_Drop(pool, kind, x, y);
}

void PowerUps_Fall(PowerUpPool &pool, const PowerUpKind &kind, float dt) {
    for (PowerUp &p : pool) {
        if (!p.active) continue;
        p.y += kind.fallSpeed * dt;
        p.phase += kPulseRate * dt;
        if (p.y > kGoneBelowY) p.active = false;
    }
}

void PowerUps_Collect(PowerUpPool &pool, const PowerUpKind &kind, Player *player, void (*collect)(Player *player)) {
    if (player->destroyed) return;
    for (PowerUp &p : pool) {
        if (!p.active || !CirclesTouch(player->x, player->y, p.x, p.y, kPickupRadius)) continue;
        collect(player);
        kind.collectSound();
        p.active = false;
    }
}

void PowerUps_RaiseLevel(const PowerUpKind &kind, int &level) {
    if (level < kind.levels.top) level++;
}

int PowerUps_LimitLevel(const PowerUpKind &kind, int level) {
    if (level > kind.levels.top) return kind.levels.top;
    if (level < kind.levels.lowest) return kind.levels.lowest;
    return level;
}

void PowerUps_DrawPool(const PowerUpPool &pool, const PowerUpKind &kind) {
    for (const PowerUp &p : pool) {
        if (!p.active) continue;
        const float r = kBaseRadius + kPulseAmplitude * std::sin(p.phase);
        const int x = static_cast<int>(p.x);
        const int y = static_cast<int>(p.y);
        DrawCircleFitted(x, y, r + kRingWidth, kind.outer);
        DrawCircleFitted(x, y, r, kind.middle);
        DrawCircleFitted(x, y, r - kRingWidth, kind.inner);
        DrawTextCentred(kind.label, kLabelFontSize, x, 0, y - kLabelRise, WHITE);  // centred on x
    }
}

//----------------------------------------------------------------------------------
// Module functions: the shield power-up
//----------------------------------------------------------------------------------

void PowerUps_Init() { PowerUps_ClearPool(powerUps); }

void PowerUps_Reset() { PowerUps_ClearPool(powerUps); }

void PowerUps_SpawnShield(float x, float y) { PowerUps_Drop(powerUps, kShieldKind, x, y); }

void PowerUps_Update(float dt) { PowerUps_Fall(powerUps, kShieldKind, dt); }

void PowerUps_CheckPlayerCollision(Player *player) { PowerUps_Collect(powerUps, kShieldKind, player, CollectShield); }

void PowerUps_Draw() { PowerUps_DrawPool(powerUps, kShieldKind); }
