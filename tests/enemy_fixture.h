// What the enemy kinds' tests start from: a clean stand-in for raylib, the ship
// at its start, and a pool of the player's bullets to place shots in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fake_raylib/fake_raylib.h"
#include "pickups/coins.h"
#include "ship/player.h"
#include "ship/weapons.h"

class EnemyTest : public ::testing::Test {
protected:
    Player ship{};
    Bullet shots[kBulletPoolSize]{};

    void SetUp() override {
        fake::Reset();
        Player_Init(&ship);
    }

    // A player bullet at (x, y) in slot `slot`, flying straight up.
    void BulletAt(int slot, float x, float y) { shots[slot] = Bullet{x, y, 600.0f, 0.0f, -600.0f, true}; }

    // The coins with a small one-frame animation, so that a dropped coin is drawn.
    static void InitCoins() {
        fake::SetImageAnim("graphics/CoinAni.gif", 4, 4, 1, std::vector<uint8_t>(4 * 4 * 4, 255));
        Coins_Init();
    }
};
