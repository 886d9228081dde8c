// The enemy kinds as the rest of the game sees them: one numbering, shared by
// the kinds' numbers and their score windows, and one row of operations per
// kind, which the shell and the score walk in the game's order.
#pragma once

#include <array>

#include "ship/player.h"
#include "ship/weapons.h"

// The kinds in the order they join the level; the game also updates, tests,
// draws and scores them in this order.
enum EnemyKindIndex { kFighterRow, kSaucerRow, kCruiserRow, kGunshipRow, kEnemyKindCount };

// What the game calls for every enemy kind.
struct EnemyKindOperations {
    void (*init)();                                // empties the pools, at start-up and every round
    void (*resetScore)();                          // the kind's points back to 0
    void (*update)(float dt, Player *player);      // spawning, flight, fire and the kind's shots
    void (*checkCollisions)(Bullet *bullets);      // the player's bullets, then the rockets
    void (*checkPlayerCollision)(Player *player);  // the kind ramming the ship
    void (*draw)();
    int (*getScore)();                             // points earned from the kind this round
};

// One row per kind, in EnemyKindIndex order.
extern const std::array<EnemyKindOperations, kEnemyKindCount> kEnemyKindOperations;
