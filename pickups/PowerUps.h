// Shield power-up, and the falling pickup shared by the three power-up kinds:
// each kind has its own pool and module, and differs from the others only in
// its row of kPowerUpKinds and the effect of collecting it on the ship or its
// level. The game calls the three kinds through their rows of kPowerUpOperations.
#pragma once

#include <array>

#include "audio/Sounds.h"
#include "raylib.h"
#include "ship/player.h"

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

// One falling pickup.
struct PowerUp {
    float x;
    float y;
    float phase;  // pulse angle, rad
    bool active;
};

// Pickups of one kind falling at once; a drop with no free slot is lost.
constexpr int kPowerUpPoolSize = 20;
// The falling pickups of one kind.
using PowerUpPool = std::array<PowerUp, kPowerUpPoolSize>;

// The level a kind raises by one per pickup, from its lowest to its top.
struct PowerUpLevels {
    int lowest;
    int top;
};

// What sets one kind of falling pickup apart.
struct PowerUpKind {
    int dropRollMax;   // drops when the drop roll is at most this
    float fallSpeed;   // px/s
    Color outer;       // the outer ring
    Color middle;      // the disc
    Color inner;       // the core
    const char *label;
    void (*collectSound)();  // every pickup collected, also one at the top level
    PowerUpLevels levels;    // none for the shield, which adds to the ship's points
    bool dropsBelowTopOnly;  // at the top level nothing drops and no chance is rolled
};

// Rows of kPowerUpKinds and kPowerUpOperations.
enum PowerUpKindIndex { POWERUP_SHIELD = 0, POWERUP_WEAPON = 1, POWERUP_ROCKET = 2, POWERUP_KIND_COUNT = 3 };

// The three kinds: shield, weapon, rocket.
constexpr std::array<PowerUpKind, POWERUP_KIND_COUNT> kPowerUpKinds = std::to_array<PowerUpKind>({
    // drop  fall    outer       middle   inner   label  sound                levels  below top only
    {2,     55.0f,  DARKBLUE,   SKYBLUE, BLUE,   "S",   Sounds_PlayShieldUp, {0, 0}, false},
    {4,     115.0f, DARKPURPLE, PINK,    PURPLE, "W",   Sounds_PlayWeaponUp, {1, 6}, true},
    {99,    55.0f,  DARKPURPLE, ORANGE,  RED,    "R",   Sounds_PlayWeaponUp, {0, 4}, false},
});

// What the game calls for every power-up kind; the enemies drop them.
struct PowerUpOperations {
    void (*init)();                                // start-up
    void (*reset)();                               // every round, the restart and shutdown
    void (*update)(float dt);                      // the pickups fall and pulse
    void (*checkPlayerCollision)(Player *player);  // the ship collects what it touches
    void (*draw)();
};

// One row per kind, in PowerUpKindIndex order, which is the order the game calls them in.
extern const std::array<PowerUpOperations, POWERUP_KIND_COUNT> kPowerUpOperations;

//----------------------------------------------------------------------------------
// Module functions: the falling pickup, shared by the three kinds
//----------------------------------------------------------------------------------
// Every slot free, position and phase cleared.
void PowerUps_ClearPool(PowerUpPool &pool);
// Rolls the kind's drop chance; on a drop, a pickup in the lowest free slot.
void PowerUps_Drop(PowerUpPool &pool, const PowerUpKind &kind, float x, float y);
// The same for a kind with a level, which at its top may drop nothing.
void PowerUps_DropAtLevel(PowerUpPool &pool, const PowerUpKind &kind, int level, float x, float y);
// Falls and pulses; a pickup past the bottom edge is gone.
void PowerUps_Fall(PowerUpPool &pool, const PowerUpKind &kind, float dt);
// Every pickup the intact ship touches is used up; `collect` applies its
// effect, then the kind's sound is heard, once per pickup.
void PowerUps_Collect(PowerUpPool &pool, const PowerUpKind &kind, Player *player, void (*collect)(Player *player));
// One level more while below the kind's top.
void PowerUps_RaiseLevel(const PowerUpKind &kind, int &level);
// `level` limited to the kind's levels.
int PowerUps_LimitLevel(const PowerUpKind &kind, int level);
// The three pulsing circles and the label of every pickup.
void PowerUps_DrawPool(const PowerUpPool &pool, const PowerUpKind &kind);

//----------------------------------------------------------------------------------
// Module functions: the shield power-up
//----------------------------------------------------------------------------------
// Clears the shield pickups, at start-up.
void PowerUps_Init();
// Clears the shield pickups, for a new round.
void PowerUps_Reset();
// Rolls the shield's drop chance for a power-up at (x, y).
void PowerUps_SpawnShield(float x, float y);
// The shield pickups fall and pulse.
void PowerUps_Update(float dt);
// Each shield pickup the ship touches adds shield points, up to the maximum.
void PowerUps_CheckPlayerCollision(Player *player);
// Draws the blue "S" pickups.
void PowerUps_Draw();
