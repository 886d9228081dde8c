// Sweeping saucers: waves of saucers spread across the width dive at their
// own speeds while sweeping sideways along one of several paths. Every saucer
// fires fast aimed shots; a destroyed one may drop a coin and a weapon power-up.
#include "enemy_kinds/Enemies2.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "enemy_kinds/EnemyRules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
namespace {

constexpr const EnemyKind &kSaucer = kEnemyKinds[kSaucerRow];

constexpr int kWaveMinSize = 4;
constexpr int kWaveMaxSize = 9;
constexpr float kWaveLeftX = 90.0f;   // px, centre line of the first saucer
constexpr float kWaveWidth = 620.0f;  // px, to the centre line of the last
constexpr float kWaveStartY = -45.0f;  // px
constexpr float kWavePhaseStep = 2.0f;  // sweep phase across a whole wave

constexpr float kSaucerMinSpeed = 112.0f;   // px/s
constexpr float kSaucerSpeedSpan = 248.0f;  // px/s, in hundredths
constexpr float kWobbleMinAmp = 8.0f;       // px
constexpr float kWobbleAmpSpan = 22.0f;     // px
constexpr float kWobbleMinFreq = 1.5f;      // rad/s
constexpr float kWobbleFreqSpan = 2.0f;     // rad/s
constexpr float kWobblePhaseSpan = 6.2831855f;  // rad
constexpr float kSaucerPulseRate = 7.0f;  // rad/s of `animPhase`
constexpr float kSaucerMinX = 25.0f;      // px, limits of the centre
constexpr float kSaucerMaxX = 775.0f;

constexpr ShotLook kSaucerShotLook = {8.5f, 5.5f, 2.0f, DARKBLUE, {0, 102, 191, 255}, WHITE};
constexpr Color kSaucerRimColor = {45, 29, 100, 255};
constexpr Color kSaucerHullColor = {98, 98, 98, 255};
constexpr Color kSaucerBellyColor = {72, 40, 45, 255};
constexpr Color kSaucerDomeColor = {198, 198, 198, 255};
constexpr Color kSaucerGlintColor = WHITE;
constexpr Color kSaucerSideLights = ORANGE;
constexpr Color kSaucerLowerLights = RED;

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

struct Enemy2 {
    float x;
    float y;
    float baseX;  // px, centre line of the path
    float speed;  // px/s, downwards
    float time;   // s since spawn
    float phaseOffset;
    float wobbleAmp;    // px
    float wobbleFreq;   // rad/s
    float wobblePhase;  // rad
    int path;
    int side;  // +1 or -1, the drift of path 1
    int hp;
    bool active;
    bool canShoot;
    float animPhase;  // rad, makes the hull breathe
    float fireTimer;  // s
};

// Triangle wave of period 2: rises from -1 to +1, then falls back.
float TriangleWave(float h) {
    float l = std::fmod(h, 2.0f);
    if (l < 0.0f) l += 2.0f;
    return l < 1.0f ? 2.0f * l - 1.0f : 3.0f - 2.0f * l;
}

// The sideways offset from `baseX` of each path shape, by `path`, from the
// saucer's time and its height after this frame's descent.
constexpr std::array<float (*)(const Enemy2 &), 5> kPathOffsets = {{
    // Straight dive, wobble only.
    [](const Enemy2 &) { return 0.0f; },
    // Drifts towards one side, the whole drift once it reaches the bottom edge.
    [](const Enemy2 &s) { return static_cast<float>(s.side) * 230.0f * std::min(1.0f, (s.y + 60.0f) / 660.0f); },
    // Sine sweep.
    [](const Enemy2 &s) { return 165.0f * std::sin(1.25f * s.time + s.phaseOffset); },
    // Zig-zag sweep.
    [](const Enemy2 &s) { return 165.0f * TriangleWave(0.72f * s.time + s.phaseOffset); },
    // Wide, slow sine sweep.
    [](const Enemy2 &s) { return 220.0f * std::sin(0.62f * s.time + s.phaseOffset); },
}};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
std::array<Enemy2, kSaucer.poolSize> enemies2{};
std::array<EnemyBullet, kSaucer.shotPoolSize> enemy2Bullets{};
int formationType2 = 0;
KindRound saucerRound{};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// A wave on the next path, spread evenly across the width; saucers that find
// no free slot are dropped.
void SpawnNextWave() {
    formationType2 += 1;
    if (formationType2 >= static_cast<int>(kPathOffsets.size())) formationType2 = 0;
    const int n = GetRandomValue(kWaveMinSize, kWaveMaxSize);
    const int side = GetRandomValue(0, 1) == 0 ? -1 : 1;
    for (int i = 0; i < n; i++) {
        const int slot = FirstFreeSlot(enemies2);
        if (slot < 0) continue;
        Enemy2 &saucer = enemies2[slot];
        // NOTE: the random draws come in the order the fields are written.
        saucer.baseX = kWaveLeftX + kWaveWidth * static_cast<float>(i) / static_cast<float>(n - 1);
        saucer.x = saucer.baseX;
        saucer.y = kWaveStartY;
        saucer.speed = RandomSpan(kSaucerMinSpeed, kSaucerSpeedSpan);
        saucer.path = formationType2;
        saucer.side = side;
        saucer.time = 0.0f;
        saucer.phaseOffset = kWavePhaseStep * static_cast<float>(i) / static_cast<float>(n);
        saucer.wobbleAmp = RandomSpan(kWobbleMinAmp, kWobbleAmpSpan);
        saucer.wobbleFreq = RandomSpan(kWobbleMinFreq, kWobbleFreqSpan);
        saucer.wobblePhase = RandomSpan(0.0f, kWobblePhaseSpan);
        saucer.hp = NewEnemyHp(kSaucer);
        saucer.animPhase = RandomPhase();
        saucer.canShoot = true;
        saucer.active = true;
        saucer.fireTimer = NextFireDelay(kSaucer);
    }
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Empties both pools; the first wave takes the second path.
void Enemies2_Init() {
    StartKindRound(kSaucer, enemies2, enemy2Bullets, saucerRound);
    formationType2 = 0;
}

// Spawning, the saucers' sweep and fire, then their shots.
void Enemies2_Update(float dt, Player *player) {
    const auto fly = [](Enemy2 &saucer, float step) {
        saucer.y += saucer.speed * step;
        saucer.time += step;
        const float offset = kPathOffsets[saucer.path](saucer);
        const float wobble = saucer.wobbleAmp * std::sin(saucer.wobbleFreq * saucer.time + saucer.wobblePhase);
        saucer.x = std::clamp(saucer.baseX + offset + wobble, kSaucerMinX, kSaucerMaxX);
        saucer.animPhase += kSaucerPulseRate * step;
    };
    const auto fire = [](const Enemy2 &saucer, Player *target) {
        FireEnemyBullet(enemy2Bullets, saucer.x, saucer.y, *target, kSaucer.shotSpeed);
    };
    UpdateKind(kSaucer, kSaucer.gateOpen(), saucerRound, enemies2, enemy2Bullets, dt, player,
               SpawnNextWave, fly, fire, FlyStraight{});
}

// The player's bullets, then the rockets, against the saucers.
void Enemies2_CheckCollisions(Bullet *bullets) {
    KindCollisions(enemies2, bullets, kSaucer, saucerRound.score);
}

// Saucers ramming the ship.
void Enemies2_CheckPlayerCollision(Player *player) {
    ContactPass(enemies2, player, kSaucer);
}

// The shots first, then the saucers with their breathing outer rims.
void Enemies2_Draw() {
    DrawEnemyBullets(enemy2Bullets, kSaucerShotLook);
    for (const Enemy2 &saucer : enemies2) {
        if (!saucer.active) continue;
        const float x = saucer.x;
        const float y = saucer.y;
        const float breath = 2.0f * std::sin(saucer.animPhase);
        const int cx = static_cast<int>(x);
        DrawEllipse(cx, static_cast<int>(y), 28.0f, 17.0f + breath, kSaucerRimColor);
        DrawEllipse(cx, static_cast<int>(y), 24.0f, 14.0f + breath, kSaucerHullColor);
        DrawEllipse(cx, static_cast<int>(y + 3.0f), 19.0f, 8.0f, kSaucerBellyColor);
        DrawEllipse(cx, static_cast<int>(y - 3.0f), 9.0f, 6.0f, kSaucerDomeColor);
        DrawEllipse(cx, static_cast<int>(y - 4.0f), 5.0f, 3.0f, kSaucerGlintColor);
        DrawCircleAt(x - 17.0f, y, 3.0f, kSaucerSideLights);
        DrawCircleAt(x + 17.0f, y, 3.0f, kSaucerSideLights);
        DrawCircleAt(x - 9.0f, y + 10.0f, 3.0f, kSaucerLowerLights);
        DrawCircleAt(x + 9.0f, y + 10.0f, 3.0f, kSaucerLowerLights);
        // NOTE: always half green, whatever the exact hit points; gone at the last one.
        if (saucer.hp > 1) DrawStrengthBar(x - 12.0f, y - 27.0f, 24, 3, 0.5f);
    }
}

int Enemies2_GetScore() { return saucerRound.score; }

void Enemies2_ResetScore() { saucerRound.score = 0; }

// Offered for completeness: the update spawns waves by itself.
void Enemies2_SpawnFormation() {
    if (kSaucer.gateOpen()) SpawnNextWave();
}
