// The rules every enemy kind follows, checked once with a row per kind: the
// radius within which the player's bullets hit, the ram and its damage, and
// where the kind's shots strike the ship and where they are freed; and the
// strict circle test they all rest on.
// NOTE: the four kinds' sources are compiled into this test so that a test can
// place an enemy or a shot of any kind in its pool.
#include "enemy_kinds/Enemies.cpp"
#include "enemy_kinds/Enemies2.cpp"
#include "enemy_kinds/Enemies3.cpp"
#include "enemy_kinds/Enemies4.cpp"

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "fake_raylib/fake_raylib.h"
#include "scene/Szene01_Progression_01.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr float kShipX = 400.0f;  // where a round starts the ship
constexpr float kShipY = 500.0f;
constexpr int kFullShield = 30;

// An enemy of the pool's kind in slot 0, at rest.
template <typename Pool>
void PlaceEnemy(Pool &pool, float x, float y, int hp) {
    typename Pool::value_type enemy{};
    enemy.x = x;
    enemy.y = y;
    enemy.hp = hp;
    enemy.active = true;
    pool[0] = enemy;
}

// A shot of the pool's kind in slot 0 that stands still (and, where shots age,
// is young).
template <typename Shots>
void PlaceShot(Shots &shots, float x, float y) {
    typename Shots::value_type shot{};
    shot.x = x;
    shot.y = y;
    shot.active = true;
    if constexpr (requires { shot.life; }) shot.life = 2.0f;
    shots[0] = shot;
}

// One enemy kind: the numbers the design gives it, and how to reach it.
struct KindRow {
    const char *name;
    float hitRadius;      // px, the player's bullets
    float contactRadius;  // px, the ram
    int contactDamage;    // shield points per ram
    float shotRadius;     // px, the kind's shots against the ship
    float shotMargin;     // px beyond each edge of the field where its shots are freed
    int shotDamage;       // shield points per shot
    void (*place)(float x, float y, int hp);
    int (*hp)();  // of the enemy in slot 0
    void (*placeShot)(float x, float y);
    bool (*shotActive)();
    void (*update)(float dt, Player *player);
    void (*checkCollisions)(Bullet *bullets);
    void (*checkPlayerCollision)(Player *player);
};

const KindRow kKinds[] = {
    {"fighters", 25.0f, 38.0f, 2, 31.0f, 20.0f, 2,
     [](float x, float y, int hp) { PlaceEnemy(enemies, x, y, hp); }, [] { return enemies[0].hp; },
     [](float x, float y) { PlaceShot(enemyBullets, x, y); }, [] { return enemyBullets[0].active; },
     Enemies_Update, Enemies_CheckCollisions, Enemies_CheckPlayerCollision},
    {"saucers", 27.0f, 52.0f, 2, 30.5f, 20.0f, 2,
     [](float x, float y, int hp) { PlaceEnemy(enemies2, x, y, hp); }, [] { return enemies2[0].hp; },
     [](float x, float y) { PlaceShot(enemy2Bullets, x, y); }, [] { return enemy2Bullets[0].active; },
     Enemies2_Update, Enemies2_CheckCollisions, Enemies2_CheckPlayerCollision},
    {"cruiser", 52.0f, 77.0f, 3, 34.0f, 40.0f, 3,
     [](float x, float y, int hp) { PlaceEnemy(enemies3, x, y, hp); }, [] { return enemies3[0].hp; },
     [](float x, float y) { PlaceShot(enemy3Bullets, x, y); }, [] { return enemy3Bullets[0].active; },
     Enemies3_Update, Enemies3_CheckCollisions, Enemies3_CheckPlayerCollision},
    {"gunship", 68.0f, 93.0f, 4, 25.0f, 50.0f, 3,
     [](float x, float y, int hp) { PlaceEnemy(enemies4, x, y, hp); }, [] { return enemies4[0].hp; },
     [](float x, float y) { PlaceShot(enemy4Bullets, x, y); }, [] { return enemy4Bullets[0].active; },
     [](float dt, Player *player) { Enemies4_Update(dt, player, false); }, Enemies4_CheckCollisions,
     Enemies4_CheckPlayerCollision},
};

class EnemyRules : public EnemyTest {
protected:
    // Every kind empty, the ship at its start, and every gate closed, so that
    // nothing spawns by itself.
    void SetUp() override {
        EnemyTest::SetUp();
        Progression_SetStartScore(150000);
        Enemies_Init();
        Enemies2_Init();
        Enemies3_Init();
        Enemies4_Init();
    }
};

// A bullet exactly the radius away passes, one 0.1 px closer is used up and
// takes one hit point; a bullet hits the same way from the side and from below.
TEST_F(EnemyRules, BulletHitsOnlyStrictlyInsideTheKindsRadius) {
    for (const KindRow &kind : kKinds) {
        const struct {
            const char *name;
            float dx, dy;
            bool hits;
        } cases[] = {
            {"exactly the radius to the right", kind.hitRadius, 0.0f, false},
            {"exactly the radius below", 0.0f, kind.hitRadius, false},
            {"0.1 px inside, to the right", kind.hitRadius - 0.1f, 0.0f, true},
            {"0.1 px inside, below", 0.0f, kind.hitRadius - 0.1f, true},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            SetUp();
            kind.place(300.0f, 200.0f, 5);
            BulletAt(0, 300.0f + c.dx, 200.0f + c.dy);
            kind.checkCollisions(shots);
            EXPECT_EQ(shots[0].active, !c.hits);
            EXPECT_EQ(kind.hp(), c.hits ? 4 : 5);
        }
    }
}

// A ram within the kind's radius costs its damage, again in every frame once
// the ship's cooldown is over, and leaves the enemy unharmed; a destroyed ship
// is not rammed.
TEST_F(EnemyRules, ContactStrictlyInsideTheKindsRadiusRepeatsWhileTheShipIsIntact) {
    for (const KindRow &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        SetUp();
        kind.place(kShipX, kShipY - kind.contactRadius, 5);
        kind.checkPlayerCollision(&ship);
        EXPECT_EQ(ship.shield, kFullShield) << "exactly the radius away";

        kind.place(kShipX, kShipY - (kind.contactRadius - 0.1f), 5);
        kind.checkPlayerCollision(&ship);
        EXPECT_EQ(ship.shield, kFullShield - kind.contactDamage) << "0.1 px inside";
        ship.hitCooldown = 0.0f;
        kind.checkPlayerCollision(&ship);
        EXPECT_EQ(ship.shield, kFullShield - 2 * kind.contactDamage) << "the next frame";
        EXPECT_EQ(kind.hp(), 5) << "the rammer is unharmed";

        ship.destroyed = true;
        ship.hitCooldown = 0.0f;
        kind.checkPlayerCollision(&ship);
        EXPECT_EQ(ship.shield, kFullShield - 2 * kind.contactDamage) << "the wreck";
    }
}

// A shot strikes the ship only strictly within the kind's radius, dealing its
// damage and freed by it; it flies on up to the kind's margin beyond each edge
// of the field and is freed just past it.
TEST_F(EnemyRules, ShotsStrikeWithinTheKindsRadiusAndAreFreedPastItsMargin) {
    for (const KindRow &kind : kKinds) {
        const float m = kind.shotMargin;
        const struct {
            const char *name;
            float x, y;
            bool stays;
            bool strikes;
        } cases[] = {
            {"exactly the radius from the ship", kShipX + kind.shotRadius, kShipY, true, false},
            {"0.1 px inside the radius", kShipX + kind.shotRadius - 0.1f, kShipY, false, true},
            {"on the right margin", 800.0f + m, 300.0f, true, false},
            {"past the right margin", 800.0f + m + 0.01f, 300.0f, false, false},
            {"on the left margin", -m, 300.0f, true, false},
            {"past the left margin", -m - 0.01f, 300.0f, false, false},
            {"on the top margin", 300.0f, -m, true, false},
            {"past the top margin", 300.0f, -m - 0.01f, false, false},
            {"on the bottom margin", 300.0f, 600.0f + m, true, false},
            {"past the bottom margin", 300.0f, 600.0f + m + 0.01f, false, false},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            SetUp();
            kind.placeShot(c.x, c.y);
            kind.update(kFrame, &ship);
            EXPECT_EQ(kind.shotActive(), c.stays);
            EXPECT_EQ(ship.shield, c.strikes ? kFullShield - kind.shotDamage : kFullShield);
        }
    }
}

// The circle test the passes share: strict, exact on a diagonal, and its early
// out along either axis changes no answer.
TEST(EnemyReach, IsTheStrictCircleTest) {
    const struct {
        const char *name;
        float dx, dy, radius;
        bool touches;
    } cases[] = {
        {"15-20-25 triangle, exactly 25", 15.0f, 20.0f, 25.0f, false},
        {"15-20 triangle, radius 25.01", 15.0f, 20.0f, 25.01f, true},
        {"exactly the radius along x", 25.0f, 0.0f, 25.0f, false},
        {"exactly the radius along y, negative", 0.0f, -25.0f, 25.0f, false},
        {"just inside along x", 24.99f, 0.0f, 25.0f, true},
        {"inside both axes but outside the circle", 20.0f, 20.0f, 25.0f, false},
        {"the centre", 0.0f, 0.0f, 25.0f, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InReach(100.0f + c.dx, 100.0f + c.dy, 100.0f, 100.0f, c.radius), c.touches);
        EXPECT_EQ(InReach(100.0f, 100.0f, 100.0f + c.dx, 100.0f + c.dy, c.radius), c.touches) << "either way round";
    }
}

}  // namespace
