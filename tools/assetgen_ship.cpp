// The ship area's assets: the player's fighter (a PNG, nose up, anti-aliased)
// and the spinning coin (an animated GIF on opaque black, which the game
// makes transparent, written with giflib).
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "tools/assetgen_common.h"

namespace {

// ---- Shared painting pieces ----------------------------------------------------

constexpr float kPi = 3.14159265f;

struct Rgb {
    float r, g, b;
};

Rgb Scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb Lerp(Rgb a, Rgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
unsigned char Byte(float v) { return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L)); }

// Even-odd point-in-polygon test.
bool InsidePolygon(const std::vector<Vector2> &poly, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool InsideEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

void MakeFolder(const std::string &path) { mkdir(path.c_str(), 0755); }

// ---- The fighter ---------------------------------------------------------------------
// Painted on a grid of 4 x 4 samples per pixel, then averaged: every edge is
// anti-aliased. Coordinates are in pixels of the sprite; u is the distance
// from the centre line, so each part is given once and is mirrored.

constexpr int kShipW = 46, kShipH = 70;
constexpr int kSub = 4;                  // samples per pixel along each axis
constexpr float kAxis = kShipW / 2.0f;   // the centre line

enum Part { NONE = 0, WING, GUN, NACELLE, HULL, COCKPIT, NOZZLE, OUTLINE };

// Half-width of the fuselage at height y, 0 outside it.
float HullHalfWidth(float y) {
    if (y < 2.0f || y > 59.0f) return 0.0f;
    if (y < 14.0f) return 4.3f * std::sqrt((y - 2.0f) / 12.0f);
    if (y < 34.0f) return 4.3f + (y - 14.0f) * (2.1f / 20.0f);
    if (y < 54.0f) return 6.4f;
    return 6.4f - (y - 54.0f) * 0.5f;
}

// The swept wing, as seen on the right side.
const std::vector<Vector2> kWing = {{4.0f, 27.0f}, {21.0f, 49.0f}, {21.6f, 55.5f}, {15.0f, 56.5f}, {5.0f, 55.0f}};

// Which part covers the sample at (x, y); later parts lie on top.
Part PartAt(float x, float y) {
    const float u = std::fabs(x - kAxis);
    Part part = NONE;
    if (InsidePolygon(kWing, u, y)) part = WING;
    if (u >= 19.4f && u <= 21.8f && y >= 41.0f && y <= 57.5f) part = GUN;  // wingtip cannons
    if (InsideEllipse(u, y, 20.6f, 41.5f, 1.2f, 2.5f)) part = GUN;
    if (std::fabs(u - 7.0f) <= 2.7f && y >= 46.0f && y <= 61.5f) part = NACELLE;
    if (InsideEllipse(u, y, 7.0f, 46.0f, 2.7f, 4.0f)) part = NACELLE;
    if (u <= HullHalfWidth(y)) part = HULL;
    if (InsideEllipse(u, y, 0.0f, 21.5f, 2.9f, 7.0f)) part = COCKPIT;
    if (std::fabs(u - 7.0f) <= 2.1f && y > 61.5f && y <= 64.0f) part = NOZZLE;
    return part;
}

// Light comes from the upper left: `side` is -1 on the lit edge of a rounded
// part, +1 on the shaded one.
float RoundShade(float side) {
    const float diffuse = 0.78f - 0.32f * side;
    const float highlight = std::exp(-(side + 0.45f) * (side + 0.45f) * 18.0f) * 0.35f;
    return diffuse + highlight;
}

Rgb ShadePart(Part part, float x, float y) {
    const float dx = x - kAxis;
    const float u = std::fabs(dx);
    const float leftLit = dx < 0.0f ? 1.0f : 0.86f;  // the left half faces the light
    switch (part) {
        case HULL: {
            const float w = std::max(HullHalfWidth(y), 0.5f);
            Rgb c = Scale(Rgb{186, 194, 210}, RoundShade(std::clamp(dx / w, -1.0f, 1.0f)));
            if (y < 7.0f) c = Lerp(c, Scale(Rgb{215, 58, 48}, RoundShade(dx / w)), 0.9f);  // red nose cone
            if (y > 33.0f && y < 35.5f) c = Lerp(c, Rgb{215, 58, 48}, 0.8f);                // hull stripe
            if (std::fabs(y - 40.0f) < 0.3f || std::fabs(y - 49.0f) < 0.3f) c = Scale(c, 0.7f);  // panel seams
            return c;
        }
        case COCKPIT: {
            const float t = std::clamp((y - 14.5f) / 14.0f, 0.0f, 1.0f);
            Rgb c = Lerp(Rgb{120, 215, 255}, Rgb{20, 45, 110}, t);
            if (InsideEllipse(dx, y, -1.0f, 18.5f, 0.9f, 2.6f)) c = Lerp(c, Rgb{235, 250, 255}, 0.85f);  // glint
            return c;
        }
        case WING: {
            // Darker towards the tips, a lit leading edge, a red band along it.
            const float span = std::clamp((u - 4.0f) / 17.0f, 0.0f, 1.0f);
            Rgb c = Scale(Rgb{128, 140, 162}, (1.0f - 0.25f * span) * leftLit);
            const float lead = 27.0f + (u - 4.0f) * (22.0f / 17.0f);  // leading edge height at u
            const float behind = y - lead;
            if (behind < 1.0f) c = Lerp(c, Rgb{215, 222, 235}, 0.7f);
            else if (behind > 3.0f && behind < 5.0f && u > 8.0f) c = Scale(Rgb{200, 52, 44}, leftLit);
            if (y > 54.0f) c = Scale(c, 0.7f);  // trailing flap
            return c;
        }
        case GUN:
            return Scale(Rgb{96, 102, 116}, RoundShade((u - 20.6f) / 1.2f * (dx < 0 ? -1.0f : 1.0f)) * leftLit);
        case NACELLE: {
            const float side = std::clamp((dx - (dx < 0 ? -7.0f : 7.0f)) / 2.7f, -1.0f, 1.0f);
            Rgb c = Scale(Rgb{150, 156, 172}, RoundShade(side));
            if (y > 58.5f) c = Scale(c, 0.75f);
            return c;
        }
        case NOZZLE:
            return Rgb{58, 60, 70};
        case OUTLINE:
            return Rgb{16, 20, 30};
        case NONE:
            break;
    }
    return Rgb{0, 0, 0};
}

// The engine flames: a white-hot core fading to orange, with alpha.
void FlameAt(float x, float y, Rgb &color, float &alpha) {
    alpha = 0.0f;
    const float u = std::fabs(x - kAxis);
    const float dx = (u - 7.0f) / 2.4f, dy = (y - 63.5f) / 6.5f;
    if (dy < 0.0f) return;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d >= 1.0f) return;
    alpha = std::clamp((1.0f - d) * 2.2f, 0.0f, 1.0f);
    color = Lerp(Rgb{255, 252, 225}, Rgb{255, 110, 15}, d * 1.2f);
}

Image PaintShip() {
    const int sw = kShipW * kSub, sh = kShipH * kSub;
    std::vector<Part> parts(static_cast<size_t>(sw) * sh);
    auto sampleX = [](int i) { return (static_cast<float>(i) + 0.5f) / kSub; };
    for (int j = 0; j < sh; j++)
        for (int i = 0; i < sw; i++) parts[static_cast<size_t>(j) * sw + i] = PartAt(sampleX(i), sampleX(j));

    auto partAt = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= sw || j >= sh) return NONE;
        return parts[static_cast<size_t>(j) * sw + i];
    };
    std::vector<Rgb> color(parts.size());
    std::vector<float> alpha(parts.size(), 0.0f);
    for (int j = 0; j < sh; j++) {
        for (int i = 0; i < sw; i++) {
            const size_t k = static_cast<size_t>(j) * sw + i;
            Part part = parts[k];
            // A part's edge over a lower part leaves a thin dark seam; empty
            // samples near the ship make its outline, one pixel wide.
            bool seam = false, nearShip = false;
            for (int dj = -kSub; dj <= kSub; dj++)
                for (int di = -kSub; di <= kSub; di++) {
                    const Part other = partAt(i + di, j + dj);
                    const int dist2 = di * di + dj * dj;
                    if (other != NONE && dist2 <= kSub * kSub) nearShip = true;
                    if (part != NONE && other > part && other != NOZZLE && dist2 <= 2) seam = true;
                }
            if (part == NONE && nearShip) part = OUTLINE;
            if (part == NONE) continue;
            Rgb c = ShadePart(part, sampleX(i), sampleX(j));
            if (seam) c = Scale(c, 0.55f);
            color[k] = c;
            alpha[k] = 1.0f;
        }
    }
    // Flames behind the nozzles, over the outline.
    for (int j = 0; j < sh; j++)
        for (int i = 0; i < sw; i++) {
            const size_t k = static_cast<size_t>(j) * sw + i;
            if (parts[k] == NOZZLE || parts[k] == NACELLE) continue;
            Rgb fc{};
            float fa = 0.0f;
            FlameAt(sampleX(i), sampleX(j), fc, fa);
            if (fa <= 0.0f) continue;
            // Source over, with premultiplied colours.
            const float out = fa + alpha[k] * (1.0f - fa);
            const Rgb below = Scale(color[k], alpha[k] * (1.0f - fa));
            color[k] = Scale(Rgb{fc.r * fa + below.r, fc.g * fa + below.g, fc.b * fa + below.b}, 1.0f / out);
            alpha[k] = out;
        }

    Image img = GenImageColor(kShipW, kShipH, BLANK);
    auto *px = static_cast<unsigned char *>(img.data);
    for (int y = 0; y < kShipH; y++)
        for (int x = 0; x < kShipW; x++) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sj = 0; sj < kSub; sj++)
                for (int si = 0; si < kSub; si++) {
                    const size_t k = static_cast<size_t>(y * kSub + sj) * sw + (x * kSub + si);
                    r += color[k].r * alpha[k];
                    g += color[k].g * alpha[k];
                    b += color[k].b * alpha[k];
                    a += alpha[k];
                }
            unsigned char *p = px + 4 * (static_cast<size_t>(y) * kShipW + x);
            if (a > 0.0f) {
                p[0] = Byte(r / a);
                p[1] = Byte(g / a);
                p[2] = Byte(b / a);
            }
            p[3] = Byte(a / (kSub * kSub) * 255.0f);
        }
    return img;
}

// ---- The coin --------------------------------------------------------------------------
// A gold coin turning about its vertical axis. Each pixel is a shade on one
// gold ramp (palette entries 1..255); entry 0 is the opaque black background,
// and no entry of the ramp is black, so the game keys out only the background.

constexpr int kCoinSize = 24;
constexpr int kCoinFrames = 10;
constexpr int kCoinDelay = 8;            // 1/100 s per frame: about 12 per second
constexpr float kCoinRadius = 10.6f;     // px
constexpr float kCoinCentre = kCoinSize / 2.0f;
constexpr int kRampSize = 255;

// The ramp from dark bronze through gold to a pale highlight.
Rgb RampColor(float t) {
    if (t < 0.55f) return Lerp(Rgb{70, 40, 8}, Rgb{232, 170, 36}, t / 0.55f);
    return Lerp(Rgb{232, 170, 36}, Rgb{255, 248, 200}, (t - 0.55f) / 0.45f);
}

// The face's relief: a raised rim and a five-pointed star, in face coordinates
// (-1..1); returns a brightness offset.
float Relief(float fx, float fy) {
    const float r = std::sqrt(fx * fx + fy * fy);
    if (r > 0.80f) return r > 0.88f ? 0.10f : -0.12f;  // rim, then its inner groove
    const float angle = std::atan2(fx, -fy);
    const float spoke = std::fabs(std::fmod(angle + 2.0f * kPi + kPi / 5.0f, 2.0f * kPi / 5.0f) - kPi / 5.0f);
    const float starEdge = 0.58f * (1.0f - 0.62f * std::min(spoke / (kPi / 5.0f), 1.0f));
    if (r < starEdge) return 0.20f - 0.14f * (fx + fy);  // the star, lit from the upper left
    if (r < starEdge + 0.08f) return -0.12f;             // the groove around it
    return 0.0f;
}

// Shade (0..1) of the coin in frame `frame` at pixel sample (x, y), or a
// negative value where the background shows.
float CoinShade(int frame, float x, float y) {
    const float turn = 2.0f * kPi * static_cast<float>(frame) / kCoinFrames;
    const float c = std::cos(turn);
    const float halfWidth = kCoinRadius * std::max(std::fabs(c), 0.12f);
    const float dx = x - kCoinCentre, dy = y - kCoinCentre;
    const float ey = dy / kCoinRadius;
    if (ey * ey > 1.0f) return -1.0f;
    const float faceX = dx / halfWidth;
    const float edge = std::sqrt(1.0f - ey * ey);  // the face's half-width at this row, in face units
    const float thickness = 1.6f * std::fabs(std::sin(turn)) / halfWidth;  // the coin's edge seen at an angle
    const float side = std::sin(turn) >= 0.0f ? 1.0f : -1.0f;
    if (std::fabs(faceX) <= edge) {
        const float fx = faceX * (c >= 0.0f ? 1.0f : -1.0f);  // the back shows the same face mirrored
        const float base = 0.55f - 0.18f * (dx / kCoinRadius) - 0.14f * ey;
        const float shine = 0.35f * std::exp(-std::pow((faceX + ey * 0.6f - 1.6f * std::sin(turn)), 2.0f) * 3.0f);
        return std::clamp(base + Relief(fx, ey) + shine, 0.0f, 1.0f);
    }
    // The milled edge beside the face, on the side turned towards the viewer.
    const float beyond = (faceX - side * edge) * side;
    if (beyond > 0.0f && beyond <= thickness) return 0.25f + 0.12f * std::sin(y * 2.6f);
    return -1.0f;
}

bool WriteCoinGif(const std::string &path) {
    std::array<GifColorType, 256> colors{};
    colors[0] = {0, 0, 0};
    for (int i = 1; i <= kRampSize; i++) {
        const Rgb c = RampColor(static_cast<float>(i - 1) / (kRampSize - 1));
        colors[i] = {Byte(c.r), Byte(c.g), Byte(c.b)};
    }
    int error = 0;
    GifFileType *gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) return false;
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(256, colors.data());
    bool ok = map && EGifPutScreenDesc(gif, kCoinSize, kCoinSize, 8, 0, map) == GIF_OK;

    // Loop for ever.
    static const GifByteType kNetscape[] = "NETSCAPE2.0";
    const GifByteType loop[3] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, kNetscape) == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;

    std::vector<GifPixelType> row(kCoinSize);
    for (int frame = 0; ok && frame < kCoinFrames; frame++) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = kCoinDelay;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, kCoinSize, kCoinSize, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < kCoinSize; y++) {
            for (int x = 0; x < kCoinSize; x++) {
                // 4 x 4 samples: the shade is averaged over the covered ones;
                // pixels less than a third covered stay background.
                float sum = 0.0f;
                int covered = 0;
                for (int sj = 0; sj < kSub; sj++)
                    for (int si = 0; si < kSub; si++) {
                        const float s = CoinShade(frame, x + (si + 0.5f) / kSub, y + (sj + 0.5f) / kSub);
                        if (s >= 0.0f) {
                            sum += s;
                            covered++;
                        }
                    }
                if (covered * 3 < kSub * kSub) {
                    row[x] = 0;
                    continue;
                }
                // Partly covered edge pixels darken towards bronze: a crisp rim.
                const float coverage = static_cast<float>(covered) / (kSub * kSub);
                const float shade = sum / covered * (0.35f + 0.65f * coverage);
                row[x] = static_cast<GifPixelType>(1 + std::lround(shade * (kRampSize - 1)));
            }
            ok = EGifPutLine(gif, row.data(), kCoinSize) == GIF_OK;
        }
    }
    if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    GifFreeMapObject(map);
    chmod(path.c_str(), 0644);  // giflib creates the file readable by its owner only
    return ok;
}

}  // namespace

bool GenerateShipAssets(const std::string &root) {
    MakeFolder(root + "/graphics");
    Image ship = PaintShip();
    bool ok = ExportPicture(ship, root + "/graphics/CorvaneShip.png");
    UnloadImage(ship);
    ok = WriteCoinGif(root + "/graphics/CoinAni.gif") && ok;
    if (!ok) std::fprintf(stderr, "ship assets: a file could not be written\n");
    return ok;
}
