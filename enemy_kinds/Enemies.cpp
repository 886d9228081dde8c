// Formation fighters: small fighters that enter above the window in one of the
// catalogue's formations and fly straight down; about one in three fires aimed
// shots. Two or three hits bring one down; it may drop a coin and a shield power-up.
#include "enemy_kinds/Enemies.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "enemy_kinds/EnemyRules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
namespace {

constexpr const EnemyKind &kFighter = kEnemyKinds[kFighterRow];

constexpr float kFighterMinSpeed = 70.0f;  // px/s, plus up to kFighterSpeedSpread
constexpr int kFighterSpeedSpread = 45;
constexpr int kFighterShooterChance = 34;  // r(0, 100) at most this: about one in three
constexpr float kFighterFlapRate = 8.0f;   // rad/s of `phase`

constexpr ShotLook kFighterShotLook = {8.0f, 6.0f, 2.0f, ORANGE, RED, YELLOW};
constexpr Color kFighterWingColor = RED;
constexpr Color kFighterBodyColor = ORANGE;
constexpr Color kFighterLightColor = YELLOW;

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

struct Enemy {
    float x;
    float y;
    float vx;  // px/s
    float vy;  // px/s
    int hp;
    bool active;
    bool canShoot;
    float phase;  // rad, flaps the wing tips
    float fireTimer;  // s
};

struct FighterPlace {
    float x;
    float y;
};

// One formation: its fighter count and where fighter i starts.
struct Formation {
    int count;
    FighterPlace (*place)(int i);
};

constexpr int kChevronPoint = 21 / 2;  // the middle fighter of the chevron

// Formation catalogue, by `formationType`.
constexpr std::array<Formation, 4> kFormations = {{
    // A line rising slightly to the right.
    {33, [](int i) { return FighterPlace{130.0f + 135.0f * i, -40.0f - 4.0f * i}; }},
    // A chevron pointing down, its point on the middle of the field.
    {21, [](int i) {
         return FighterPlace{400.0f + 75.0f * (i - kChevronPoint), -40.0f - 45.0f * std::abs(i - kChevronPoint)};
     }},
    // A row bent into a sine wave.
    {43, [](int i) { return FighterPlace{100.0f + 120.0f * i, -40.0f - 50.0f * std::sin(0.9f * i)}; }},
    // A two-level zig-zag row.
    {34, [](int i) { return FighterPlace{70.0f + 95.0f * i, -40.0f - 35.0f * (i % 2)}; }},
}};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
std::array<Enemy, kFighter.poolSize> enemies{};
std::array<EnemyBullet, kFighter.shotPoolSize> enemyBullets{};
int formationType = 0;
KindRound fighterRound{};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// The next formation of the catalogue; fighters that find no free slot are dropped.
void SpawnNextFormation() {
    formationType += 1;
    if (formationType >= static_cast<int>(kFormations.size())) formationType = 0;
    const Formation &formation = kFormations[formationType];
    for (int i = 0; i < formation.count; i++) {
        const int slot = FirstFreeSlot(enemies);
        if (slot < 0) continue;
        Enemy &fighter = enemies[slot];
        const FighterPlace place = formation.place(i);
        fighter.x = place.x;
        fighter.y = place.y;
        fighter.vx = 0.0f;
        // NOTE: the draws come in this order: speed, toughness, phase, shooter, delay.
        fighter.vy = kFighterMinSpeed + static_cast<float>(GetRandomValue(0, kFighterSpeedSpread));
        fighter.hp = NewEnemyHp(kFighter);
        fighter.phase = RandomPhase();
        fighter.canShoot = RollAtMost(0, 100, kFighterShooterChance);
        fighter.active = true;
        fighter.fireTimer = NextFireDelay(kFighter);
    }
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Empties both pools; the catalogue starts again, with its second formation first.
void Enemies_Init() {
    StartKindRound(kFighter, enemies, enemyBullets, fighterRound);
    formationType = 0;
}

// Spawning, the fighters' flight and fire, then their shots.
void Enemies_Update(float dt, Player *player) {
    const auto fly = [](Enemy &fighter, float step) {
        fighter.x += fighter.vx * step;
        fighter.y += fighter.vy * step;
        fighter.phase += kFighterFlapRate * step;
    };
    const auto fire = [](const Enemy &fighter, Player *target) {
        FireEnemyBullet(enemyBullets, fighter.x, fighter.y, *target, kFighter.shotSpeed);
    };
    UpdateKind(kFighter, kFighter.gateOpen(), fighterRound, enemies, enemyBullets, dt, player,
               SpawnNextFormation, fly, fire, FlyStraight{});
}

// The player's bullets, then the rockets, against the fighters.
void Enemies_CheckCollisions(Bullet *bullets) {
    KindCollisions(enemies, bullets, kFighter, fighterRound.score);
}

// Fighters ramming the ship.
void Enemies_CheckPlayerCollision(Player *player) {
    ContactPass(enemies, player, kFighter);
}

// The shots first, then the fighters pointing down at the ship.
void Enemies_Draw() {
    DrawEnemyBullets(enemyBullets, kFighterShotLook);
    for (const Enemy &fighter : enemies) {
        if (!fighter.active) continue;
        const float x = fighter.x;
        const float y = fighter.y;
        const float flap = 3.0f * std::sin(fighter.phase);
        DrawTriangle({x, y - 12.0f}, {x - 23.0f, y + 14.0f + flap}, {x - 7.0f, y + 12.0f}, kFighterWingColor);
        DrawTriangle({x, y - 12.0f}, {x + 7.0f, y + 12.0f}, {x + 23.0f, y + 14.0f + flap}, kFighterWingColor);
        DrawTriangle({x, y + 18.0f}, {x + 10.0f, y - 12.0f}, {x - 10.0f, y - 12.0f}, kFighterBodyColor);
        DrawCircleAt(x, y - 3.0f, 5.0f, kFighterLightColor);
        DrawCircleAt(x - 13.0f, y + 13.0f, 4.0f, kFighterLightColor);
        DrawCircleAt(x + 13.0f, y + 13.0f, 4.0f, kFighterLightColor);
        // NOTE: always half green, whatever the exact hit points; gone at the last one.
        if (fighter.hp > 1) DrawStrengthBar(x - 10.0f, y - 28.0f, 20, 3, 0.5f);
    }
}

int Enemies_GetScore() { return fighterRound.score; }

void Enemies_ResetScore() { fighterRound.score = 0; }

// Offered for completeness: the update spawns formations by itself.
void Enemies_SpawnFormation() {
    if (kFighter.gateOpen()) SpawnNextFormation();
}
