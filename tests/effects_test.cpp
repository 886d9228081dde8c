// Explosion effects: the fireball's growth and fade, the pool limits, and the
// gunship's burst with its random values, damping and flicker.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fake_raylib/fake_raylib.h"
#include "ship/effects.h"

namespace {

constexpr int kValuesPerParticle = 8;

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        Effects_Init();
    }

    static std::vector<fake::DrawCall> DrawNow() {
        fake::ClearDraws();
        Effects_Draw();
        return fake::Draws();
    }
    // Particles drawn, counted by their white cores.
    static int ParticlesDrawn() {
        int n = 0;
        for (const auto &d : DrawNow())
            if (d.fn == "DrawCircleSector" && d.color.r == 255 && d.color.g == 255) n++;
        return n;
    }
    // Random values for one particle that does not move, spin or flicker much.
    static std::vector<int> Particle(int lifeHundredths) { return {0, 70, lifeHundredths, 1, 0, 0, 0, 80}; }
};

// ---- Fireballs -----------------------------------------------------------------

TEST_F(Effects, FireballStartsAtRadius8WithCoreRingAndFullAlpha) {
    Effects_SpawnExplosion(120.0f, 340.5f);
    const auto draws = DrawNow();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].fn, "DrawCircleSector");
    EXPECT_EQ(draws[0].args, (std::vector<float>{120.0f, 340.5f, 8.0f, 0, 360, 0}));
    EXPECT_EQ(draws[0].color.r, 255);
    EXPECT_EQ(draws[0].color.g, 80);
    EXPECT_EQ(draws[0].color.a, 255);
    EXPECT_EQ(draws[1].fn, "DrawCircleSector");
    EXPECT_FLOAT_EQ(draws[1].args[2], 8.0f * 0.45f);
    EXPECT_EQ(draws[1].color.g, 220);
    EXPECT_EQ(draws[1].color.b, 40);
    EXPECT_EQ(draws[2].fn, "DrawCircleLines");
    EXPECT_EQ(draws[2].args[0], 120.0f);
    EXPECT_EQ(draws[2].args[1], 340.0f);
    EXPECT_FLOAT_EQ(draws[2].args[2], 8.0f * 1.35f);
}

TEST_F(Effects, FireballGrowsTowards50AndFadesOutOver035Seconds) {
    Effects_SpawnExplosion(100.0f, 100.0f);
    Effects_Update(0.175f);
    auto draws = DrawNow();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_FLOAT_EQ(draws[0].args[2], 29.0f);
    EXPECT_EQ(draws[0].color.a, 127);
    EXPECT_FLOAT_EQ(draws[2].args[2], 29.0f * 1.35f);

    Effects_Update(0.17f);  // 0.345 s: nearly gone
    draws = DrawNow();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_NEAR(draws[0].args[2], 49.4f, 1e-3f);
    EXPECT_EQ(draws[0].color.a, 3);

    Effects_Update(0.005f);  // 0.35 s
    EXPECT_TRUE(DrawNow().empty());
}

TEST_F(Effects, SixtyFifthExplosionIsDropped) {
    for (int i = 0; i < 65; i++) Effects_SpawnExplosion(static_cast<float>(i), 10.0f);
    std::vector<float> xs;
    for (const auto &d : DrawNow())
        if (d.fn == "DrawCircleLines") xs.push_back(d.args[0]);
    ASSERT_EQ(xs.size(), 64u);
    EXPECT_EQ(xs.back(), 63.0f);

    // A freed slot takes the next one.
    Effects_Update(0.35f);
    Effects_SpawnExplosion(500.0f, 10.0f);
    const auto after = DrawNow();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].args[0], 500.0f);
}

TEST_F(Effects, InitAndUnloadClearBothPools) {
    Effects_SpawnExplosion(1, 1);
    Effects_SpawnEnemy4Explosion(1, 1);
    Effects_Unload();
    EXPECT_TRUE(DrawNow().empty());
    Effects_SpawnExplosion(1, 1);
    Effects_SpawnEnemy4Explosion(1, 1);
    Effects_Init();
    EXPECT_TRUE(DrawNow().empty());
}

// ---- The gunship's burst ------------------------------------------------------------

TEST_F(Effects, BurstDrawsItsRandomValuesInTheFixedOrder) {
    // direction 0, speed 100, life 1.00, size 2, angle 0, spin 1.00, phase 0, flicker 1.00
    fake::QueueRandom({0, 100, 100, 2, 0, 100, 0, 100});
    Effects_SpawnEnemy4Explosion(300.0f, 200.0f);

    const auto &calls = fake::RandomCalls();
    ASSERT_EQ(calls.size(), 256u * kValuesPerParticle);
    const int ranges[kValuesPerParticle][2] = {{0, 628}, {70, 300}, {55, 120}, {1, 4},
                                               {0, 628}, {-500, 500}, {0, 628}, {80, 220}};
    for (size_t i = 0; i < calls.size(); i++) {
        EXPECT_EQ(calls[i].min, ranges[i % kValuesPerParticle][0]) << "call " << i;
        EXPECT_EQ(calls[i].max, ranges[i % kValuesPerParticle][1]) << "call " << i;
    }

    // The first particle shows the queued values: a horizontal cross of arm 6
    // and thickness 2, alpha 0.55 * 255 with flicker phase 0.
    auto draws = DrawNow();
    ASSERT_EQ(draws.size(), 256u * 3);
    EXPECT_EQ(draws[0].fn, "DrawLineEx");
    EXPECT_EQ(draws[0].args, (std::vector<float>{294, 200, 306, 200, 2}));
    EXPECT_EQ(draws[0].color.r, 180);
    EXPECT_EQ(draws[0].color.g, 80);
    EXPECT_EQ(draws[0].color.b, 255);
    EXPECT_EQ(draws[0].color.a, 140);
    EXPECT_NEAR(draws[1].args[0], 300.0f, 1e-4f);  // perpendicular arm: vertical
    EXPECT_NEAR(draws[1].args[1], 194.0f, 1e-4f);
    EXPECT_NEAR(draws[1].args[3], 206.0f, 1e-4f);
    EXPECT_EQ(draws[2].fn, "DrawCircleSector");
    EXPECT_EQ(draws[2].args, (std::vector<float>{300, 200, 1.6f, 0, 360, 0}));
    EXPECT_EQ(draws[2].color.a, 140);

    // After 0.5 s: moved 50 px right with the old speed, spun by 0.5 rad,
    // half its life left, flicker phase 0.5.
    Effects_Update(0.5f);
    draws = DrawNow();
    EXPECT_NEAR(draws[2].args[0], 350.0f, 1e-3f);
    EXPECT_NEAR(draws[2].args[1], 200.0f, 1e-3f);
    const float dy = draws[0].args[3] - draws[0].args[1];
    const float dx = draws[0].args[2] - draws[0].args[0];
    EXPECT_NEAR(std::atan2(dy, dx), 0.5f, 1e-4f);
    EXPECT_EQ(draws[2].color.a, static_cast<int>((std::sin(0.5f) * 0.45f + 0.55f) * 127.5f));
}

TEST_F(Effects, FlickerSpansTenToHundredPercentOfTheLifeAlpha) {
    // Phase 1.57 (bright) and phase 4.71 (dim); both at full life.
    fake::QueueRandom({0, 70, 100, 1, 0, 0, 157, 80});
    fake::QueueRandom({0, 70, 100, 1, 0, 0, 471, 80});
    Effects_SpawnEnemy4Explosion(0, 0);
    const auto draws = DrawNow();
    EXPECT_GE(draws[2].color.a, 254);
    EXPECT_EQ(draws[5].color.a, 25);  // 0.1 * 255
}

TEST_F(Effects, ParticleKeepsAbout64PercentOfItsSpeedAfterOneSecondAt30Fps) {
    fake::QueueRandom({0, 300, 120, 1, 0, 0, 0, 80});
    Effects_SpawnEnemy4Explosion(0, 0);
    auto xOf = [] { return DrawNow()[2].args[0]; };
    Effects_Update(1.0f / 30.0f);
    const float firstStep = xOf();
    EXPECT_NEAR(firstStep, 10.0f, 1e-4f);
    for (int i = 0; i < 29; i++) Effects_Update(1.0f / 30.0f);
    const float before = xOf();
    Effects_Update(1.0f / 30.0f);
    const float ratio = (xOf() - before) / firstStep;
    EXPECT_NEAR(ratio, std::pow(0.985f, 30.0f), 1e-3f);
    EXPECT_NEAR(ratio, 0.64f, 0.01f);
}

TEST_F(Effects, DampingIsPerFrameWhateverTheFrameTime) {
    fake::QueueRandom({0, 100, 120, 1, 0, 0, 0, 80});
    Effects_SpawnEnemy4Explosion(0, 0);
    Effects_Update(0.0f);  // a frame of no time still damps
    Effects_Update(0.1f);
    EXPECT_NEAR(DrawNow()[2].args[0], 100.0f * 0.985f * 0.1f, 1e-4f);
}

TEST_F(Effects, BurstTakesOnlyTheFreeParticles) {
    // First burst: ten short-lived particles in slots 20 to 29, the rest long-lived.
    std::vector<int> values;
    for (int i = 0; i < 256; i++) {
        const auto p = Particle(i >= 20 && i < 30 ? 55 : 120);
        values.insert(values.end(), p.begin(), p.end());
    }
    fake::QueueRandom(values);
    Effects_SpawnEnemy4Explosion(100.0f, 100.0f);
    ASSERT_EQ(ParticlesDrawn(), 256);

    // With every particle in use a burst adds nothing and draws no values.
    fake::ClearRandomCalls();
    Effects_SpawnEnemy4Explosion(600.0f, 100.0f);
    EXPECT_TRUE(fake::RandomCalls().empty());

    Effects_Update(0.6f);
    ASSERT_EQ(ParticlesDrawn(), 246);
    fake::ClearRandomCalls();
    Effects_SpawnEnemy4Explosion(600.0f, 300.0f);
    EXPECT_EQ(fake::RandomCalls().size(), 10u * kValuesPerParticle);

    // The ten new particles sit in the freed slots, at the new burst.
    const auto draws = DrawNow();
    ASSERT_EQ(draws.size(), 256u * 3);
    for (int i = 0; i < 256; i++) EXPECT_EQ(draws[3 * i + 2].args[0] == 600.0f, i >= 20 && i < 30) << i;
}

TEST_F(Effects, ParticleLivesUntilItsLifeRunsOut) {
    std::vector<int> values = Particle(55);
    for (int i = 1; i < 256; i++) {
        const auto p = Particle(120);
        values.insert(values.end(), p.begin(), p.end());
    }
    fake::QueueRandom(values);
    Effects_SpawnEnemy4Explosion(0, 0);
    Effects_Update(0.5f);
    Effects_Update(0.049f);
    EXPECT_EQ(ParticlesDrawn(), 256);
    Effects_Update(0.002f);  // past 0.55 s
    EXPECT_EQ(ParticlesDrawn(), 255);
}

TEST_F(Effects, ExplosionsAreDrawnBeforeParticles) {
    Effects_SpawnEnemy4Explosion(0, 0);
    Effects_SpawnExplosion(50, 50);
    const auto draws = DrawNow();
    ASSERT_EQ(draws.size(), 3u + 256u * 3);
    EXPECT_EQ(draws[2].fn, "DrawCircleLines");
    EXPECT_EQ(draws[3].fn, "DrawLineEx");
}

}  // namespace
