// The shell's assets: the studio logo of the splash, the game logo that is the
// title screen, and the version line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "tools/assetgen_common.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// The title screen keeps this box free for the menu.
constexpr Rectangle kMenuBox = {488, 398, 300, 190};

// ---- Pixel helpers ---------------------------------------------------------------

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [t](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(std::lround(x + (y - x) * t));
    };
    return Color{lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// Source-over blending of one straight-alpha pixel onto the canvas.
void Blend(Image &img, int x, int y, Color c, float coverage = 1.0f) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    auto *p = static_cast<unsigned char *>(img.data) + 4 * (static_cast<size_t>(y) * img.width + x);
    const float sa = c.a / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
    const float da = p[3] / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    if (oa <= 0.0f) return;
    const unsigned char src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; k++) {
        const float v = (src[k] * sa + p[k] * da * (1.0f - sa)) / oa;
        p[k] = static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L));
    }
    p[3] = static_cast<unsigned char>(std::lround(oa * 255.0f));
}

// The logo lettering: a blocky display face of 5 by 7 cells, drawn with
// chamfered outer corners so that diagonals read smoothly.
struct Glyph {
    char letter;
    const char *rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'C', {".####", "#....", "#....", "#....", "#....", "#....", ".####"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'G', {".####", "#....", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
};

const Glyph *FindGlyph(char c) {
    for (const Glyph &g : kGlyphs)
        if (g.letter == c) return &g;
    return nullptr;
}

bool CellOn(const Glyph &g, int col, int row) {
    return col >= 0 && col < 5 && row >= 0 && row < 7 && g.rows[row][col] == '#';
}

// Distance from p to the segment ab.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const float vx = b.x - a.x, vy = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

// Whether the point (u, v), in cell units, lies on a glyph: on a lit cell with
// chamfered outer corners, or on the stroke joining two diagonal cells.
bool OnGlyph(const Glyph &g, float u, float v) {
    const int col = static_cast<int>(std::floor(u)), row = static_cast<int>(std::floor(v));
    const float fu = u - col, fv = v - row;
    constexpr float kChamfer = 0.4f;
    if (CellOn(g, col, row)) {
        const bool up = CellOn(g, col, row - 1), down = CellOn(g, col, row + 1);
        const bool left = CellOn(g, col - 1, row), right = CellOn(g, col + 1, row);
        // A corner is cut only where no stroke continues from it.
        const auto lit = [&](int dc, int dr) { return CellOn(g, col + dc, row + dr); };
        if (!up && !left && !lit(-1, -1) && fu + fv < kChamfer) return false;
        if (!up && !right && !lit(1, -1) && (1 - fu) + fv < kChamfer) return false;
        if (!down && !left && !lit(-1, 1) && fu + (1 - fv) < kChamfer) return false;
        if (!down && !right && !lit(1, 1) && (1 - fu) + (1 - fv) < kChamfer) return false;
        return true;
    }
    for (int r = row - 1; r <= row; r++)
        for (int c = col - 1; c <= col; c++) {
            for (int d = -1; d <= 1; d += 2) {
                const int c2 = c + 1, r2 = r + 1;
                const int ca = d > 0 ? c : c2, cb = d > 0 ? c2 : c;
                if (CellOn(g, ca, r) && CellOn(g, cb, r2) && !CellOn(g, cb, r) && !CellOn(g, ca, r2) &&
                    SegmentDistance({u, v}, {ca + 0.5f, r + 0.5f}, {cb + 0.5f, r2 + 0.5f}) < 0.5f)
                    return true;
            }
        }
    return false;
}

// A text mask: white lettering on transparency, `cell` pixels a grid cell,
// `gap` cells between letters (a space is three cells wide).
Image TextMask(const char *text, int cell, int gap = 1) {
    int columns = 0;
    for (const char *c = text; *c; c++) columns += (*c == ' ' ? 3 : 5) + (c[1] ? gap : 0);
    Image mask = GenImageColor(columns * cell, 7 * cell, BLANK);
    int originX = 0;
    for (const char *c = text; *c; c++) {
        if (const Glyph *g = FindGlyph(*c)) {
            for (int y = 0; y < 7 * cell; y++)
                for (int x = 0; x < 5 * cell; x++) {
                    int covered = 0;
                    for (int s = 0; s < 16; s++)
                        covered += OnGlyph(*g, (x + (s % 4 + 0.5f) / 4.0f) / cell, (y + (s / 4 + 0.5f) / 4.0f) / cell);
                    if (covered)
                        ImageDrawPixel(&mask, originX + x, y,
                                       Color{255, 255, 255, static_cast<unsigned char>(255 * covered / 16)});
                }
        }
        originX += ((*c == ' ') ? 3 : 5) * cell + gap * cell;
    }
    return mask;
}

// Draws a mask at (x, y) with a vertical colour gradient from `top` to `bottom`,
// a bright highlight band, a dark outline and a soft coloured glow.
void DrawTitleText(Image &canvas, const char *text, int cell, int x, int y, Color top, Color bottom,
                   Color outline, Color glow, int glowRadius) {
    Image mask = TextMask(text, cell);
    const int pad = glowRadius * 2 + 4;
    Image halo = ImageCopy(mask);
    ImageResizeCanvas(&halo, halo.width + 2 * pad, halo.height + 2 * pad, pad, pad, BLANK);
    ImageBlurGaussian(&halo, glowRadius);
    for (int j = 0; j < halo.height; j++)
        for (int i = 0; i < halo.width; i++) {
            const Color m = GetImageColor(halo, i, j);
            if (m.a > 0) Blend(canvas, x - pad + i, y - pad + j, glow, m.a / 255.0f * 0.9f);
        }
    const int outlineWidth = std::max(2, cell / 4);
    for (int j = -outlineWidth; j < mask.height + outlineWidth; j++)
        for (int i = -outlineWidth; i < mask.width + outlineWidth; i++) {
            bool near = false;
            for (int dy = -outlineWidth; dy <= outlineWidth && !near; dy++)
                for (int dx = -outlineWidth; dx <= outlineWidth && !near; dx++) {
                    const int u = i + dx, v = j + dy;
                    if (u >= 0 && v >= 0 && u < mask.width && v < mask.height && GetImageColor(mask, u, v).a > 127)
                        near = true;
                }
            if (near) Blend(canvas, x + i, y + j, outline);
        }
    for (int j = 0; j < mask.height; j++) {
        const float t = static_cast<float>(j) / std::max(1, mask.height - 1);
        Color c = Mix(top, bottom, t);
        // A metallic highlight band a little above the middle.
        const float band = std::exp(-std::pow((t - 0.38f) / 0.07f, 2.0f));
        c = Mix(c, WHITE, band * 0.75f);
        for (int i = 0; i < mask.width; i++) {
            const Color m = GetImageColor(mask, i, j);
            if (m.a > 0) Blend(canvas, x + i, y + j, c, m.a / 255.0f);
        }
    }
    UnloadImage(halo);
    UnloadImage(mask);
}

// Letter-spaced small caps line, centred on cx.
void DrawSpacedText(Image &canvas, const char *text, int cell, int cx, int y, Color color, int gap) {
    Image mask = TextMask(text, cell, gap);
    const int x = cx - mask.width / 2;
    for (int j = 0; j < mask.height; j++)
        for (int i = 0; i < mask.width; i++) {
            const Color m = GetImageColor(mask, i, j);
            if (m.a > 0) Blend(canvas, x + i, y + j, color, m.a / 255.0f);
        }
    UnloadImage(mask);
}

// Anti-aliased filled polygon by 4x4 supersampling of the even-odd rule.
void FillPolygon(Image &canvas, const Vector2 *pts, int n, Color color) {
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (int k = 1; k < n; k++) {
        minX = std::min(minX, pts[k].x); maxX = std::max(maxX, pts[k].x);
        minY = std::min(minY, pts[k].y); maxY = std::max(maxY, pts[k].y);
    }
    for (int y = static_cast<int>(minY) - 1; y <= static_cast<int>(maxY) + 1; y++)
        for (int x = static_cast<int>(minX) - 1; x <= static_cast<int>(maxX) + 1; x++) {
            int inside = 0;
            for (int sy = 0; sy < 4; sy++)
                for (int sx = 0; sx < 4; sx++) {
                    const float px = x + (sx + 0.5f) / 4.0f, py = y + (sy + 0.5f) / 4.0f;
                    bool in = false;
                    for (int a = 0, b = n - 1; a < n; b = a++) {
                        if ((pts[a].y > py) != (pts[b].y > py) &&
                            px < (pts[b].x - pts[a].x) * (py - pts[a].y) / (pts[b].y - pts[a].y) + pts[a].x)
                            in = !in;
                    }
                    inside += in;
                }
            if (inside) Blend(canvas, x, y, color, inside / 16.0f);
        }
}

// Anti-aliased disc with a radial falloff from `inner` to `outer` colour.
void FillDisc(Image &canvas, float cx, float cy, float r, Color inner, Color outer, float softness = 1.0f) {
    for (int y = static_cast<int>(cy - r - 2); y <= static_cast<int>(cy + r + 2); y++)
        for (int x = static_cast<int>(cx - r - 2); x <= static_cast<int>(cx + r + 2); x++) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float coverage = std::clamp((r - d) / softness + 0.5f, 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(canvas, x, y, Mix(inner, outer, d / r), coverage);
        }
}

// A soft radial glow.
void Glow(Image &canvas, float cx, float cy, float r, Color color, float strength) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); y++)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); x++) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            if (d < 1.0f) Blend(canvas, x, y, color, strength * (1.0f - d) * (1.0f - d));
        }
}

// ---- The studio logo: a crescent emblem with a stylised raven's wing and the
// studio's name, on black. -------------------------------------------------------------

// The studio's emblem: a crescent in a ring, crossed by a raven's wing, with a
// star; drawn around (cx, cy) at `k` times its 1:1 size (ring radius 112).
void Emblem(Image &canvas, float cx, float cy, float k) {
    Glow(canvas, cx, cy, 190 * k, Color{40, 90, 160, 255}, 0.55f);
    FillDisc(canvas, cx, cy, 112 * k, Color{70, 150, 230, 255}, Color{20, 60, 120, 255});
    FillDisc(canvas, cx, cy, 104 * k, Color{14, 18, 32, 255}, Color{6, 8, 16, 255});
    // Crescent moon: a bright disc with an offset dark disc cut out.
    FillDisc(canvas, cx - 8 * k, cy, 80 * k, Color{255, 214, 120, 255}, Color{230, 130, 40, 255});
    FillDisc(canvas, cx + 22 * k, cy - 14 * k, 70 * k, Color{14, 18, 32, 255}, Color{8, 10, 20, 255});
    auto P = [&](float x, float y) { return Vector2{cx + x * k, cy + y * k}; };
    const Vector2 wing1[] = {P(-30, 40), P(95, -70), P(40, 5)};
    const Vector2 wing2[] = {P(-20, 52), P(100, -30), P(45, 30)};
    const Vector2 wing3[] = {P(-10, 62), P(95, 10), P(40, 52)};
    FillPolygon(canvas, wing1, 3, Color{210, 230, 255, 255});
    FillPolygon(canvas, wing2, 3, Color{150, 190, 240, 255});
    FillPolygon(canvas, wing3, 3, Color{90, 140, 210, 255});
    const Vector2 star[] = {P(62, -98), P(67, -83), P(82, -78), P(67, -73),
                            P(62, -58), P(57, -73), P(42, -78), P(57, -83)};
    FillPolygon(canvas, star, 8, Color{255, 250, 220, 255});
    Glow(canvas, cx + 62 * k, cy - 78 * k, 26 * k, Color{255, 240, 200, 255}, 0.5f);
}

Image StudioLogo() {
    Image canvas = GenImageColor(kWidth, kHeight, BLACK);
    Emblem(canvas, 400, 230, 1.0f);

    const Image name = TextMask("CORVANE", 10);
    const int nameX = (kWidth - name.width) / 2;
    UnloadImage(name);
    DrawTitleText(canvas, "CORVANE", 10, nameX, 380, Color{230, 240, 255, 255}, Color{90, 140, 210, 255},
                  Color{8, 16, 34, 255}, Color{40, 110, 210, 255}, 8);
    DrawSpacedText(canvas, "GAME STUDIO", 4, kWidth / 2, 466, Color{255, 196, 110, 255}, 2);
    // Thin rules left and right of the subtitle.
    for (int x = 170; x < 250; x++) Blend(canvas, x, 479, Color{255, 196, 110, 255}, 0.8f * (x - 170) / 80.0f);
    for (int x = 550; x < 630; x++) Blend(canvas, x, 479, Color{255, 196, 110, 255}, 0.8f * (630 - x) / 80.0f);
    return canvas;
}

// ---- The game logo: the title over a transparent sky, with a fighter streaking
// up past it; the menu box stays clear. ------------------------------------------------

void EngineTrail(Image &canvas, Vector2 from, Vector2 to, float width, Color color) {
    const float len = std::hypot(to.x - from.x, to.y - from.y);
    const Vector2 dir = {(to.x - from.x) / len, (to.y - from.y) / len};
    for (float s = 0; s < len; s += 0.5f) {
        const float t = s / len;
        const float w = width * (1.0f - t);
        const Vector2 p = {from.x + dir.x * s, from.y + dir.y * s};
        for (int y = static_cast<int>(p.y - w - 1); y <= static_cast<int>(p.y + w + 1); y++)
            for (int x = static_cast<int>(p.x - w - 1); x <= static_cast<int>(p.x + w + 1); x++) {
                const float d = std::hypot(x + 0.5f - p.x, y + 0.5f - p.y);
                if (d < w) Blend(canvas, x, y, color, 0.05f * (1.0f - t) * (1.0f - d / w));
            }
    }
}

// The fighter of the title art, nose up at (cx, cy); its engine trails reach
// `trailLength` units down and drift `trailDrift` units sideways.
void Fighter(Image &canvas, float cx, float cy, float scale, float trailDrift = -31, float trailLength = 220) {
    auto P = [&](float x, float y) { return Vector2{cx + x * scale, cy + y * scale}; };
    EngineTrail(canvas, P(-9, 40), P(-9 + trailDrift, 40 + trailLength), 9 * scale, Color{255, 160, 60, 255});
    EngineTrail(canvas, P(9, 40), P(9 + trailDrift, 40 + trailLength), 9 * scale, Color{255, 160, 60, 255});
    Glow(canvas, P(-9, 42).x, P(-9, 42).y, 18 * scale, Color{255, 200, 90, 255}, 0.9f);
    Glow(canvas, P(9, 42).x, P(9, 42).y, 18 * scale, Color{255, 200, 90, 255}, 0.9f);
    const Vector2 wings[] = {P(0, -10), P(46, 30), P(40, 38), P(10, 30), P(-10, 30), P(-40, 38), P(-46, 30)};
    FillPolygon(canvas, wings, 7, Color{70, 90, 120, 255});
    const Vector2 wingLight[] = {P(0, -6), P(42, 29), P(10, 26)};
    FillPolygon(canvas, wingLight, 3, Color{120, 145, 180, 255});
    const Vector2 hull[] = {P(0, -52), P(11, -10), P(13, 36), P(0, 44), P(-13, 36), P(-11, -10)};
    FillPolygon(canvas, hull, 6, Color{170, 185, 205, 255});
    const Vector2 hullShade[] = {P(0, -52), P(11, -10), P(13, 36), P(0, 44)};
    FillPolygon(canvas, hullShade, 4, Color{120, 135, 160, 255});
    const Vector2 canopy[] = {P(0, -34), P(5, -18), P(0, -8), P(-5, -18)};
    FillPolygon(canvas, canopy, 4, Color{90, 200, 255, 255});
    const Vector2 stripe[] = {P(-2, -4), P(2, -4), P(2, 30), P(-2, 30)};
    FillPolygon(canvas, stripe, 4, Color{230, 90, 40, 255});
}

Image GameLogo() {
    Image canvas = GenImageColor(kWidth, kHeight, BLANK);
    // A faint nebula wash behind the title, fading out towards the edges.
    for (int y = 0; y < 330; y++)
        for (int x = 0; x < kWidth; x++) {
            const float dx = (x - 400.0f) / 420.0f, dy = (y - 170.0f) / 150.0f;
            const float d = dx * dx + dy * dy;
            if (d < 1.0f) Blend(canvas, x, y, Color{70, 30, 120, 255}, 0.35f * (1.0f - d) * (1.0f - d));
        }
    Fighter(canvas, 190, 430, 1.6f);

    const Image top = TextMask("CORVANE", 12);
    const Image bottom = TextMask("VANDREL", 12);
    const int topX = (kWidth - top.width) / 2, bottomX = (kWidth - bottom.width) / 2;
    UnloadImage(top);
    UnloadImage(bottom);
    DrawTitleText(canvas, "CORVANE", 12, topX, 86, Color{255, 236, 170, 255}, Color{235, 110, 30, 255},
                  Color{40, 12, 4, 255}, Color{255, 120, 40, 255}, 10);
    DrawTitleText(canvas, "VANDREL", 12, bottomX, 186, Color{210, 235, 255, 255}, Color{60, 110, 220, 255},
                  Color{6, 12, 40, 255}, Color{60, 140, 255, 255}, 10);
    // A streak under the title.
    for (int x = 120; x < 680; x++) {
        const float t = 1.0f - std::fabs(x - 400.0f) / 280.0f;
        Blend(canvas, x, 290, Color{255, 220, 160, 255}, 0.9f * t);
        Blend(canvas, x, 291, Color{255, 140, 60, 255}, 0.6f * t);
    }
    // Keep the menu box clear of any art.
    for (int y = static_cast<int>(kMenuBox.y); y < kMenuBox.y + kMenuBox.height; y++)
        for (int x = static_cast<int>(kMenuBox.x); x < kMenuBox.x + kMenuBox.width; x++)
            ImageDrawPixel(&canvas, x, y, BLANK);
    return canvas;
}

// ---- The desktop icon: the title's fighter climbing out of a round patch of
// night sky, ringed in the title's orange. -----------------------------------------

// The sizes of the icon theme's fixed-size folders, in pixels.
constexpr int kIconSizes[] = {32, 48, 64, 128, 256};
// The sizes of the web app's icons.
constexpr int kWebAppIconSizes[] = {192, 512};

// Painted afresh at each size (not scaled down from the largest), so that the
// small icons keep crisp edges. Units are those of the 256-pixel icon.
Image GameIcon(int size) {
    const float k = size / 256.0f;
    const float c = size / 2.0f;
    Image canvas = GenImageColor(size, size, BLANK);
    FillDisc(canvas, c, c, 124 * k, Color{255, 200, 110, 255}, Color{235, 110, 30, 255});
    FillDisc(canvas, c, c, 114 * k, Color{46, 28, 96, 255}, Color{8, 10, 30, 255});
    Glow(canvas, c, c - 30 * k, 90 * k, Color{90, 60, 170, 255}, 0.5f);
    // A few fixed stars; below 64 pixels they would only be noise.
    if (size >= 64) {
        constexpr Vector2 kStars[] = {{-70, -60}, {62, -78}, {-40, -92}, {84, -20}, {-88, 10}, {70, 40}, {-60, 62}};
        for (const Vector2 s : kStars) FillDisc(canvas, c + s.x * k, c + s.y * k, 2.2f * k, WHITE, Color{200, 220, 255, 255});
    }
    Fighter(canvas, c, c - 8 * k, 1.85f * k, 0, 150);
    // The badge ends at the ring: whatever the glow and trails painted beyond it is faded out.
    const float edge = 124 * k;
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            const float cover = std::clamp(edge - std::hypot(x + 0.5f - c, y + 0.5f - c) + 0.5f, 0.0f, 1.0f);
            Color px = GetImageColor(canvas, x, y);
            px.a = static_cast<unsigned char>(std::lround(px.a * cover));
            ImageDrawPixel(&canvas, x, y, px);
        }
    return canvas;
}

bool WriteText(const std::string &path, const char *text) {
    FILE *f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    const bool ok = std::fputs(text, f) >= 0;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool GenerateShellAssets(const std::string &root) {
    mkdir((root + "/graphics").c_str(), 0755);
    mkdir((root + "/version").c_str(), 0755);
    Image studio = StudioLogo();
    Image title = GameLogo();
    bool ok = ExportPicture(studio, root + "/graphics/CorvaneGameStudio.png");
    ok = ExportPicture(title, root + "/graphics/GameLogo.png") && ok;
    UnloadImage(studio);
    UnloadImage(title);
    ok = WriteText(root + "/version/Version.txt", "Version " CV_VERSION "\n") && ok;
    // The desktop icon of an installed game, in the layout of the icon theme.
    for (const int size : kIconSizes) {
        const std::string folder = root + "/packaging/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size);
        for (const std::string &dir : {root + "/packaging", root + "/packaging/icons", root + "/packaging/icons/hicolor",
                                       folder, folder + "/apps"})
            mkdir(dir.c_str(), 0755);
        Image icon = GameIcon(size);
        // NOTE: as raylib writes it, 8-bit RGBA: the pictures of a Windows icon must be.
        ok = ExportImage(icon, (folder + "/apps/corvane-vandrel.png").c_str()) && ok;
        UnloadImage(icon);
    }
    // The web app's icons, at the sizes a phone's home screen and splash ask for.
    mkdir((root + "/web/icons").c_str(), 0755);
    for (const int size : kWebAppIconSizes) {
        Image icon = GameIcon(size);
        ok = ExportImage(icon, (root + "/web/icons/corvane-vandrel-" + std::to_string(size) + ".png").c_str()) && ok;
        UnloadImage(icon);
    }
    return ok;
}
