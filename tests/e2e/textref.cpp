// Renders texts with raylib's default font, white on black, each into a
// picture just large enough for it: the references that the end-to-end checks
// compare the game's frames with. One window serves every text given.
// Usage: textref FONTSIZE TEXT OUT [TEXT OUT]...; an OUT ending in .ppm is
// written as a binary PPM, any other as raylib exports it (PNG).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "raylib.h"

namespace {

bool EndsWith(const char *s, const char *end) {
    const size_t n = std::strlen(s), m = std::strlen(end);
    return n >= m && std::strcmp(s + n - m, end) == 0;
}

// Writes the RGB of an image as a binary PPM.
bool WritePpm(Image image, const char *path) {
    FILE *f = std::fopen(path, "wb");
    if (!f) return false;
    std::fprintf(f, "P6 %d %d 255\n", image.width, image.height);
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++) {
            const Color c = GetImageColor(image, x, y);
            const unsigned char rgb[3] = {c.r, c.g, c.b};
            std::fwrite(rgb, 1, 3, f);
        }
    return std::fclose(f) == 0;
}

// Renders one text into `out`.
bool Render(const char *text, int size, const char *out) {
    const int width = MeasureText(text, size);
    RenderTexture2D target = LoadRenderTexture(width, size);
    BeginTextureMode(target);
    ClearBackground(BLACK);
    DrawText(text, 0, 0, size, WHITE);
    EndTextureMode();
    Image image = LoadImageFromTexture(target.texture);
    ImageFlipVertical(&image);
    const bool ok = EndsWith(out, ".ppm") ? WritePpm(image, out) : ExportImage(image, out);
    UnloadImage(image);
    UnloadRenderTexture(target);
    return ok;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 4 || argc % 2 != 0) return 2;
    const int size = std::atoi(argv[1]);
    SetTraceLogLevel(LOG_NONE);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(64, 64, "textref");
    bool ok = true;
    for (int i = 2; i + 1 < argc; i += 2) ok = Render(argv[i], size, argv[i + 1]) && ok;
    CloseWindow();
    return ok ? 0 : 1;
}
