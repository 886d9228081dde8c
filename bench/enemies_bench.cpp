// The enemies' worst frame: all four kinds with every enemy and shot slot in
// use, every shooter due (each finds its shot pool full), spawns due into the
// full pools, 100 player bullets and 256 rockets in flight that touch nothing
// (so every test runs to the end of its pool), and the ship out of reach: the
// four updates, the four hit and rocket passes and the four contact passes.
// NOTE: the four modules' sources are compiled into this benchmark so that it
// can fill pools that play never fills (the cruiser's and the gunship's).
#include "enemy_kinds/Enemies.cpp"
#include "enemy_kinds/Enemies2.cpp"
#include "enemy_kinds/Enemies3.cpp"
#include "enemy_kinds/Enemies4.cpp"

#include <benchmark/benchmark.h>

#include "fake_raylib/fake_raylib.h"
#include "pickups/PowerUps4.h"
#include "scene/Szene01_Progression_01.h"

namespace {

constexpr float kFrameTime = 1.0f / 30.0f;  // s
constexpr float kDue = 0.001f;              // s left on every fire and spawn timer

// Every slot of every enemy and shot pool in use, in the upper part of the
// field; shots parked at rest away from the ship.
void FillEnemyPools() {
    for (size_t i = 0; i < enemies.size(); i++) {
        enemies[i] = Enemy{40.0f + 18.0f * i, 60.0f + 2.0f * i, 0.0f, 90.0f, 3, true, true, 0.0f, kDue};
    }
    for (size_t i = 0; i < enemies2.size(); i++) {
        Enemy2 &s = enemies2[i];
        s = Enemy2{};
        s.x = s.baseX = 40.0f + 24.0f * i;
        s.y = 120.0f + 3.0f * i;
        s.speed = 200.0f;
        s.path = static_cast<int>(i % 5);
        s.side = 1;
        s.wobbleAmp = 20.0f;
        s.wobbleFreq = 2.0f;
        s.hp = 6;
        s.active = s.canShoot = true;
        s.fireTimer = kDue;
    }
    for (size_t i = 0; i < enemies3.size(); i++) {
        enemies3[i] = Enemy3{100.0f + 120.0f * i, 250.0f, 100.0f + 120.0f * i, 65.0f, 0.0f, 0.0f, 32, true, true,
                             0.0f, kDue};
    }
    for (size_t i = 0; i < enemies4.size(); i++) {
        enemies4[i] = Enemy4{150.0f + 170.0f * i, 180.0f, 0.48f, 0.88f, 69.0f, 0.0f, 0.9f, 0.0f, 0.0f, 65,
                             true, true, kDue, 0.0f};
    }
    for (size_t i = 0; i < enemyBullets.size(); i++) enemyBullets[i] = EnemyBullet{10.0f * i, 350.0f, 0, 0, true};
    for (size_t i = 0; i < enemy2Bullets.size(); i++) enemy2Bullets[i] = EnemyBullet{15.0f * i, 370.0f, 0, 0, true};
    for (size_t i = 0; i < enemy3Bullets.size(); i++) {
        enemy3Bullets[i] = Enemy3Bullet{30.0f * i, 390.0f, 0, 0, 0, true};
    }
    for (size_t i = 0; i < enemy4Bullets.size(); i++) {
        enemy4Bullets[i] = Enemy4Bullet{20.0f * i, 410.0f, 1.0f, 0.0f, 0.0f, 2.8f, 0.0f, true};
    }
    fighterRound.spawnTimer = saucerRound.spawnTimer = cruiserRound.spawnTimer = gunshipRound.spawnTimer = kDue;
}

void BM_EnemiesWorstFrame(benchmark::State &state) {
    fake::Reset();
    Progression_SetStartScore(100000);  // all four gates open
    Enemies_Init();
    Enemies2_Init();
    Enemies3_Init();
    Enemies4_Init();
    PowerUps4_Reset();
    PowerUps4_SetRocketLevel(4);
    for (int volley = 0; volley < 32; volley++) PowerUps4_FireRockets(60.0f + 20.0f * volley, 500.0f);

    Bullet bullets[kBulletPoolSize];
    for (int i = 0; i < kBulletPoolSize; i++) {
        bullets[i] = Bullet{8.0f * static_cast<float>(i), 580.0f, 600.0f, 0.0f, -600.0f, true};
    }
    Player ship{400.0f, 540.0f, 300.0f, 30, 0.0f, false};

    // The filled pools, copied back before each frame. NOTE: the copy (about
    // 7 KB) stays inside the timed loop, since pausing the timer costs more.
    FillEnemyPools();
    const auto fighters = enemies;
    const auto fighterShots = enemyBullets;
    const auto saucers = enemies2;
    const auto saucerShots = enemy2Bullets;
    const auto cruisers = enemies3;
    const auto orbs = enemy3Bullets;
    const auto gunships = enemies4;
    const auto bolts = enemy4Bullets;

    for (auto _ : state) {
        enemies = fighters;
        enemyBullets = fighterShots;
        enemies2 = saucers;
        enemy2Bullets = saucerShots;
        enemies3 = cruisers;
        enemy3Bullets = orbs;
        enemies4 = gunships;
        enemy4Bullets = bolts;
        fighterRound.spawnTimer = saucerRound.spawnTimer = cruiserRound.spawnTimer = gunshipRound.spawnTimer = kDue;
        fake::ClearRandomCalls();

        Enemies_Update(kFrameTime, &ship);
        Enemies2_Update(kFrameTime, &ship);
        Enemies3_Update(kFrameTime, &ship);
        Enemies4_Update(kFrameTime, &ship, true);
        Enemies_CheckCollisions(bullets);
        Enemies2_CheckCollisions(bullets);
        Enemies3_CheckCollisions(bullets);
        Enemies4_CheckCollisions(bullets);
        Enemies_CheckPlayerCollision(&ship);
        Enemies2_CheckPlayerCollision(&ship);
        Enemies3_CheckPlayerCollision(&ship);
        Enemies4_CheckPlayerCollision(&ship);
        benchmark::DoNotOptimize(bullets);
    }

    // The frame must have been the worst one: nothing hit, every slot still in use.
    int enemiesLeft = 0;
    for (const Enemy &e : enemies) enemiesLeft += e.active ? 1 : 0;
    for (const Enemy2 &e : enemies2) enemiesLeft += e.active ? 1 : 0;
    for (const Enemy3 &e : enemies3) enemiesLeft += e.active ? 1 : 0;
    for (const Enemy4 &e : enemies4) enemiesLeft += e.active ? 1 : 0;
    int bulletsLeft = 0;
    for (const Bullet &b : bullets) bulletsLeft += b.active ? 1 : 0;
    if (enemiesLeft != 80 || bulletsLeft != kBulletPoolSize || ship.shield != 30) {
        state.SkipWithError("the frame hit something: not the worst case");
    }
    // Every rocket is still in flight: each call below uses one up.
    int rocketsLeft = 0;
    while (PowerUps4_CheckRocketCollision(400.0f, 300.0f, 10000.0f) > 0) rocketsLeft++;
    if (rocketsLeft != 256) state.SkipWithError("a rocket hit something: not the worst case");
    state.counters["enemies"] = enemiesLeft;
    state.counters["rockets"] = rocketsLeft;
}
BENCHMARK(BM_EnemiesWorstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
