// The spinning gunship: one at a time enters from above or an upper corner and
// crosses the screen on a straight, gently rocking course while its triangular
// hull turns, firing volleys of three aimed bolts. Its flight drone sounds while
// it lives; it stands frozen while its gate is closed.
#include "enemy_kinds/Enemies4.h"

#include <array>
#include <cmath>

#include "enemy_kinds/EnemyRules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
namespace {

constexpr const EnemyKind &kGunship = kEnemyKinds[kGunshipRow];

constexpr float kGunshipSpeed = 69.0f;       // px/s along its course
constexpr int kTurnRateMin = 60;   // hundredths of rad/s, drawn between these
constexpr int kTurnRateMax = 120;
constexpr float kSwaySpeed = 8.0f;     // px/s, greatest rocking across the course
constexpr float kSwayFreq = 1.7f;      // rad/s
constexpr float kGunshipPulseRate = 5.0f;       // rad/s of `animPhase`

constexpr float kBoltLife = 2.8f;     // s
constexpr float kBoltSpinRate = 18.0f;  // rad/s

constexpr Color kBoltGlowColor = {200, 0, 255, 255};
constexpr Color kBoltBodyColor = SKYBLUE;
constexpr Color kBoltCoreColor = WHITE;
constexpr Color kHullEdgeColor = DARKPURPLE;
constexpr Color kHullTrimColor = PURPLE;
constexpr Color kHullFillColor = {34, 10, 48, 255};
constexpr Color kPodRingColor = DARKPURPLE;
constexpr Color kPodLightColor = ORANGE;
constexpr Color kNoseLightColor = RED;
constexpr Color kCoreGlowColor = SKYBLUE;
constexpr Color kCoreColor = WHITE;

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------

struct Enemy4 {
    float x;
    float y;
    float dirX;  // course, normalised when used
    float dirY;
    float speed;     // px/s
    float angle;     // rad, 0 points the nose up the screen
    float turnRate;  // rad/s
    float time;      // s since spawn
    float swayPhase;  // rad
    int hp;
    bool active;
    bool canShoot;
    float fireTimer;  // s
    float animPhase;  // rad, pulses the core
};

struct Enemy4Bullet {
    float x;
    float y;
    float dirX;  // unit direction
    float dirY;
    float speed;  // px/s
    float life;   // s left
    float spin;   // rad, flickers the spark
    bool active;
};

// A point of the hull in its own axes: along its right and along its nose.
struct HullOffset {
    float right;  // px
    float nose;   // px
};

// The corners of the hull's triangle.
constexpr HullOffset kNoseTip = {0.0f, 62.0f};
constexpr HullOffset kRearLeft = {-58.0f, -45.0f};
constexpr HullOffset kRearRight = {58.0f, -45.0f};
// The corners of the trim inside it.
constexpr HullOffset kInnerNose = {0.0f, 55.0f};
constexpr HullOffset kInnerRight = {51.0f, -39.0f};
constexpr HullOffset kInnerLeft = {-51.0f, -39.0f};
// The centres of the two pods.
constexpr HullOffset kPodLeft = {-42.0f, -10.0f};
constexpr HullOffset kPodRight = {42.0f, -10.0f};
// The side guns, from which the outer bolts of a volley leave.
constexpr HullOffset kMuzzleLeft = {-45.0f, -10.0f};
constexpr HullOffset kMuzzleRight = {45.0f, -10.0f};

// Which start coordinate of an entry is drawn at random.
enum class EntryAxis { X, Y };

// One way in: the random start coordinate's range, the other one fixed, and the course.
struct GunshipEntry {
    EntryAxis randomAxis;
    int randomMin;
    int randomMax;
    float fixedCoord;
    float dirX;
    float dirY;
};

// The ways in, one drawn at random for each gunship.
constexpr std::array<GunshipEntry, 3> kGunshipEntries = {{
    {EntryAxis::X, 80, 720, -80.0f, 0.0f, 1.0f},     // from above
    {EntryAxis::Y, -80, 20, -80.0f, 0.48f, 0.88f},   // from the upper left
    {EntryAxis::Y, -80, 20, 880.0f, -0.48f, 0.88f},  // from the upper right
}};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
std::array<Enemy4, kGunship.poolSize> enemies4{};
std::array<Enemy4Bullet, kGunship.shotPoolSize> enemy4Bullets{};
KindRound gunshipRound{};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// A point of the gunship's hull on the screen, with right r = (cos a, sin a)
// and nose f = (sin a, -cos a).
Vector2 HullPoint(const Enemy4 &gunship, HullOffset offset) {
    const float c = std::cos(gunship.angle);
    const float s = std::sin(gunship.angle);
    return {gunship.x + offset.right * c + offset.nose * s, gunship.y + offset.right * s - offset.nose * c};
}

// A gunship enters by one of the ways in; the draws come in field order.
void SpawnGunship() {
    const int slot = FirstFreeSlot(enemies4);
    if (slot < 0) return;
    Enemy4 &gunship = enemies4[slot];
    const GunshipEntry &entry = kGunshipEntries[GetRandomValue(0, static_cast<int>(kGunshipEntries.size()) - 1)];
    const float drawn = static_cast<float>(GetRandomValue(entry.randomMin, entry.randomMax));
    gunship.x = entry.randomAxis == EntryAxis::X ? drawn : entry.fixedCoord;
    gunship.y = entry.randomAxis == EntryAxis::Y ? drawn : entry.fixedCoord;
    gunship.dirX = entry.dirX;
    gunship.dirY = entry.dirY;
    gunship.speed = kGunshipSpeed;
    gunship.angle = RandomAngle();
    gunship.turnRate = static_cast<float>(GetRandomValue(kTurnRateMin, kTurnRateMax)) / 100.0f;
    if (GetRandomValue(0, 1) == 0) gunship.turnRate = -gunship.turnRate;
    gunship.time = 0.0f;
    gunship.swayPhase = RandomAngle();
    gunship.hp = NewEnemyHp(kGunship);
    gunship.canShoot = true;
    gunship.fireTimer = NextFireDelay(kGunship);
    gunship.animPhase = RandomAngle();
    gunship.active = true;
}

// One bolt from (x, y) aimed at the intact ship, if a slot is free.
void Enemies4_SpawnBullet(Player *player, float x, float y) {
    if (player->destroyed) return;
    const AimedShot shot = AimAtShip(enemy4Bullets, x, y, *player);
    if (shot.slot < 0) return;
    enemy4Bullets[shot.slot] = {x, y, shot.dirX, shot.dirY, kGunship.shotSpeed, kBoltLife, RandomAngle(), true};
}

// A volley of three: from the left muzzle, the core and the right muzzle.
void FireVolley(const Enemy4 &gunship, Player *player) {
    const Vector2 left = HullPoint(gunship, kMuzzleLeft);
    const Vector2 right = HullPoint(gunship, kMuzzleRight);
    Enemies4_SpawnBullet(player, left.x, left.y);
    Enemies4_SpawnBullet(player, gunship.x, gunship.y);
    Enemies4_SpawnBullet(player, right.x, right.y);
}

// Along the normalised course at full speed, rocking across it.
void GunshipFly(Enemy4 &gunship, float dt) {
    gunship.time += dt;
    gunship.angle += gunship.turnRate * dt;
    const float sway = kSwaySpeed * std::sin(kSwayFreq * gunship.time + gunship.swayPhase);
    float nx = 0.0f;
    float ny = 1.0f;
    const float length = std::sqrt(gunship.dirX * gunship.dirX + gunship.dirY * gunship.dirY);
    if (length <= kMinAimLength) {
        // NOTE: a course without direction falls back to straight down.
        gunship.dirX = 0.0f;
        gunship.dirY = 1.0f;
    } else {
        nx = gunship.dirX / length;
        ny = gunship.dirY / length;
    }
    gunship.x += (gunship.speed * nx - sway * ny) * dt;
    gunship.y += (gunship.speed * ny + sway * nx) * dt;
    gunship.animPhase += kGunshipPulseRate * dt;
}

// A bolt: two glowing lines along its course and a spark flickering across it.
void DrawBolt(const Enemy4Bullet &bolt) {
    const float a = std::atan2(bolt.dirY, bolt.dirX);
    const Vector2 u = {std::cos(a), std::sin(a)};
    const Vector2 v = {-std::sin(a), std::cos(a)};
    const Vector2 o = {bolt.x, bolt.y};
    const Vector2 tail = {o.x - 22.0f * u.x, o.y - 22.0f * u.y};
    const Vector2 front = {o.x + 22.0f * u.x, o.y + 22.0f * u.y};
    const float flicker = 9.0f * std::sin(bolt.spin);
    DrawLineEx(tail, front, 5.0f, kBoltGlowColor);
    DrawLineEx(tail, front, 3.0f, kBoltBodyColor);
    DrawLineEx({tail.x + 4.0f * v.x, tail.y + 4.0f * v.y}, {front.x - 4.0f * v.x, front.y - 4.0f * v.y}, 1.5f,
               kBoltCoreColor);
    DrawLineEx(o, {o.x + 14.0f * u.x + flicker * v.x, o.y + 14.0f * u.y + flicker * v.y}, 2.0f, kBoltCoreColor);
}

// The turning hull with its pods, nose light and core, and a level bar above.
void DrawGunship(const Enemy4 &gunship) {
    const Vector2 noseTip = HullPoint(gunship, kNoseTip);
    const Vector2 rearLeft = HullPoint(gunship, kRearLeft);
    const Vector2 rearRight = HullPoint(gunship, kRearRight);
    const Vector2 podLeft = HullPoint(gunship, kPodLeft);
    const Vector2 podRight = HullPoint(gunship, kPodRight);
    DrawTriangleLines(noseTip, rearRight, rearLeft, kHullEdgeColor);
    DrawTriangleLines(HullPoint(gunship, kInnerNose), HullPoint(gunship, kInnerRight), HullPoint(gunship, kInnerLeft),
                      kHullTrimColor);
    DrawTriangle(noseTip, rearLeft, rearRight, kHullFillColor);
    DrawTriangleLines(noseTip, rearRight, rearLeft, kHullTrimColor);
    DrawCircleAt(podLeft.x, podLeft.y, 8.0f, kPodRingColor);
    DrawCircleAt(podLeft.x, podLeft.y, 5.0f, kPodLightColor);
    DrawCircleAt(podRight.x, podRight.y, 8.0f, kPodRingColor);
    DrawCircleAt(podRight.x, podRight.y, 5.0f, kPodLightColor);
    DrawCircleAt(noseTip.x, noseTip.y, 7.0f, kNoseLightColor);
    DrawCircleAt(gunship.x, gunship.y, 8.0f + 2.0f * std::sin(gunship.animPhase), kCoreGlowColor);
    DrawCircleAt(gunship.x, gunship.y, 3.0f, kCoreColor);
    DrawStrengthBar(gunship.x - 32.0f, gunship.y - 78.0f, 64, 5,
                    static_cast<float>(gunship.hp) / static_cast<float>(kGunship.hp));
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

// Empties both pools and starts the gunship's round.
void Enemies4_Init() {
    StartKindRound(kGunship, enemies4, enemy4Bullets, gunshipRound);
}

// The drone, the bolts, and, only while the gate is open, spawning and flight.
void Enemies4_Update(float dt, Player *player, bool gateOpen) {
    const auto boltWithLife = [](Enemy4Bullet &bolt, float step) {
        bolt.x += bolt.dirX * bolt.speed * step;
        bolt.y += bolt.dirY * bolt.speed * step;
        bolt.life -= step;
        bolt.spin += kBoltSpinRate * step;
        return bolt.life <= 0.0f;
    };
    UpdateKind(kGunship, gateOpen, gunshipRound, enemies4, enemy4Bullets, dt, player,
               SpawnGunship, GunshipFly, FireVolley, boltWithLife);
}

// The player's bullets, then the rockets; every hit rings.
void Enemies4_CheckCollisions(Bullet *bullets) {
    KindCollisions(enemies4, bullets, kGunship, gunshipRound.score);
}

// The gunship ramming the ship.
void Enemies4_CheckPlayerCollision(Player *player) {
    ContactPass(enemies4, player, kGunship);
}

// The bolts first, then the gunships.
void Enemies4_Draw() {
    for (const Enemy4Bullet &bolt : enemy4Bullets) {
        if (bolt.active) DrawBolt(bolt);
    }
    for (const Enemy4 &gunship : enemies4) {
        if (gunship.active) DrawGunship(gunship);
    }
}

int Enemies4_GetScore() { return gunshipRound.score; }

void Enemies4_ResetScore() { gunshipRound.score = 0; }
