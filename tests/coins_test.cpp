// Coins: the pool, the fall and collection, the count, the animation decoded
// from the GIF, and every way loading the GIF can fail.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "audio/Sounds.h"
#include "fake_raylib/fake_raylib.h"
#include "pickups/coins.h"
#include "sound_probe.h"

namespace {

constexpr const char *kGif = "graphics/CoinAni.gif";
constexpr int kW = 6, kH = 4;

// A strip of `frames` frames; frame i is filled with red = 10 * (i + 1) and
// has an opaque black pixel at its first position.
std::vector<uint8_t> Strip(int frames) {
    std::vector<uint8_t> pixels;
    for (int f = 0; f < frames; f++)
        for (int p = 0; p < kW * kH; p++) {
            const bool black = p == 0;
            pixels.insert(pixels.end(), {static_cast<uint8_t>(black ? 0 : 10 * (f + 1)), 0, 0, 255});
        }
    return pixels;
}

class Coins : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        Sounds_Init();
        UseGif(4);
        coinSound = probe::SoundIdOf(Sounds_PlayCoin);
        ship = Player{400, 500, 300, 30, 0, false};
    }
    void TearDown() override {
        Coins_Unload();
        Sounds_Unload();
    }

    // Loads a GIF of `frames` frames; the textures present before are noted.
    void UseGif(int frames) {
        Coins_Unload();
        fake::SetImageAnim(kGif, kW, kH, frames, Strip(frames));
        texturesBefore = fake::LoadedTextures();
        Coins_Init();
    }
    // Animation frame shown now (from the red of the texture drawn), or -1
    // when nothing is drawn; spawns a coin to look with when there is none.
    static int FrameShown() {
        fake::ClearDraws();
        Coins_Draw();
        const auto draws = fake::DrawsOf("DrawTexture");
        if (draws.empty()) return -1;
        const auto *pixels = fake::TexturePixels(static_cast<unsigned>(draws[0].args[0]));
        return pixels ? (*pixels)[4] / 10 - 1 : -1;
    }
    static std::vector<fake::DrawCall> CoinsDrawn() {
        fake::ClearDraws();
        Coins_Draw();
        return fake::DrawsOf("DrawTexture");
    }

    Player ship{};
    int coinSound = -1;
    int texturesBefore = 0;
};

// ---- Pool, fall and collection ------------------------------------------------------

TEST_F(Coins, SixtyFifthCoinIsDroppedAndTheOthersStay) {
    for (int i = 0; i < 65; i++) Coins_Spawn(static_cast<float>(10 * i), 100.0f);
    const auto drawn = CoinsDrawn();
    ASSERT_EQ(drawn.size(), 64u);
    for (int i = 0; i < 64; i++) EXPECT_EQ(drawn[i].args[1], static_cast<float>(10 * i - kW / 2)) << i;
}

TEST_F(Coins, CoinsFallAt155AndGoOnlyPast630) {
    Coins_Spawn(100, 475);
    Coins_Spawn(200, 100);
    Coins_Update(1.0f, nullptr);  // 630 exactly and 255
    auto drawn = CoinsDrawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].args[2], 630.0f - kH / 2);
    EXPECT_EQ(drawn[1].args[2], 255.0f - kH / 2);
    EXPECT_EQ(drawn[1].args[1], 200.0f - kW / 2);  // x never changes
    Coins_Update(0.001f, nullptr);
    EXPECT_EQ(CoinsDrawn().size(), 1u);
    EXPECT_EQ(Coins_GetCount(), 0);
}

TEST_F(Coins, ShipCollectsWithin38PixelsEachCoinAddingEightyAndItsSound) {
    Coins_Spawn(400 + 38.0f, 500);  // exactly 38 away: stays
    Coins_Spawn(400, 500 - 37.9f);
    Coins_Spawn(400 - 20.0f, 510);
    fake::ClearSoundEvents();
    Coins_Update(0.0f, &ship);
    EXPECT_EQ(Coins_GetCount(), 160);
    const auto drawn = CoinsDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].args[1], 438.0f - kW / 2);
    // Each collected coin asks for the coin sound; the gate lets one through.
    EXPECT_EQ(probe::PlaysOf(coinSound), 1);
}

TEST_F(Coins, CollectionUsesThePositionAfterTheFall) {
    Coins_Spawn(400, 500 - 38.0f - 19.375f);  // 38 + 19.375 above the ship
    Coins_Update(0.125f, &ship);               // falls 19.375 to exactly 38
    EXPECT_EQ(Coins_GetCount(), 0);
    Coins_Update(0.001f, &ship);
    EXPECT_EQ(Coins_GetCount(), 80);
}

TEST_F(Coins, DestroyedOrAbsentShipCollectsNothingAndCoinsFallOn) {
    Coins_Spawn(400, 500);
    ship.destroyed = true;
    Coins_Update(0.0f, &ship);
    Coins_Update(0.1f, nullptr);
    EXPECT_EQ(Coins_GetCount(), 0);
    const auto drawn = CoinsDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].args[2], static_cast<float>(static_cast<int>(515.5f - kH / 2)));
}

TEST_F(Coins, ResetCountEmptiesThePoolButKeepsTheFrames) {
    Coins_Spawn(400, 500);
    Coins_Update(0.0f, &ship);
    Coins_Spawn(100, 100);
    Coins_Update(0.2f, nullptr);  // two animation frames on
    Coins_ResetCount();
    EXPECT_EQ(Coins_GetCount(), 0);
    EXPECT_TRUE(CoinsDrawn().empty());
    Coins_Spawn(100, 100);
    EXPECT_EQ(FrameShown(), 0);
    EXPECT_EQ(fake::LoadedTextures(), texturesBefore + 4);
}

TEST_F(Coins, InitEmptiesPoolAndCountAndReloadsTheFrames) {
    Coins_Spawn(400, 500);
    Coins_Update(0.0f, &ship);
    Coins_Spawn(100, 100);
    const int uploads = fake::TextureUploads();
    Coins_Init();
    EXPECT_EQ(Coins_GetCount(), 0);
    EXPECT_TRUE(CoinsDrawn().empty());
    EXPECT_EQ(fake::TextureUploads(), uploads + 4);
    EXPECT_EQ(fake::LoadedTextures(), texturesBefore + 4);  // the old frames were released
}

TEST_F(Coins, CoinIsCentredOnItsPositionWithinAPixel) {
    fake::SetImageAnim(kGif, 25, 23, 1, std::vector<uint8_t>(25 * 23 * 4, 200));
    Coins_Init();
    Coins_Spawn(100.6f, 200.9f);
    const auto drawn = CoinsDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].args[1], 88.0f);   // 100.6 - 12
    EXPECT_EQ(drawn[0].args[2], 189.0f);  // 200.9 - 11
    EXPECT_EQ(drawn[0].color.a, 255);
}

// ---- Animation -----------------------------------------------------------------------

TEST_F(Coins, EveryFrameBecomesItsOwnTextureWithOpaqueBlackMadeTransparent) {
    std::vector<uint8_t> strip = Strip(3);
    strip[4] = 0;  // frame 0, second pixel: black but only half opaque
    strip[7] = 128;
    strip[8] = 1;  // third pixel: nearly black, opaque
    fake::SetImageAnim(kGif, kW, kH, 3, strip);
    Coins_Init();
    Coins_Spawn(100, 100);
    for (int frame = 0; frame < 3; frame++) {
        SCOPED_TRACE(frame);
        const auto drawn = CoinsDrawn();
        ASSERT_EQ(drawn.size(), 1u);
        const auto *pixels = fake::TexturePixels(static_cast<unsigned>(drawn[0].args[0]));
        ASSERT_NE(pixels, nullptr);
        ASSERT_EQ(pixels->size(), static_cast<size_t>(kW * kH * 4));
        std::vector<uint8_t> expected(strip.begin() + frame * kW * kH * 4, strip.begin() + (frame + 1) * kW * kH * 4);
        expected[3] = 0;  // the opaque black pixel, now transparent
        EXPECT_EQ(*pixels, expected);
        Coins_Update(1.0f / 12.0f, nullptr);
    }
}

TEST_F(Coins, AnimationRunsAt12FramesPerSecondAndWraps) {
    Coins_Spawn(100, 100);
    std::vector<int> shown;
    for (int i = 0; i < 6; i++) {
        shown.push_back(FrameShown());
        Coins_Update(1.0f / 12.0f + 1e-5f, nullptr);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST_F(Coins, LongFrameSkipsAnimationFramesAndKeepsTheRemainder) {
    Coins_Spawn(100, 100);
    Coins_Update(0.3f, nullptr);
    EXPECT_EQ(FrameShown(), 3);
    // About 0.05 s is left: 0.03 more is not enough for the next frame...
    Coins_Update(0.03f, nullptr);
    EXPECT_EQ(FrameShown(), 3);
    // ...0.01 more is (0.09 > 1/12).
    Coins_Update(0.01f, nullptr);
    EXPECT_EQ(FrameShown(), 0);
}

TEST_F(Coins, SingleFrameGifShowsWithoutAnimation) {
    UseGif(1);
    Coins_Spawn(100, 100);
    Coins_Update(0.3f, nullptr);
    EXPECT_EQ(FrameShown(), 0);
    EXPECT_EQ(fake::LoadedTextures(), texturesBefore + 1);
}

// ---- Loading failures ------------------------------------------------------------------

TEST_F(Coins, WithoutFramesCoinsStillFallAndCountButAreNotDrawn) {
    struct Failure {
        const char *name;
        void (*arrange)();
    };
    const Failure failures[] = {
        {"missing GIF", [] { fake::SetMissingFile(kGif); }},
        {"GIF without pixel data", [] { fake::SetImageAnim(kGif, kW, kH, 2, {}); }},
        {"zero frames", [] { fake::SetImageAnim(kGif, kW, kH, 0, Strip(1)); }},
        {"zero width", [] { fake::SetImageAnim(kGif, 0, kH, 1, Strip(1)); }},
        {"zero height", [] { fake::SetImageAnim(kGif, kW, 0, 1, Strip(1)); }},
        {"frame array not allocated", [] { fake::FailMemAllocAfter(0); }},
        {"first frame buffer not allocated", [] { fake::FailMemAllocAfter(1); }},
        {"third frame buffer not allocated", [] { fake::FailMemAllocAfter(3); }},
        {"first upload fails", [] { fake::FailTextureUploadAfter(0); }},
        {"third upload fails", [] { fake::FailTextureUploadAfter(2); }},
    };
    for (const Failure &f : failures) {
        SCOPED_TRACE(f.name);
        UseGif(4);
        Coins_Unload();
        f.arrange();
        Coins_Init();
        fake::FailMemAllocAfter(-1);
        fake::FailTextureUploadAfter(-1);
        EXPECT_EQ(fake::LoadedTextures(), texturesBefore);  // nothing kept, nothing leaked
        Coins_Spawn(400, 490);
        Coins_Update(1.0f, nullptr);
        EXPECT_TRUE(CoinsDrawn().empty());
        Coins_Update(0.0f, &ship);
        Coins_Spawn(400, 500);
        Coins_Update(0.0f, &ship);
        EXPECT_EQ(Coins_GetCount(), 80);
        Coins_Update(0.5f, nullptr);  // no animation to advance, nothing breaks
    }
}

TEST_F(Coins, UnloadReleasesTheFramesAndEmptiesEverything) {
    Coins_Spawn(400, 500);
    Coins_Update(0.0f, &ship);
    Coins_Spawn(100, 100);
    Coins_Unload();
    EXPECT_EQ(fake::LoadedTextures(), texturesBefore);
    EXPECT_EQ(Coins_GetCount(), 0);
    EXPECT_TRUE(CoinsDrawn().empty());
    Coins_Unload();  // twice is harmless
}

}  // namespace
