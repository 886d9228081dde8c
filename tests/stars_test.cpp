// The starfield: layer set-up, falling, the wrap at the bottom and the draw order.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fake_raylib/fake_raylib.h"
#include "scene/Szene01_Progression_01.h"
#include "scene/Szene01_Progression_03.h"
#include "scene/stars.h"

namespace {

// Both numbers have to match the field that Stars_Init builds, because the queued random values
// and the rectangle index are worked out from them.
constexpr int kLayers = 8;
constexpr int kStarsPerLayer = 100;

// The order of the fields is the order in which Stars_Init draws its random values for a star.
struct StarSeed { int x, y, speed, size; };
// Layer numbers 1 to 8 as in the game, star index 0 to 99.
using StarRecipe = std::function<StarSeed(int layer, int star)>;

// The stars are not read directly: tests place them through queued random values and find them
// again in the rectangles drawn.
class Stars : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        Progression_Init();
    }

    // Fills the field with stars from `recipe` through the random draws of Stars_Init.
    static void InitStars(const StarRecipe &recipe) {
        // 8 layers of 100 stars with 4 values each make 3,200 values, layer 1 first. A wrong count
        // or order would shift the values of the stars that follow, so the queue must be exactly
        // empty after Stars_Init.
        std::vector<int> values;
        for (int layer = 1; layer <= kLayers; layer++) {
            for (int star = 0; star < kStarsPerLayer; star++) {
                const StarSeed s = recipe(layer, star);
                values.insert(values.end(), {s.x, s.y, s.speed, s.size});
            }
        }
        fake::QueueRandom(values);
        Stars_Init();
        ASSERT_EQ(fake::QueuedRandomLeft(), 0u);
    }

    // Every star parked at the top left, too slow to matter, except the ones `recipe` places.
    static StarSeed Parked(int, int) { return {0, 0, 0, 1}; }

    // The rectangle drawn for a star: layers are drawn from 8 to 1.
    static fake::DrawCall DrawnStar(int layer, int star) {
        // Layer 8 fills the first 100 rectangles, so star 5 of layer 3 is at (8 - 3) * 100 + 5 =
        // 505. The lookup throws if the field was not drawn.
        fake::ClearDraws();
        Stars_Draw();
        return fake::DrawsOf("DrawRectangle").at((kLayers - layer) * kStarsPerLayer + star);
    }

    // Sets the star speed factor by letting the machine finish its fade at the given score.
    static void RunStarFadeAt(int score) {
        // The update reads its time from the fake, so one frame of 100 s finishes the fade in a
        // single call. The normal frame time is put back afterwards.
        fake::SetFrameTime(100.0f);
        Progression_SetStartScore(score);
        Szene01_Progression_Stars_Update();
        fake::SetFrameTime(1.0f / 30.0f);
    }
};

TEST_F(Stars, InitDrawsPositionSpeedAndSizeOfEachLayerFromItsRanges) {
    struct Layer { int minSpeed, maxSpeed, maxSize; };
    const Layer layers[kLayers] = {{90, 140, 2}, {75, 120, 2}, {65, 105, 2}, {55, 90, 2},
                                   {45, 75, 2},  {35, 60, 2},  {25, 45, 1},  {15, 30, 1}};
    fake::ClearRandomCalls();
    Stars_Init();
    const auto &calls = fake::RandomCalls();
    // Stops the test on a wrong count, since the loop below indexes into the calls without a
    // check.
    ASSERT_EQ(calls.size(), static_cast<size_t>(kLayers * kStarsPerLayer * 4));
    for (int layer = 0; layer < kLayers; layer++) {
        for (int star = 0; star < kStarsPerLayer; star++) {
            // Each star takes four calls in a row. For the third layer (index 2), star 5, they
            // start at (2 * 100 + 5) * 4 = 820.
            const size_t at = static_cast<size_t>((layer * kStarsPerLayer + star) * 4);
            EXPECT_EQ(calls[at].min, 0);
            EXPECT_EQ(calls[at].max, 799);
            EXPECT_EQ(calls[at + 1].min, 0);
            EXPECT_EQ(calls[at + 1].max, 599);
            EXPECT_EQ(calls[at + 2].min, layers[layer].minSpeed) << "layer " << layer + 1;
            EXPECT_EQ(calls[at + 2].max, layers[layer].maxSpeed) << "layer " << layer + 1;
            EXPECT_EQ(calls[at + 3].min, 1);
            EXPECT_EQ(calls[at + 3].max, layers[layer].maxSize) << "layer " << layer + 1;
        }
    }
}

TEST_F(Stars, DrawShowsEveryStarAsAnOpaqueWhiteSquareFarLayersFirst) {
    // Each layer gets its own band of x values, for example 30 to 36 for layer 3, so a rectangle
    // from the wrong layer is noticed.
    InitStars([](int layer, int star) { return StarSeed{layer * 10 + star % 7, star, 50, layer < 7 ? 2 : 1}; });
    fake::ClearDraws();
    Stars_Draw();
    const auto rects = fake::DrawsOf("DrawRectangle");
    ASSERT_EQ(rects.size(), static_cast<size_t>(kLayers * kStarsPerLayer));
    for (size_t i = 0; i < rects.size(); i++) {
        // Reverses the draw order: rectangle 250 belongs to layer 8 - 2 = 6, star 50.
        const int layer = kLayers - static_cast<int>(i) / kStarsPerLayer;
        const int star = static_cast<int>(i) % kStarsPerLayer;
        const float size = layer < 7 ? 2.0f : 1.0f;
        EXPECT_EQ(rects[i].args, (std::vector<float>{float(layer * 10 + star % 7), float(star), size, size}));
        EXPECT_EQ(rects[i].color.r, 255);
        EXPECT_EQ(rects[i].color.g, 255);
        EXPECT_EQ(rects[i].color.b, 255);
        EXPECT_EQ(rects[i].color.a, 255);
    }
}

TEST_F(Stars, StarsFallBySpeedTimesFrameTimeAndAreDrawnAtTruncatedPixels) {
    InitStars([](int layer, int star) {
        return layer == 3 && star == 5 ? StarSeed{123, 100, 70, 2} : Parked(layer, star);
    });
    Stars_Update(0.01f);  // 0.7 px
    EXPECT_EQ(DrawnStar(3, 5).args, (std::vector<float>{123, 100, 2, 2}));
    // The star is now at 135.7 and is drawn at 135; rounding would give 136.
    Stars_Update(0.5f);   // 35.7 px in all
    EXPECT_EQ(DrawnStar(3, 5).args, (std::vector<float>{123, 135, 2, 2}));
}

TEST_F(Stars, StarLandingExactlyOnTheBottomLineStaysAndOnePastItWrapsToTheTop) {
    InitStars([](int layer, int star) {
        if (layer == 1 && star == 0) return StarSeed{10, 500, 100, 2};  // reaches 600 exactly
        if (layer == 1 && star == 1) return StarSeed{20, 501, 100, 2};  // reaches 601
        return Parked(layer, star);
    });
    // A single value is queued because only the star that passes 600 needs a new x. It restarts at
    // y 0, not at the 1 px by which it overshot.
    fake::QueueRandom({654});
    Stars_Update(1.0f);
    EXPECT_EQ(DrawnStar(1, 0).args, (std::vector<float>{10, 600, 2, 2}));
    EXPECT_EQ(DrawnStar(1, 1).args, (std::vector<float>{654, 0, 2, 2}));
    const auto &calls = fake::RandomCalls();
    EXPECT_EQ(calls.back().min, 0);
    EXPECT_EQ(calls.back().max, 799);
    EXPECT_EQ(fake::QueuedRandomLeft(), 0u);
}

TEST_F(Stars, FarthestLayerMovesFirstSoItsWrapTakesTheFirstRandomX) {
    InitStars([](int layer, int star) {
        // Both stars reach 699 in the same update and wrap. The random values are used in the
        // order the layers move, so 111 goes to layer 8 and 222 to layer 1.
        if ((layer == 1 || layer == 8) && star == 0) return StarSeed{5, 599, 100, 1};
        return Parked(layer, star);
    });
    fake::QueueRandom({111, 222});
    Stars_Update(1.0f);
    EXPECT_EQ(DrawnStar(8, 0).args[0], 111.0f);
    EXPECT_EQ(DrawnStar(1, 0).args[0], 222.0f);
}

TEST_F(Stars, SpeedFactorOfTheProgressionScalesEveryStar) {
    // movedBy is speed times factor times seconds: 140 * 9 * 0.25 = 315. From y 10 that ends at
    // 325, well above the bottom line, so no wrap disturbs the result.
    struct Case { int score; float factor; int layer; int speed; float seconds; float movedBy; };
    const Case cases[] = {
        {0, 1.0f, 4, 60, 1.0f, 60.0f},
        {2200, 0.2f, 8, 15, 1.0f, 3.0f},        // a crawl: 3 px/s
        {76000, 9.0f, 1, 140, 0.25f, 315.0f},  // racing: 1,260 px/s
    };
    for (const Case &c : cases) {
        RunStarFadeAt(c.score);
        ASSERT_EQ(Progression_GetStarsSpeedMultiplier(), c.factor) << c.score;
        InitStars([&](int layer, int star) {
            return layer == c.layer && star == 0 ? StarSeed{7, 10, c.speed, 1} : Parked(layer, star);
        });
        Stars_Update(c.seconds);
        EXPECT_EQ(DrawnStar(c.layer, 0).args[1], static_cast<float>(static_cast<int>(10 + c.movedBy))) << c.score;
    }
}

TEST_F(Stars, NegativeScoreFreezesAndHidesTheField) {
    // At 599 with speed 100, each star would wrap within the second and draw a new x. An empty
    // list of random calls therefore proves that none of them moved.
    InitStars([](int, int) { return StarSeed{1, 599, 100, 1}; });
    Scene01_Progression_CurrentScore = -1;
    fake::ClearRandomCalls();
    Stars_Update(1.0f);
    EXPECT_TRUE(fake::RandomCalls().empty());
    fake::ClearDraws();
    Stars_Draw();
    EXPECT_TRUE(fake::Draws().empty());
    // The field is hidden while the score is negative, so the score is set back before the
    // unchanged position can be read.
    Scene01_Progression_CurrentScore = 0;
    EXPECT_EQ(DrawnStar(4, 0).args[1], 599.0f);
}

}  // namespace
