// The ship's guns: volleys, the shared pool of player bullets and their drawing.
#pragma once

// One player shot.
struct Bullet {
    float x;
    float y;
    float speed;  // px/s
    float vx;     // px/s
    float vy;     // px/s, negative is upwards
    bool active;
};

// Most player shots in flight at once; a volley fires only when all its shots fit.
constexpr int kBulletPoolSize = 100;

// Frees all bullets and clears the volley cooldown.
void Weapons_Init(Bullet *bullets);
// Fires a volley if asked and allowed, then moves the shots.
void Weapons_Update(Bullet *bullets, float dt, float playerX, float playerY, bool playerDestroyed);
// Draws the active shots.
void Weapons_Draw(const Bullet *bullets);
