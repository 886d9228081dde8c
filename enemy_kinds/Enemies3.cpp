// The heavy cruiser: one armoured cruiser at a time sinks slowly through the
// screen with a gentle sway and fires spinning energy orbs at the ship. Every
// bullet hit rings; it takes many to bring it down, and it always leaves a coin.
#include "enemy_kinds/Enemies3.h"

#include <array>
#include <cmath>

#include "enemy_kinds/EnemyRules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
namespace {

constexpr const EnemyKind &kCruiser = kEnemyKinds[kCruiserRow];

constexpr int kCruiserMinX = 100;            // px, the centre line drawn between these
constexpr int kCruiserMaxX = 700;
constexpr float kCruiserStartY = -60.0f;  // px
constexpr float kCruiserSpeed = 65.0f;    // px/s, downwards
constexpr float kCruiserSwayAmp = 28.0f;     // px
constexpr float kCruiserSwayFreq = 0.75f;    // rad/s
constexpr float kCruiserPulseRate = 5.0f;    // rad/s of `animPhase`

constexpr float kOrbLaunchDrop = 12.0f;  // px below the centre where an orb starts
constexpr float kOrbSpinRate = 12.0f;    // rad/s

constexpr Color kOrbHaloColor = {253, 255, 197, 255};
constexpr Color kOrbShellColor = BLUE;
constexpr Color kOrbInnerColor = SKYBLUE;
constexpr Color kOrbCoreColor = WHITE;
constexpr Color kOrbLongSpoke = WHITE;
constexpr Color kOrbShortSpoke = {121, 121, 121, 255};
constexpr Color kCruiserArmourColor = {91, 91, 91, 255};
constexpr Color kCruiserHullColor = {185, 46, 46, 255};
constexpr Color kCruiserDeckColor = {114, 31, 43, 255};
constexpr Color kCruiserBridgeColor = {146, 146, 146, 255};
constexpr Color kCruiserWindowColor = {238, 238, 238, 255};
constexpr Color kCruiserSideLights = ORANGE;
constexpr Color kCruiserLowerLights = RED;

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

struct Enemy3 {
    float x;
    float y;
    float baseX;  // px, centre line of the sway
    float vy;     // px/s
    float time;   // s since spawn
    float wobblePhase;  // rad
    int hp;
    bool active;
    bool canShoot;
    float animPhase;  // rad, makes the hull pulse
    float fireTimer;  // s
};

struct Enemy3Bullet {
    float x;
    float y;
    float vx;    // px/s
    float vy;    // px/s
    float spin;  // rad
    bool active;
};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
std::array<Enemy3, kCruiser.poolSize> enemies3{};
std::array<Enemy3Bullet, kCruiser.shotPoolSize> enemy3Bullets{};
KindRound cruiserRound{};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// A new cruiser above the window at a random x; the draws come in field order.
void SpawnCruiser() {
    const int slot = FirstFreeSlot(enemies3);
    if (slot < 0) return;
    Enemy3 &cruiser = enemies3[slot];
    cruiser.baseX = static_cast<float>(GetRandomValue(kCruiserMinX, kCruiserMaxX));
    cruiser.x = cruiser.baseX;
    cruiser.y = kCruiserStartY;
    cruiser.vy = kCruiserSpeed;
    cruiser.time = 0.0f;
    cruiser.wobblePhase = RandomAngle();
    cruiser.hp = NewEnemyHp(kCruiser);
    cruiser.canShoot = true;
    cruiser.fireTimer = NextFireDelay(kCruiser);
    cruiser.active = true;
    cruiser.animPhase = RandomPhase();
}

// One orb aimed from the cruiser's centre, launched below it, from its gun.
void FireOrbAt(const Enemy3 &cruiser, const Player &player) {
    const AimedShot shot = AimAtShip(enemy3Bullets, cruiser.x, cruiser.y, player);
    if (shot.slot < 0) return;
    enemy3Bullets[shot.slot] = {cruiser.x, cruiser.y + kOrbLaunchDrop, shot.dirX * kCruiser.shotSpeed,
                                shot.dirY * kCruiser.shotSpeed,
                                RandomPhase(), true};
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Empties both pools and starts the cruiser's round.
void Enemies3_Init() {
    StartKindRound(kCruiser, enemies3, enemy3Bullets, cruiserRound);
}

// The spawn check, the cruiser's descent, sway and fire, then the orbs.
void Enemies3_Update(float dt, Player *player) {
    const auto fly = [](Enemy3 &cruiser, float step) {
        cruiser.time += step;
        cruiser.y += cruiser.vy * step;
        cruiser.x = cruiser.baseX + kCruiserSwayAmp * std::sin(kCruiserSwayFreq * cruiser.time + cruiser.wobblePhase);
        cruiser.animPhase += kCruiserPulseRate * step;
    };
    const auto fire = [](const Enemy3 &cruiser, Player *target) { FireOrbAt(cruiser, *target); };
    const auto spinningOrb = [](Enemy3Bullet &orb, float step) {
        orb.spin += kOrbSpinRate * step;
        return FlyStraight{}(orb, step);
    };
    UpdateKind(kCruiser, kCruiser.gateOpen(), cruiserRound, enemies3, enemy3Bullets, dt, player,
               SpawnCruiser, fly, fire, spinningOrb);
}

// The player's bullets (each one rings), then the rockets (silent), against the cruiser.
void Enemies3_CheckCollisions(Bullet *bullets) {
    KindCollisions(enemies3, bullets, kCruiser, cruiserRound.score);
}

// The cruiser ramming the ship.
void Enemies3_CheckPlayerCollision(Player *player) {
    ContactPass(enemies3, player, kCruiser);
}

// The orbs first, then the cruiser with its strength bar.
void Enemies3_Draw() {
    for (const Enemy3Bullet &orb : enemy3Bullets) {
        if (!orb.active) continue;
        const float x = orb.x;
        const float y = orb.y;
        DrawCircleAt(x, y, 16.0f + 2.0f * std::sin(orb.spin), kOrbHaloColor);
        DrawCircleAt(x, y, 12.0f, kOrbShellColor);
        DrawCircleAt(x, y, 9.0f, kOrbInnerColor);
        DrawCircleAt(x, y, 3.0f, kOrbCoreColor);
        DrawLine(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + 15.0f * std::cos(orb.spin)),
                 static_cast<int>(y + 15.0f * std::sin(orb.spin)), kOrbLongSpoke);
        DrawLine(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + 13.0f * std::cos(orb.spin + 2.1f)),
                 static_cast<int>(y + 13.0f * std::sin(orb.spin + 2.1f)), kOrbShortSpoke);
    }
    for (const Enemy3 &cruiser : enemies3) {
        if (!cruiser.active) continue;
        const float x = cruiser.x;
        const float y = cruiser.y;
        const float pulse = 2.0f * std::sin(cruiser.animPhase);
        const int cx = static_cast<int>(x);
        DrawEllipse(cx, static_cast<int>(y), 52.0f, 34.0f + pulse, kCruiserArmourColor);
        DrawEllipse(cx, static_cast<int>(y), 46.0f, 29.0f + pulse, kCruiserHullColor);
        DrawEllipse(cx, static_cast<int>(y + 5.0f), 33.12f, 15.08f, kCruiserDeckColor);
        DrawEllipse(cx, static_cast<int>(y - 5.0f), 15.0f, 9.0f, kCruiserBridgeColor);
        DrawEllipse(cx, static_cast<int>(y - 6.0f), 8.0f, 4.0f, kCruiserWindowColor);
        DrawCircleAt(x - 33.12f, y, 5.0f, kCruiserSideLights);
        DrawCircleAt(x + 33.12f, y, 5.0f, kCruiserSideLights);
        DrawCircleAt(x - 18.0f, y + 19.0f, 5.0f, kCruiserLowerLights);
        DrawCircleAt(x + 18.0f, y + 19.0f, 5.0f, kCruiserLowerLights);
        DrawStrengthBar(x - 25.0f, y - 47.0f, 50, 5, static_cast<float>(cruiser.hp) / static_cast<float>(kCruiser.hp));
    }
}

int Enemies3_GetScore() { return cruiserRound.score; }

void Enemies3_ResetScore() { cruiserRound.score = 0; }
