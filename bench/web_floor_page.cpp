// The floor of a web frame, for scripts/bench_frame_cost.sh: a page built as
// the game's page is, whose every frame is one 800 by 600 layer cleared and
// scaled to the canvas, presented by the same frame callback at 30 frames a
// second. What the game's page costs beyond it is the cost of its drawing.
#include <emscripten/emscripten.h>

#include <algorithm>

#include "raylib.h"
#include "web/page_frames.h"

constexpr int kLayerWidth = 800;
constexpr int kLayerHeight = 600;
constexpr const char *kCanvas = "#canvas";

namespace {

RenderTexture2D layer{};
double nextFrameAt = 0.0;

void BrowserFrame() {
    if (!PageFrames_Due(GetTime(), nextFrameAt)) return;
    PageFrames_FollowCanvasSize(kCanvas);
    BeginTextureMode(layer);
    ClearBackground(BLACK);
    EndTextureMode();

    const float sw = static_cast<float>(GetScreenWidth());
    const float sh = static_cast<float>(GetScreenHeight());
    const float scale = std::min(sw / kLayerWidth, sh / kLayerHeight);
    const Rectangle dest = {(sw - kLayerWidth * scale) / 2.0f, (sh - kLayerHeight * scale) / 2.0f,
                            kLayerWidth * scale, kLayerHeight * scale};
    // Render textures are stored upside down.
    const Rectangle source = {0.0f, 0.0f, static_cast<float>(kLayerWidth), -static_cast<float>(kLayerHeight)};
    BeginDrawing();
    ClearBackground(BLACK);
    DrawTexturePro(layer.texture, source, dest, Vector2{0.0f, 0.0f}, 0.0f, WHITE);
    EndDrawing();
}

}  // namespace

int main() {
    InitWindow(kLayerWidth, kLayerHeight, "Frame floor");
    SetTargetFPS(0);  // the browser paces the frames
    layer = LoadRenderTexture(kLayerWidth, kLayerHeight);
    emscripten_set_main_loop(BrowserFrame, 0, false);
    return 0;
}
