// Coins: some destroyed enemies leave a spinning coin that falls down the
// field; flying close to it raises the coin count on the HUD. The spin
// is an animated GIF, one texture per frame.
#include "pickups/coins.h"

#include <array>
#include <cstring>

#include "audio/Sounds.h"
#include "raylib.h"
#include "common/rules.h"

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr int kCoinPoolSize = 64;
constexpr int kCoinValue = 80;
constexpr float kFallSpeed = 155.0f;            // px/s
constexpr float kGoneBelowY = 630.0f;           // px
constexpr float kCollectRadius = 38.0f;         // px
constexpr float kFrameTime = 1.0f / 12.0f;      // s per animation frame
constexpr int kBytesPerPixel = 4;               // RGBA, 8 bits per channel
constexpr Color kOpaqueBlack = {0, 0, 0, 255};  // the GIF's background...
constexpr Color kTransparent = {0, 0, 0, 0};    // ...becomes see-through

constexpr const char *kCoinAnimationPath = "graphics/CoinAni.gif";

//----------------------------------------------------------------------------------
// Types and tables
//----------------------------------------------------------------------------------
namespace {

struct Coin {
    float x;  // centre, px
    float y;
    bool active;
};

//----------------------------------------------------------------------------------
// Global variables
//----------------------------------------------------------------------------------
std::array<Coin, kCoinPoolSize> coins{};
int coinCount = 0;
Texture2D *coinFrames = nullptr;  // one texture per animation frame
int coinFrameCount = 0;
int coinFrame = 0;                // the frame all coins show
float coinAnimationTimer = 0.0f;  // s gathered towards the next frame

//----------------------------------------------------------------------------------
// Internal functions
//----------------------------------------------------------------------------------

// Unloads every frame texture made so far and frees the array; safe when empty.
void Coins_FreeTextures() {
    if (coinFrames) {
        // Entries not uploaded yet are zero; unloading those does nothing.
        for (int i = 0; i < coinFrameCount; i++) UnloadTexture(coinFrames[i]);
        MemFree(coinFrames);
    }
    coinFrames = nullptr;
    coinFrameCount = 0;
    coinFrame = 0;
    coinAnimationTimer = 0.0f;
}

void ClearCoins() { coins.fill(Coin{0.0f, 0.0f, false}); }

// Frame `index` of the GIF strip as a texture of its own with the opaque black
// background made transparent; id 0 when a buffer or the upload fails.
Texture2D UploadFrame(const Image &strip, int index) {
    const size_t frameBytes = static_cast<size_t>(strip.width) * strip.height * kBytesPerPixel;
    void *buffer = MemAlloc(static_cast<unsigned int>(frameBytes));
    if (!buffer) return Texture2D{};
    std::memcpy(buffer, static_cast<const unsigned char *>(strip.data) + frameBytes * index, frameBytes);

    Image frame{buffer, strip.width, strip.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    ImageColorReplace(&frame, kOpaqueBlack, kTransparent);
    const Texture2D texture = LoadTextureFromImage(frame);
    UnloadImage(frame);
    return texture;
}

// Decodes the GIF into coinFrames; on any failure the module has no frames.
void LoadCoinFrames() {
    int frames = 0;
    Image strip = LoadImageAnim(kCoinAnimationPath, &frames);
    if (!strip.data || frames <= 0 || strip.width <= 0 || strip.height <= 0) {
        UnloadImage(strip);
        return;
    }
    coinFrames = static_cast<Texture2D *>(MemAlloc(static_cast<unsigned int>(sizeof(Texture2D) * frames)));
    if (!coinFrames) {
        UnloadImage(strip);
        return;
    }
    std::memset(coinFrames, 0, sizeof(Texture2D) * frames);
    // NOTE: the count is set before the uploads so that a failure part-way
    // releases exactly the textures made so far (the rest are still zero).
    coinFrameCount = frames;
    for (int i = 0; i < frames; i++) {
        coinFrames[i] = UploadFrame(strip, i);
        if (coinFrames[i].id == 0) {
            Coins_FreeTextures();
            UnloadImage(strip);
            return;
        }
    }
    UnloadImage(strip);
    coinFrame = 0;
    coinAnimationTimer = 0.0f;
}

}  // namespace

//----------------------------------------------------------------------------------
// Module functions
//----------------------------------------------------------------------------------

void Coins_Init() {
    Coins_FreeTextures();
    ClearCoins();
    coinCount = 0;
    LoadCoinFrames();
}

// The lowest free slot; dropped when all are in use.
void Coins_Spawn(float x, float y) {
    const int slot = FirstFreeSlot(coins);
    if (slot < 0) return;
    coins[slot] = Coin{x, y, true};
}

void Coins_Update(float dt, Player *player) {
    // NOTE: a long frame skips animation frames rather than slowing the spin.
    if (coinFrameCount > 1) {
        coinAnimationTimer += dt;
        while (coinAnimationTimer >= kFrameTime) {
            coinAnimationTimer -= kFrameTime;
            coinFrame = (coinFrame + 1) % coinFrameCount;
        }
    }
    const bool canCollect = player && !player->destroyed;
    for (Coin &c : coins) {
        if (!c.active) continue;
        c.y += kFallSpeed * dt;
        if (c.y > kGoneBelowY) {
            c.active = false;
        } else if (canCollect && CirclesTouch(player->x, player->y, c.x, c.y, kCollectRadius)) {
            coinCount += kCoinValue;
            Sounds_PlayCoin();
            c.active = false;
        }
    }
}

// Every coin shows the same frame, centred on its position within a pixel.
void Coins_Draw() {
    if (!coinFrames || coinFrameCount <= 0) return;
    if (coinFrame < 0 || coinFrame >= coinFrameCount) coinFrame = 0;
    const Texture2D &frame = coinFrames[coinFrame];
    if (frame.id == 0) return;
    for (const Coin &c : coins) {
        if (!c.active) continue;
        DrawTexture(frame, static_cast<int>(c.x - static_cast<float>(frame.width / 2)),
                    static_cast<int>(c.y - static_cast<float>(frame.height / 2)), WHITE);
    }
}

int Coins_GetCount() { return coinCount; }

void Coins_ResetCount() {
    coinCount = 0;
    for (Coin &c : coins) c.active = false;
    coinFrame = 0;
    coinAnimationTimer = 0.0f;
}

void Coins_Unload() {
    Coins_FreeTextures();
    ClearCoins();
    coinCount = 0;
}
