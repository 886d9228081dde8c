// The ship's guns: while fire is held, a volley fanned upwards once per
// cooldown (a shot more with each weapon level, up to a limit), with the side
// rockets and the shot sound; the shots fly in the shared pool `bullets` until
// they leave the field.
#include "ship/weapons.h"

#include <algorithm>
#include <cmath>

#include "audio/Sounds.h"
#include "common/controls.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "raylib.h"
#include "ship/player.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr float kCooldown = 0.14f;         // s between volleys
constexpr float kShotSpeed = 600.0f;       // px/s
constexpr float kMuzzleRise = 25.0f;       // px above the ship's centre
constexpr float kFanHalfAngle = 18.0f;     // degrees either side
constexpr int kMaxShots = 6;               // per volley
constexpr float kGoneAboveY = -30.0f;      // px
constexpr float kGoneLeftX = -30.0f;       // px
constexpr float kGoneRightX = 830.0f;      // px

// A shot: a yellow body with a white tip sticking out above it.
constexpr Color kBodyColor = YELLOW;
constexpr int kBodyLeft = 2, kBodyTop = 6, kBodyWidth = 4, kBodyHeight = 12;  // px
constexpr Color kTipColor = WHITE;
constexpr int kTipLeft = 1, kTipTop = 9, kTipWidth = 2, kTipHeight = 5;       // px

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
namespace {

float shotTimer = 0.0f;  // s until the next volley may fire; never below 0

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

bool FireHeld() { return Controls_Held(ACTION_FIRE); }

int FreeBullets(const Bullet *bullets) {
    return static_cast<int>(std::count_if(bullets, bullets + kBulletPoolSize, [](const Bullet &b) { return !b.active; }));
}

// Shot i of n, in radians from straight up; shot 0 is the leftmost.
float ShotAngle(int level, int i, int n) {
    if (level <= 1) return 0.0f;
    const float degrees = (static_cast<float>(i) / static_cast<float>(n - 1)) * (2.0f * kFanHalfAngle) - kFanHalfAngle;
    return degrees * DEG2RAD;
}

// A volley only when every shot of it fits into the pool.
bool FireVolley(Bullet *bullets, float playerX, float playerY) {
    const int level = PowerUps2_GetWeaponLevel();
    const int n = std::clamp(level, 1, kMaxShots);
    if (FreeBullets(bullets) < n) return false;

    int slot = 0;
    for (int i = 0; i < n; i++) {
        while (bullets[slot].active) slot++;
        const float angle = ShotAngle(level, i, n);
        bullets[slot] = Bullet{playerX, playerY - kMuzzleRise, kShotSpeed, kShotSpeed * std::sin(angle),
                               -kShotSpeed * std::cos(angle), true};
    }
    PowerUps4_FireRockets(playerX, playerY);
    Sounds_PlayWeapon();
    return true;
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

void Weapons_Init(Bullet *bullets) {
    std::fill(bullets, bullets + kBulletPoolSize, Bullet{});
    shotTimer = 0.0f;
}

void Weapons_Update(Bullet *bullets, float dt, float playerX, float playerY, bool playerDestroyed) {
    shotTimer = std::max(shotTimer - dt, 0.0f);

    // NOTE: when the pool is too full the timer stays run out, so the next frame tries again.
    if (!playerDestroyed && FireHeld() && shotTimer == 0.0f && FireVolley(bullets, playerX, playerY))
        shotTimer = kCooldown;

    for (int i = 0; i < kBulletPoolSize; i++) {
        Bullet &b = bullets[i];
        if (!b.active) continue;
        b.x += b.vx * dt;
        b.y += b.vy * dt;
        if (b.y < kGoneAboveY || b.x < kGoneLeftX || b.x > kGoneRightX) b.active = false;
    }
}

void Weapons_Draw(const Bullet *bullets) {
    for (int i = 0; i < kBulletPoolSize; i++) {
        const Bullet &b = bullets[i];
        if (!b.active) continue;
        const int ix = static_cast<int>(b.x);
        const int iy = static_cast<int>(b.y);
        DrawRectangle(ix - kBodyLeft, iy - kBodyTop, kBodyWidth, kBodyHeight, kBodyColor);
        DrawRectangle(ix - kTipLeft, iy - kTipTop, kTipWidth, kTipHeight, kTipColor);
    }
}
