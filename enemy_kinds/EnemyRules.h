// The rules every enemy kind follows, written once, and the row of each kind
// that they read: spawning, flight and fire on the kind's timers, shots that
// strike the ship, the hit passes of bullets and rockets with the kind's hit
// sound and death, and the contact pass. A kind's own file passes in only its
// formations, flight, fire and drawing.
#pragma once

#include <array>
#include <cmath>
#include <limits>

#include "audio/Sounds.h"
#include "enemy_kinds/Enemies.h"
#include "enemy_kinds/EnemyKinds.h"
#include "pickups/PowerUps.h"
#include "pickups/PowerUps2.h"
#include "pickups/PowerUps4.h"
#include "pickups/coins.h"
#include "raylib.h"
#include "scene/Szene01_Progression_02.h"
#include "common/circles.h"
#include "common/rules.h"
#include "ship/effects.h"
#include "ship/player.h"
#include "ship/weapons.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
// NOTE: an aim no longer than this has no usable direction, so the shot is held.
constexpr float kMinAimLength = 0.001f;  // px

// The empty part of an enemy's strength bar.
constexpr Color kBarBackColor = DARKGRAY;
// The part of an enemy's strength bar that stands for its remaining strength.
constexpr Color kBarFillColor = GREEN;

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

// Where an aimed shot goes: the free shot slot and the unit direction towards
// the ship. `slot` is -1 when no shot leaves.
struct AimedShot {
    int slot;
    float dirX;
    float dirY;
};

// How a kind's shots end: the margin around the field past which they are
// freed, and the radius and damage with which they strike the ship.
struct ShotRules {
    float margin;  // px beyond each edge of the field
    float radius;  // px, strict circle test against the ship's centre
    int damage;    // shield points
};

// How a kind comes in: in groups on a formation timer that also runs while
// its gate is closed, or one at a time when none is left, checked on a period
// that runs only while the gate is open.
enum class SpawnRule { Formations, OneAtATime };

// When a kind spawns: the first time after the round starts, then `period`
// plus r(0, periodTenths) tenths of a second after each spawn or check.
struct SpawnTiming {
    SpawnRule rule;
    float firstDelay;  // s
    float period;      // s
    int periodTenths;  // formations only
};

// What a hit sounds like: the kind's ring on a bullet, and on a rocket too
// where `rocketsRing`. No sound: a silent hit.
struct HitRule {
    void (*sound)();
    bool rocketsRing;
};

// What a destroyed enemy leaves: its explosion with its sound, and the
// power-up it may drop (none: nothing). NOTE: `powerUpFirst` drops the power-up
// before the explosion, which keeps the order of the random draws that a run
// replays.
struct DeathRule {
    void (*explosion)(float x, float y);
    void (*sound)();
    void (*powerUp)(float x, float y);
    bool powerUpFirst;
};

// No side of the field that frees an enemy.
constexpr float kNoSideExit = std::numeric_limits<float>::infinity();

// Everything in which the enemy kinds differ, one row per kind: the
// shared passes below read it, each kind's file keeps only its formations,
// paths, shots and drawing.
struct EnemyKind {
    int poolSize;         // enemies alive at once
    int shotPoolSize;     // their shots in flight at once
    int hp;               // hit points of a new enemy
    int toughHp;          // hit points of a tough one
    int toughChance;      // r(0, 100) <= this makes it tough; -1: never rolled
    float fireDelayBase;  // s
    float fireDelaySpan;  // s, in hundredths
    float exitY;          // px, freed once below this line
    float exitLeft;       // px, freed once left of this line
    float exitRight;      // px, freed once right of this line
    float shotSpeed;      // px/s
    ShotRules shot;
    float hitRadius;      // px, the player's bullets and rockets
    float contactRadius;  // px, ramming the ship
    int contactDamage;    // shield points per ram
    int points;           // for destroying one
    int coinChance;       // r(1, 100) <= this drops a coin; 100: always, not rolled
    SpawnTiming spawn;
    bool (*gateOpen)();            // the kind's score windows
    bool freezesWhileGateClosed;   // stands still (but can be hit and ram) instead of flying on
    void (*presenceSound)(bool anyAlive);  // a sound held while one lives, told every update
    HitRule hit;
    DeathRule death;
};

// The kinds in EnemyKindIndex order.
inline constexpr std::array<EnemyKind, kEnemyKindCount> kEnemyKinds = std::to_array<EnemyKind>({
    {.poolSize = 40, .shotPoolSize = 60, .hp = 2, .toughHp = 3, .toughChance = 14,
     .fireDelayBase = 1.5f, .fireDelaySpan = 2.0f,
     .exitY = 660.0f, .exitLeft = -kNoSideExit, .exitRight = kNoSideExit,
     .shotSpeed = 220.0f, .shot = {20.0f, 31.0f, 2},
     .hitRadius = 25.0f, .contactRadius = 38.0f, .contactDamage = 2, .points = 100, .coinChance = 11,
     .spawn = {SpawnRule::Formations, 0.5f, 2.0f, 20},
     .gateOpen = Progression_IsEnemy1Active, .freezesWhileGateClosed = false, .presenceSound = nullptr,
     .hit = {nullptr, false},
     .death = {Effects_SpawnExplosion, Sounds_PlayExplosion, PowerUps_SpawnShield, false}},  // fighters
    {.poolSize = 30, .shotPoolSize = 40, .hp = 4, .toughHp = 6, .toughChance = 19,
     .fireDelayBase = 1.8f, .fireDelaySpan = 5.0f,
     .exitY = 660.0f, .exitLeft = -kNoSideExit, .exitRight = kNoSideExit,
     .shotSpeed = 420.0f, .shot = {20.0f, 30.5f, 2},
     .hitRadius = 27.0f, .contactRadius = 52.0f, .contactDamage = 2, .points = 100, .coinChance = 11,
     .spawn = {SpawnRule::Formations, 5.0f, 5.0f, 40},
     .gateOpen = Progression_IsEnemy2Active, .freezesWhileGateClosed = false, .presenceSound = nullptr,
     .hit = {nullptr, false},
     .death = {Effects_SpawnExplosion, Sounds_PlayExplosion, PowerUps2_SpawnWeapon, false}},  // saucers
    {.poolSize = 6, .shotPoolSize = 20, .hp = 32, .toughHp = 32, .toughChance = -1,
     .fireDelayBase = 1.4f, .fireDelaySpan = 1.6f,
     .exitY = 670.0f, .exitLeft = -kNoSideExit, .exitRight = kNoSideExit,
     .shotSpeed = 330.0f, .shot = {40.0f, 34.0f, 3},
     .hitRadius = 52.0f, .contactRadius = 77.0f, .contactDamage = 3, .points = 500, .coinChance = 100,
     .spawn = {SpawnRule::OneAtATime, 1.5f, 8.0f, 0},
     .gateOpen = Progression_IsEnemy3Active, .freezesWhileGateClosed = false, .presenceSound = nullptr,
     .hit = {Sounds_PlayEnemy3Hit, false},
     .death = {Effects_SpawnExplosion, Sounds_PlayExplosion, nullptr, false}},  // cruiser
    {.poolSize = 4, .shotPoolSize = 32, .hp = 65, .toughHp = 65, .toughChance = -1,
     .fireDelayBase = 1.1f, .fireDelaySpan = 1.3f,
     .exitY = 720.0f, .exitLeft = -140.0f, .exitRight = 940.0f,
     .shotSpeed = 260.0f, .shot = {50.0f, 25.0f, 3},
     .hitRadius = 68.0f, .contactRadius = 93.0f, .contactDamage = 4, .points = 750, .coinChance = 100,
     .spawn = {SpawnRule::OneAtATime, 1.8f, 9.0f, 0},
     .gateOpen = Progression_AreEnemies4Active, .freezesWhileGateClosed = true, .presenceSound = Sounds_UpdateEnemy4,
     .hit = {Sounds_PlayEnemy4Hit, true},
     .death = {Effects_SpawnEnemy4Explosion, Sounds_PlayEnemy4Explosion, PowerUps4_SpawnRocket, true}},  // gunship
});

// What changes while a kind plays a round: its spawn timer and its points.
struct KindRound {
    float spawnTimer;  // s
    int score;
};

//----------------------------------------------------------------------------------
// Module functions: circle test
//----------------------------------------------------------------------------------

// The strict circle test, with an early out for centres that lie the radius or
// more apart along either axis. NOTE: the early out is exact (the rounded root
// of dx * dx + dy * dy is never below |dx|), and it spares the square root for
// nearly every pair in the hit pass, the bulk of an enemy frame.
inline bool InReach(float ax, float ay, float bx, float by, float radius) {
    if (std::fabs(ax - bx) >= radius || std::fabs(ay - by) >= radius) return false;
    return CirclesTouch(ax, ay, bx, by, radius);
}

//----------------------------------------------------------------------------------
// Module functions: random values
//----------------------------------------------------------------------------------

// A value from base to base + span, in hundredths of the span.
inline float RandomSpan(float base, float span) {
    return base + span * static_cast<float>(GetRandomValue(0, 100)) / 100.0f;
}

// An angle from 0 to a full turn, in hundredths of a radian.
inline float RandomAngle() { return static_cast<float>(GetRandomValue(0, 628)) / 100.0f; }

// The hit points of a new enemy of `kind`: tough by chance where the kind rolls.
inline int NewEnemyHp(const EnemyKind &kind) {
    if (kind.toughChance < 0) return kind.hp;
    return RollAtMost(0, 100, kind.toughChance) ? kind.toughHp : kind.hp;
}

// The delay before a shooter of `kind` fires again.
inline float NextFireDelay(const EnemyKind &kind) { return RandomSpan(kind.fireDelayBase, kind.fireDelaySpan); }

//----------------------------------------------------------------------------------
// Module functions: pools
//----------------------------------------------------------------------------------

// Empties a kind's two pools: its enemies and their shots.
template <typename Enemies, typename Shots>
void ClearPools(Enemies &enemies, Shots &shots) {
    enemies.fill({});
    shots.fill({});
}

// True when some slot of the pool is in use.
template <typename Pool>
bool AnyActive(const Pool &pool) {
    for (const auto &slot : pool) {
        if (slot.active) return true;
    }
    return false;
}

//----------------------------------------------------------------------------------
// Module functions: shots
//----------------------------------------------------------------------------------

// The lowest free slot of `shots` first (none: no shot), then the aim from
// (x, y) at the ship; an aim of kMinAimLength or less gives no shot either.
template <typename Pool>
AimedShot AimAtShip(const Pool &shots, float x, float y, const Player &player) {
    AimedShot shot{FirstFreeSlot(shots), 0.0f, 0.0f};
    if (shot.slot < 0) return shot;
    const float dx = player.x - x;
    const float dy = player.y - y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= kMinAimLength) {
        shot.slot = -1;
        return shot;
    }
    shot.dirX = dx / length;
    shot.dirY = dy / length;
    return shot;
}

// An aimed shot of the fighters' and saucers' kind: from (x, y) at `speed` px/s.
template <typename Pool>
void FireEnemyBullet(Pool &shots, float x, float y, const Player &player, float speed) {
    const AimedShot shot = AimAtShip(shots, x, y, player);
    if (shot.slot >= 0) shots[shot.slot] = EnemyBullet{x, y, shot.dirX * speed, shot.dirY * speed, true};
}

// Counts a shooter's timer down, but only while the ship is intact; when it
// runs out the shooter fires and the timer is re-armed with a fresh delay of
// its kind, whether or not a shot could leave (a full pool drops the shot, not
// the timer).
template <typename Fire>
void RunFireTimer(bool canShoot, float &fireTimer, float dt, const Player &player, const EnemyKind &kind, Fire fire) {
    if (!canShoot || player.destroyed) return;
    fireTimer -= dt;
    if (fireTimer > 0.0f) return;
    fire();
    fireTimer = NextFireDelay(kind);
}

// The formation timer of the kinds that come in groups: it sinks also while the
// gate is closed, so that an opening gate spawns at once, and a spawn re-arms
// it with `base` plus r(0, tenths) tenths of a second.
template <typename Spawn>
void RunFormationTimer(bool gateOpen, float &spawnTimer, float dt, float base, int tenths, Spawn spawn) {
    spawnTimer -= dt;
    if (!gateOpen || spawnTimer > 0.0f) return;
    spawn();
    spawnTimer = base + static_cast<float>(GetRandomValue(0, tenths)) / 10.0f;
}

// The spawn check of the kinds that come one at a time: when the timer has run
// out, a new one comes only if none is active, and the check re-arms the timer.
template <typename Pool, typename Spawn>
void RunSpawnCheck(const Pool &pool, float &spawnTimer, float period, Spawn spawn) {
    if (spawnTimer > 0.0f) return;
    if (!AnyActive(pool)) spawn();
    spawnTimer = period;
}

// True when (x, y) lies beyond `margin` px outside the field on any side.
inline bool OutsideField(float x, float y, float margin) {
    return x < -margin || x > kFieldWidth + margin || y < -margin || y > kFieldHeight + margin;
}

// Moves every active shot with `advance` (which returns true when the shot's
// own life is over), frees the spent ones and those past the margin, and lets
// the others strike the intact ship: a strike deals the damage and frees the shot.
template <typename Pool, typename Advance>
void UpdateShots(Pool &shots, float dt, Player *player, const ShotRules &rules, Advance advance) {
    for (auto &shot : shots) {
        if (!shot.active) continue;
        const bool expired = advance(shot, dt);
        if (expired || OutsideField(shot.x, shot.y, rules.margin)) {
            shot.active = false;
        } else if (!player->destroyed && InReach(shot.x, shot.y, player->x, player->y, rules.radius)) {
            Player_TakeDamage(player, rules.damage);
            shot.active = false;
        }
    }
}

// The flight of a shot that goes straight and lives until it leaves the field.
struct FlyStraight {
    template <typename Shot>
    bool operator()(Shot &shot, float dt) const {
        shot.x += shot.vx * dt;
        shot.y += shot.vy * dt;
        return false;
    }
};

// True once an enemy of `kind` has left the field below or, where the kind
// has them, past a side.
inline bool LeftField(const EnemyKind &kind, float x, float y) {
    return y > kind.exitY || x < kind.exitLeft || x > kind.exitRight;
}

// The kind's spawn rule for one frame (see SpawnRule).
template <typename Pool, typename Spawn>
void RunSpawnRule(const EnemyKind &kind, bool gateOpen, const Pool &pool, float &spawnTimer, float dt, Spawn spawn) {
    switch (kind.spawn.rule) {
        case SpawnRule::Formations:
            RunFormationTimer(gateOpen, spawnTimer, dt, kind.spawn.period, kind.spawn.periodTenths, spawn);
            return;
        case SpawnRule::OneAtATime:
            spawnTimer -= dt;
            // NOTE: only a check re-arms the timer, so an opening gate checks at once.
            if (gateOpen) RunSpawnCheck(pool, spawnTimer, kind.spawn.period, spawn);
            return;
    }
}

// Empties a kind's pools and starts its round: the first spawn timer, no points.
template <typename Enemies, typename Shots>
void StartKindRound(const EnemyKind &kind, Enemies &enemies, Shots &shots, KindRound &round) {
    ClearPools(enemies, shots);
    round = {kind.spawn.firstDelay, 0};
}

// One frame of a kind: its presence sound, its spawn rule, every enemy's own
// flight (`fly`) and fire (`fire`) on the kind's fire timer, freed once out of
// the field, and its shots, moved by `advance`. A kind that freezes while its
// gate is closed moves its shots first, since they fly on while it stands.
template <typename Enemies, typename Shots, typename Spawn, typename Fly, typename Fire, typename Advance>
void UpdateKind(const EnemyKind &kind, bool gateOpen, KindRound &round, Enemies &enemies, Shots &shots, float dt,
                Player *player, Spawn spawn, Fly fly, Fire fire, Advance advance) {
    if (kind.presenceSound != nullptr) kind.presenceSound(AnyActive(enemies));
    if (kind.freezesWhileGateClosed) UpdateShots(shots, dt, player, kind.shot, advance);
    if (gateOpen || !kind.freezesWhileGateClosed) {
        RunSpawnRule(kind, gateOpen, enemies, round.spawnTimer, dt, spawn);
        for (auto &enemy : enemies) {
            if (!enemy.active) continue;
            fly(enemy, dt);
            RunFireTimer(enemy.canShoot, enemy.fireTimer, dt, *player, kind, [&] { fire(enemy, player); });
            if (LeftField(kind, enemy.x, enemy.y)) enemy.active = false;
        }
    }
    if (!kind.freezesWhileGateClosed) UpdateShots(shots, dt, player, kind.shot, advance);
}

//----------------------------------------------------------------------------------
// Module functions: collision passes
//----------------------------------------------------------------------------------

// Takes `damage` off an enemy after `onHit` has reacted to it; the last hit
// point clears the slot before the kind's `onDestroyed` reactions run.
template <typename Enemy, typename OnHit, typename OnDestroyed>
void DamageEnemy(Enemy &enemy, int damage, OnHit onHit, OnDestroyed onDestroyed) {
    enemy.hp -= damage;
    onHit(enemy);
    if (enemy.hp > 0) return;
    enemy.active = false;
    onDestroyed(enemy);
}

// Each active player bullet, in pool order, hits the first active enemy in slot
// order within the kind's hit radius; the bullet is used up even when the enemy
// survives.
template <typename Pool, typename OnHit, typename OnDestroyed>
void BulletHitPass(Pool &enemies, Bullet *bullets, const EnemyKind &kind, OnHit onHit, OnDestroyed onDestroyed) {
    for (int b = 0; b < kBulletPoolSize; b++) {
        Bullet &bullet = bullets[b];
        if (!bullet.active) continue;
        for (auto &enemy : enemies) {
            if (!enemy.active || !InReach(bullet.x, bullet.y, enemy.x, enemy.y, kind.hitRadius)) continue;
            bullet.active = false;
            DamageEnemy(enemy, 1, onHit, onDestroyed);
            break;
        }
    }
}

// Each enemy still active, in slot order, asks the rockets once: at most one
// rocket per enemy and pass, and its damage comes off the hit points.
template <typename Pool, typename OnHit, typename OnDestroyed>
void RocketHitPass(Pool &enemies, const EnemyKind &kind, OnHit onHit, OnDestroyed onDestroyed) {
    for (auto &enemy : enemies) {
        if (!enemy.active) continue;
        const int damage = PowerUps4_CheckRocketCollision(enemy.x, enemy.y, kind.hitRadius);
        if (damage > 0) DamageEnemy(enemy, damage, onHit, onDestroyed);
    }
}

// Every active enemy touching the intact ship rams it; the enemy is unharmed,
// so the contact repeats each frame and the ship's hit cooldown decides.
template <typename Pool>
void ContactPass(const Pool &enemies, Player *player, const EnemyKind &kind) {
    if (player->destroyed) return;
    for (const auto &enemy : enemies) {
        if (enemy.active && InReach(enemy.x, enemy.y, player->x, player->y, kind.contactRadius)) {
            Player_TakeDamage(player, kind.contactDamage);
        }
    }
}

// The coin a destroyed enemy of `kind` may leave at (x, y).
inline void DropCoin(const EnemyKind &kind, float x, float y) {
    if (kind.coinChance >= 100 || RollAtMost(1, 100, kind.coinChance)) Coins_Spawn(x, y);
}

// An enemy of `kind` destroyed at (x, y): its explosion and sound, its points,
// its coin and its power-up, in the kind's order.
inline void KindDestroyed(const EnemyKind &kind, float x, float y, int &score) {
    const DeathRule &death = kind.death;
    if (death.powerUp != nullptr && death.powerUpFirst) death.powerUp(x, y);
    death.explosion(x, y);
    death.sound();
    score += kind.points;
    DropCoin(kind, x, y);
    if (death.powerUp != nullptr && !death.powerUpFirst) death.powerUp(x, y);
}

// The player's bullets, then the rockets, against a kind, each hit with the
// kind's sound.
template <typename Pool>
void KindCollisions(Pool &enemies, Bullet *bullets, const EnemyKind &kind, int &score) {
    const auto destroyed = [&](const auto &enemy) { KindDestroyed(kind, enemy.x, enemy.y, score); };
    const auto bulletHit = [&](const auto &) {
        if (kind.hit.sound != nullptr) kind.hit.sound();
    };
    const auto rocketHit = [&](const auto &) {
        if (kind.hit.sound != nullptr && kind.hit.rocketsRing) kind.hit.sound();
    };
    BulletHitPass(enemies, bullets, kind, bulletHit, destroyed);
    RocketHitPass(enemies, kind, rocketHit, destroyed);
}

//----------------------------------------------------------------------------------
// Module functions: drawing
//----------------------------------------------------------------------------------

// How a shot of the fighters' or the saucers' kind looks: three discs on its
// centre, from the outer one to the core.
struct ShotLook {
    float outerRadius, middleRadius, coreRadius;  // px
    Color outer, middle, core;
};

// Every active shot of the pool as its three discs.
template <typename Pool>
void DrawEnemyBullets(const Pool &shots, const ShotLook &look) {
    for (const EnemyBullet &shot : shots) {
        if (!shot.active) continue;
        DrawCircleAt(shot.x, shot.y, look.outerRadius, look.outer);
        DrawCircleAt(shot.x, shot.y, look.middleRadius, look.middle);
        DrawCircleAt(shot.x, shot.y, look.coreRadius, look.core);
    }
}

// An enemy's strength bar: the full width in the back colour, then the given
// fraction of it in the fill colour, truncated to whole pixels; a negative
// fraction shows none.
inline void DrawStrengthBar(float left, float top, int width, int height, float fraction) {
    if (fraction < 0.0f) fraction = 0.0f;
    const int x = static_cast<int>(left);
    const int y = static_cast<int>(top);
    DrawRectangle(x, y, width, height, kBarBackColor);
    DrawRectangle(x, y, static_cast<int>(fraction * static_cast<float>(width)), height, kBarFillColor);
}

