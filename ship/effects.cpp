// Explosion effects: a growing, fading fireball with a ring for the ship and
// the first three enemy kinds, and the gunship's burst of spinning purple
// crosses, drawn on top of everything in the playing field.
#include "ship/effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "raylib.h"
#include "common/circles.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr int kExplosionPoolSize = 64;
constexpr int kParticlePoolSize = 256;
constexpr float kExplosionDuration = 0.35f;  // s
constexpr float kStartRadius = 8.0f;         // px
constexpr float kRadiusGrowth = 42.0f;       // px over the whole lifetime
constexpr float kCoreScale = 0.45f;          // bright core, times the radius
constexpr float kRingScale = 1.35f;          // outline ring, times the radius
constexpr float kParticleDamping = 0.985f;   // velocity kept per frame (30 FPS)
constexpr float kArmScale = 3.0f;            // half-arm of a cross, times its size
constexpr float kParticleCoreScale = 0.8f;   // white core radius, times its size
constexpr float kFlickerMid = 0.55f;         // brightness the flicker swings about
constexpr float kFlickerSwing = 0.45f;

constexpr Color kFireball = {255, 80, 0, 255};
constexpr Color kFireCore = {255, 220, 40, 255};
constexpr Color kParticleCross = {180, 80, 255, 255};
constexpr Color kParticleCore = {255, 255, 255, 255};

// Random ranges of a burst particle; the values /100 are radians, seconds or
// radians per second.
constexpr int kDirectionMax = 628;            // /100 rad
constexpr int kSpeedMin = 70, kSpeedMax = 300;  // px/s
constexpr int kLifeMin = 55, kLifeMax = 120;  // /100 s
constexpr int kSizeMin = 1, kSizeMax = 4;     // px
constexpr int kSpinMax = 500;                 // /100 rad/s, either way
constexpr int kFlickerSpeedMin = 80, kFlickerSpeedMax = 220;  // /100 rad/s

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------
namespace {

struct Explosion {
    bool active;
    float x;
    float y;
    float elapsed;   // s since the start
    float duration;  // s
    float radius;    // px
};

struct ExplosionParticle {
    bool active;
    float x, y;
    float vx, vy;    // px/s
    float life;      // s left
    float maxLife;   // s at the start
    float size;      // line thickness, px
    float angle;     // rad
    float spin;      // rad/s
    float flickerPhase;  // rad
    float flickerSpeed;  // rad/s
};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
std::array<Explosion, kExplosionPoolSize> explosions{};
std::array<ExplosionParticle, kParticlePoolSize> enemy4ExplosionParticles{};

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// A random value in [min, max] divided by 100.
float RandomHundredths(int min, int max) { return static_cast<float>(GetRandomValue(min, max)) / 100.0f; }

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

void Effects_Init() {
    explosions.fill(Explosion{});
    enemy4ExplosionParticles.fill(ExplosionParticle{});
}

void Effects_SpawnExplosion(float x, float y) {
    const int slot = FirstFreeSlot(explosions);
    if (slot < 0) return;
    explosions[slot] = Explosion{true, x, y, 0.0f, kExplosionDuration, kStartRadius};
}

// NOTE: the burst takes every free particle, so a second burst while the first
// still flies only gets the slots freed since. The random values are drawn in
// a fixed order per particle.
void Effects_SpawnEnemy4Explosion(float x, float y) {
    for (ExplosionParticle &p : enemy4ExplosionParticles) {
        if (p.active) continue;
        const float direction = RandomHundredths(0, kDirectionMax);
        const float speed = static_cast<float>(GetRandomValue(kSpeedMin, kSpeedMax));
        p.x = x;
        p.y = y;
        p.vx = std::cos(direction) * speed;
        p.vy = std::sin(direction) * speed;
        p.life = p.maxLife = RandomHundredths(kLifeMin, kLifeMax);
        p.size = static_cast<float>(GetRandomValue(kSizeMin, kSizeMax));
        p.angle = RandomHundredths(0, kDirectionMax);
        p.spin = RandomHundredths(-kSpinMax, kSpinMax);
        p.flickerPhase = RandomHundredths(0, kDirectionMax);
        p.flickerSpeed = RandomHundredths(kFlickerSpeedMin, kFlickerSpeedMax);
        p.active = true;
    }
}

void Effects_Update(float dt) {
    for (Explosion &e : explosions) {
        if (!e.active) continue;
        e.elapsed += dt;
        if (e.elapsed >= e.duration)
            e.active = false;
        else
            e.radius = (e.elapsed / e.duration) * kRadiusGrowth + kStartRadius;
    }
    for (ExplosionParticle &p : enemy4ExplosionParticles) {
        if (!p.active) continue;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        // NOTE: damped once per frame, whatever the frame time.
        p.vx *= kParticleDamping;
        p.vy *= kParticleDamping;
        p.life -= dt;
        p.angle += p.spin * dt;
        p.flickerPhase += p.flickerSpeed * dt;
        if (p.life <= 0.0f) p.active = false;
    }
}

void Effects_Draw() {
    for (const Explosion &e : explosions) {
        if (!e.active) continue;
        const int alpha = std::max(0, static_cast<int>((1.0f - e.elapsed / e.duration) * 255.0f));
        const Vector2 centre{e.x, e.y};
        DrawCircleFitted(centre, e.radius, WithAlpha(kFireball, alpha));
        DrawCircleFitted(centre, e.radius * kCoreScale, WithAlpha(kFireCore, alpha));
        DrawCircleLines(static_cast<int>(e.x), static_cast<int>(e.y), e.radius * kRingScale,
                        WithAlpha(kFireball, alpha));
    }
    for (const ExplosionParticle &p : enemy4ExplosionParticles) {
        if (!p.active) continue;
        const float f = p.life / p.maxLife;
        const float base = f < 0.0f ? 0.0f : std::min(f, 1.0f) * 255.0f;
        const float flicker = std::sin(p.flickerPhase) * kFlickerSwing + kFlickerMid;
        const int alpha = std::clamp(static_cast<int>(flicker * base), 0, 255);
        const float arm = kArmScale * p.size;
        const float ca = std::cos(p.angle);
        const float sa = std::sin(p.angle);
        const Color cross = WithAlpha(kParticleCross, alpha);
        DrawLineEx({p.x - arm * ca, p.y - arm * sa}, {p.x + arm * ca, p.y + arm * sa}, p.size, cross);
        DrawLineEx({p.x + arm * sa, p.y - arm * ca}, {p.x - arm * sa, p.y + arm * ca}, p.size, cross);
        DrawCircleFitted({p.x, p.y}, p.size * kParticleCoreScale, WithAlpha(kParticleCore, alpha));
    }
}

void Effects_Unload() { Effects_Init(); }
