// Renders a text with raylib's default font, white on black, into a PNG just
// large enough for it: the reference that the end-to-end checks compare the
// game's screenshots with. Usage: textref TEXT FONTSIZE OUT.png
#include <cstdlib>

#include "raylib.h"

int main(int argc, char **argv) {
    if (argc != 4) return 2;
    const char *text = argv[1];
    const int size = std::atoi(argv[2]);
    SetTraceLogLevel(LOG_NONE);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(64, 64, "textref");
    const int width = MeasureText(text, size);
    RenderTexture2D target = LoadRenderTexture(width, size);
    BeginTextureMode(target);
    ClearBackground(BLACK);
    DrawText(text, 0, 0, size, WHITE);
    EndTextureMode();
    Image image = LoadImageFromTexture(target.texture);
    ImageFlipVertical(&image);
    const bool ok = ExportImage(image, argv[3]);
    UnloadImage(image);
    UnloadRenderTexture(target);
    CloseWindow();
    return ok ? 0 : 1;
}
