// The scene's background pictures: a ringed gas giant and a spiral galaxy that
// pass behind the stars, and a blue ocean world that passes in front of them.
// Each is painted per pixel on a transparent canvas, supersampled so that every
// edge is smooth; the light comes from the upper left in all three.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/assetgen_common.h"

namespace {

//----------------------------------------------------------------------------------
// Defines
//----------------------------------------------------------------------------------
constexpr int kSupersample = 3;  // samples per pixel along each axis
constexpr float kPi = 3.14159265f;

//----------------------------------------------------------------------------------
// Small vector and colour maths
//----------------------------------------------------------------------------------
struct V3 {
    float x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Normalise(V3 a) { return a * (1.0f / std::sqrt(Dot(a, a))); }

// Linear colour, each channel 0..1 (may exceed 1 before clamping).
struct Rgb {
    float r, g, b;
};
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb operator*(Rgb a, float s) { return {a.r * s, a.g * s, a.b * s}; }
Rgb Mix(Rgb a, Rgb b, float t) { return a * (1.0f - t) + b * t; }
Rgb Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f};
}

// A sample: premultiplied colour and coverage.
struct Sample {
    Rgb c;
    float a;
};
// `top` over `below`, both premultiplied.
Sample Over(Sample top, Sample below) { return {top.c + below.c * (1.0f - top.a), top.a + below.a * (1.0f - top.a)}; }
Sample Opaque(Rgb c, float coverage) { return {c * coverage, coverage}; }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Smooth(float e0, float e1, float v) {
    const float t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

//----------------------------------------------------------------------------------
// Value noise in three dimensions, so that sphere surfaces are not stretched
//----------------------------------------------------------------------------------
float Hash(int x, int y, int z, uint32_t seed) {
    uint32_t h = seed ^ 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(z) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFF) / 16777215.0f;
}

float Noise(V3 p, uint32_t seed) {
    const int xi = static_cast<int>(std::floor(p.x)), yi = static_cast<int>(std::floor(p.y)),
              zi = static_cast<int>(std::floor(p.z));
    const float fx = p.x - std::floor(p.x), fy = p.y - std::floor(p.y), fz = p.z - std::floor(p.z);
    const float ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy), uz = fz * fz * (3 - 2 * fz);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    float c[2][2][2];
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            for (int k = 0; k < 2; k++) c[i][j][k] = Hash(xi + i, yi + j, zi + k, seed);
    const float x00 = lerp(c[0][0][0], c[1][0][0], ux), x10 = lerp(c[0][1][0], c[1][1][0], ux);
    const float x01 = lerp(c[0][0][1], c[1][0][1], ux), x11 = lerp(c[0][1][1], c[1][1][1], ux);
    return lerp(lerp(x00, x10, uy), lerp(x01, x11, uy), uz);
}

// Fractal sum of noise octaves, 0..1.
float Fbm(V3 p, int octaves, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; i++) {
        sum += amp * Noise(p, seed + static_cast<uint32_t>(i) * 101u);
        norm += amp;
        amp *= 0.5f;
        p = p * 2.03f + V3{1.7f, 9.2f, 3.1f};
    }
    return sum / norm;
}

//----------------------------------------------------------------------------------
// Canvas
//----------------------------------------------------------------------------------

// Paints a transparent canvas by averaging kSupersample² samples per pixel of
// `shade(x, y)` (premultiplied), then writes it as straight-alpha RGBA.
template <typename Shader>
bool PaintAndExport(const std::string &path, int width, int height, Shader shade) {
    Image image = GenImageColor(width, height, BLANK);
    auto *pixels = static_cast<Color *>(image.data);
    const float step = 1.0f / kSupersample;
    for (int py = 0; py < height; py++) {
        for (int px = 0; px < width; px++) {
            Sample sum{{0, 0, 0}, 0};
            for (int sy = 0; sy < kSupersample; sy++) {
                for (int sx = 0; sx < kSupersample; sx++) {
                    const Sample s = shade(px + (sx + 0.5f) * step, py + (sy + 0.5f) * step);
                    sum = {sum.c + s.c, sum.a + s.a};
                }
            }
            const float n = kSupersample * kSupersample;
            const float a = Clamp01(sum.a / n);
            Color out = BLANK;
            if (a > 0.0f) {
                // NOTE: gamma 2.2 on the way out keeps dark gradients smooth.
                auto channel = [&](float premult) {
                    const float linear = Clamp01(premult / n / a);
                    return static_cast<unsigned char>(std::lround(std::pow(linear, 1.0f / 2.2f) * 255.0f));
                };
                out = {channel(sum.c.r), channel(sum.c.g), channel(sum.c.b),
                       static_cast<unsigned char>(std::lround(a * 255.0f))};
            }
            pixels[py * width + px] = out;
        }
    }
    const bool ok = ExportPicture(image, path);
    UnloadImage(image);
    return ok;
}

// Colours are given in sRGB and shaded in linear light.
Rgb Linear(Rgb c) { return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f)}; }

// A point on a sphere of radius r at (cx, cy): its unit normal (z towards the
// viewer) and the coverage of the disc's edge at this sample.
struct SpherePoint {
    V3 n;
    float coverage;  // 0 outside, 1 inside, a soft edge one pixel wide
    float d;         // distance from the centre in radii
};
SpherePoint OnSphere(float x, float y, float cx, float cy, float r) {
    const float dx = (x - cx) / r, dy = (y - cy) / r;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float coverage = Clamp01((1.0f - d) * r * kSupersample + 0.5f);
    const float z = std::sqrt(std::max(0.0f, 1.0f - dx * dx - dy * dy));
    return {{dx, dy, z}, coverage, d};
}

// Diffuse light with a soft terminator, so the shadow side fades instead of cutting off.
float SoftLambert(V3 n, V3 light) { return Smooth(-0.12f, 1.0f, Dot(n, light)); }

//----------------------------------------------------------------------------------
// Planet02: an ocean world with continents, clouds and a blue atmosphere
//----------------------------------------------------------------------------------
bool PaintOceanWorld(const std::string &path) {
    constexpr int kWidth = 800, kHeight = 360;
    constexpr float kCx = 585.0f, kCy = 180.0f, kR = 150.0f;
    const V3 light = Normalise({-0.78f, -0.42f, 0.42f});
    const Rgb deep = Linear(Hex(0x0B2A5C)), shallow = Linear(Hex(0x1F6FA8));
    const Rgb lowland = Linear(Hex(0x3F7A3A)), highland = Linear(Hex(0x9C8A5E)), ice = Linear(Hex(0xE8F0F6));
    const Rgb cloud = Linear(Hex(0xF4F7FA)), air = Linear(Hex(0x6FB6FF)), night = Linear(Hex(0x020610));

    return PaintAndExport(path, kWidth, kHeight, [&](float x, float y) {
        const SpherePoint p = OnSphere(x, y, kCx, kCy, kR);
        const float lit = SoftLambert(p.n, light);
        // The atmosphere: a glow that hugs the rim outside the disc, strongest on the lit side.
        const float rimLight = Smooth(-0.5f, 0.8f, Dot(Normalise({p.n.x, p.n.y, 0.25f}), light));
        const float halo = std::exp(-std::max(0.0f, p.d - 1.0f) * 28.0f) * (1.0f - p.coverage);
        Sample glow = {air * (halo * 0.85f * rimLight), halo * 0.85f * rimLight};
        if (p.coverage <= 0.0f) return glow;

        // Surface: continents where the noise rises above the sea level.
        const V3 q = p.n * 2.3f;
        const float height = Fbm(q, 6, 11);
        const float sea = 0.50f;
        const float latitude = std::fabs(p.n.y * 0.9f + p.n.z * 0.1f);
        Rgb surface;
        float specular = 0.0f;
        if (height < sea) {
            surface = Mix(deep, shallow, Smooth(sea - 0.16f, sea, height));
            const V3 half = Normalise(light + V3{0, 0, 1});
            specular = std::pow(std::max(0.0f, Dot(p.n, half)), 140.0f) * 0.45f;
        } else {
            surface = Mix(lowland, highland, Smooth(sea + 0.02f, sea + 0.16f, height));
        }
        surface = Mix(surface, ice, Smooth(0.80f, 0.90f, latitude + (height - 0.5f) * 0.3f));

        // Clouds in swirling belts, casting no shadow but softening the coast lines.
        const V3 warp = {Fbm(q * 1.3f, 3, 29), Fbm(q * 1.3f + V3{4, 1, 7}, 3, 31), Fbm(q * 1.3f + V3{2, 8, 3}, 3, 37)};
        const V3 swirl = {q.x * 1.3f + warp.x * 1.2f, q.y * 2.6f + warp.y * 1.2f, q.z * 1.3f + warp.z * 1.2f};
        const float clouds = Smooth(0.52f, 0.74f, Fbm(swirl, 6, 47)) * 0.9f;
        surface = Mix(surface, cloud, clouds * 0.9f);

        Rgb colour = surface * (0.03f + 0.97f * lit) + Rgb{1, 1, 1} * (specular * lit * (1.0f - clouds));
        colour = Mix(colour, night, (1.0f - lit) * 0.6f);
        // Scattering: the limb turns sky blue where the sunlight grazes it.
        const float limb = std::pow(1.0f - p.n.z, 2.5f);
        colour = colour + air * (limb * 0.9f * rimLight);
        return Over(Opaque(colour, p.coverage), glow);
    });
}

//----------------------------------------------------------------------------------
// Planet01: a banded gas giant with a storm and a tilted ring
//----------------------------------------------------------------------------------
bool PaintRingedGiant(const std::string &path) {
    constexpr int kWidth = 800, kHeight = 440;
    constexpr float kCx = 255.0f, kCy = 220.0f, kR = 112.0f;
    constexpr float kTilt = -0.33f;        // radians, the ring's slant on screen
    constexpr float kInclination = 0.30f;  // sine of the ring plane's opening towards the viewer
    constexpr float kRingInner = 1.32f, kRingOuter = 2.22f;  // radii of the planet
    const float cosT = std::cos(kTilt), sinT = std::sin(kTilt);
    const float cosI = std::sqrt(1.0f - kInclination * kInclination);
    // The light in the planet's slanted frame.
    const V3 screenLight = Normalise({-0.80f, -0.32f, 0.45f});
    const V3 light = {screenLight.x * cosT + screenLight.y * sinT, -screenLight.x * sinT + screenLight.y * cosT,
                      screenLight.z};
    const V3 ringNormal = {0.0f, -cosI, kInclination};
    const Rgb bands[] = {Linear(Hex(0xE9D8B4)), Linear(Hex(0xC89A63)), Linear(Hex(0xF1E4C6)),
                         Linear(Hex(0xA9683D)), Linear(Hex(0xDDBF8E)), Linear(Hex(0x8C5634))};
    constexpr int kBands = sizeof(bands) / sizeof(bands[0]);
    const Rgb storm = Linear(Hex(0xB8552E)), ringDust = Linear(Hex(0xD9C9A8)), ringIce = Linear(Hex(0xF2EBDD));

    // Density of the ring at a radius: bright bands and a dark gap.
    auto ringDensity = [&](float rho) {
        if (rho < kRingInner || rho > kRingOuter) return 0.0f;
        const float t = (rho - kRingInner) / (kRingOuter - kRingInner);
        float d = 0.55f + 0.25f * std::sin(t * 38.0f) * std::sin(t * 7.0f + 1.0f) + 0.2f * std::sin(t * 91.0f);
        d *= 1.0f - Smooth(0.60f, 0.62f, t) * (1.0f - Smooth(0.66f, 0.68f, t)) * 0.9f;  // the gap
        d *= Smooth(0.0f, 0.06f, t) * (1.0f - Smooth(0.90f, 1.0f, t));
        return Clamp01(d) * 0.85f;
    };
    auto ringColour = [&](float rho) { return Mix(ringDust, ringIce, Clamp01((rho - kRingInner) * 1.1f)); };

    return PaintAndExport(path, kWidth, kHeight, [&](float x, float y) {
        const float sx = x - kCx, sy = y - kCy;
        const float u = (sx * cosT + sy * sinT) / kR, v = (-sx * sinT + sy * cosT) / kR;
        const float d = std::sqrt(u * u + v * v);

        // The ring at this sample, and whether it lies in front of the planet.
        const float depthRing = v / kInclination * cosI;  // towards the viewer
        const float rho = std::sqrt(u * u + (v / kInclination) * (v / kInclination));
        Sample ring = {{0, 0, 0}, 0};
        if (const float density = ringDensity(rho); density > 0.0f) {
            const V3 point = {u, v, depthRing};
            // The planet's shadow across the ring, opposite the light.
            const float b = Dot(point, light), c = Dot(point, point) - 1.0f;
            const float shadow = b < 0.0f ? Smooth(-0.02f, 0.06f, b * b - c) : 0.0f;
            const float lit = 0.85f + 0.15f * kInclination;
            ring = Opaque(ringColour(rho) * (lit * (1.0f - 0.92f * shadow)), density);
        }

        // The planet.
        Sample planet = {{0, 0, 0}, 0};
        const float coverage = Clamp01((1.0f - d) * kR * kSupersample + 0.5f);
        if (coverage > 0.0f) {
            const V3 n = {u, v, std::sqrt(std::max(0.0f, 1.0f - u * u - v * v))};
            // Bands by latitude, stirred by turbulence.
            const V3 stretched = {n.x * 2.0f, n.y * 9.0f, n.z * 2.0f};
            const float turbulence = Fbm(stretched + V3{0, 0, 5}, 5, 73) - 0.5f;
            const float band = (n.y * 0.5f + 0.5f) * kBands * 2.2f + turbulence * 0.9f;
            const float f = band - std::floor(band);
            const int i = static_cast<int>(std::floor(band));
            Rgb colour = Mix(bands[((i % kBands) + kBands) % kBands], bands[((i + 1) % kBands + kBands) % kBands],
                             Smooth(0.25f, 0.75f, f));
            colour = colour * (0.92f + 0.16f * Fbm(V3{n.x * 6.0f, n.y * 40.0f, n.z * 6.0f}, 3, 91));
            // A great storm south of the equator.
            const float su = (n.x + 0.28f) / 0.20f, sv = (n.y - 0.32f) / 0.09f;
            const float stormMask = 1.0f - Smooth(0.6f, 1.0f, std::sqrt(su * su + sv * sv));
            colour = Mix(colour, storm, stormMask * 0.8f);
            // The ring's shadow on the planet.
            const float t = -Dot(n, ringNormal) / Dot(light, ringNormal);
            float ringShadow = 0.0f;
            if (t > 0.0f) {
                const V3 hit = n + light * t;
                ringShadow = ringDensity(std::sqrt(Dot(hit, hit)));
            }
            const float lit = SoftLambert(n, light) * (1.0f - 0.8f * ringShadow);
            colour = colour * (0.02f + 0.98f * lit);
            // A thin haze on the limb.
            colour = colour + Linear(Hex(0xFFE2B0)) * (std::pow(1.0f - n.z, 3.0f) * 0.25f * lit);
            planet = Opaque(colour, coverage);
        }

        // NOTE: the near half of the ring crosses in front of the planet, the far half hides behind it.
        return depthRing > 0.0f ? Over(ring, planet) : Over(planet, ring);
    });
}

//----------------------------------------------------------------------------------
// Galaxy01: a two-armed spiral galaxy seen at a slant, with dust lanes and star dust
//----------------------------------------------------------------------------------
bool PaintSpiralGalaxy(const std::string &path) {
    constexpr int kWidth = 800, kHeight = 420;
    constexpr float kCx = 340.0f, kCy = 210.0f;
    constexpr float kScale = 150.0f;      // px per unit of the disc
    constexpr float kSlant = 0.46f;       // the disc's height on screen per unit of width
    constexpr float kAngle = -0.38f;      // radians, the major axis's turn
    constexpr float kPitch = 0.45f;       // tan of the arms' pitch
    const float cosA = std::cos(kAngle), sinA = std::sin(kAngle);
    const Rgb core = Linear(Hex(0xFFE9C4)), arm = Linear(Hex(0xA9C4FF)), nebula = Linear(Hex(0xFF7FB0)),
              dust = Linear(Hex(0x3A2418));

    return PaintAndExport(path, kWidth, kHeight, [&](float x, float y) {
        const float sx = x - kCx, sy = y - kCy;
        const float u = (sx * cosA + sy * sinA) / kScale;
        const float v = (-sx * sinA + sy * cosA) / (kScale * kSlant);
        const float r = std::sqrt(u * u + v * v);
        const float theta = std::atan2(v, u);

        // Two logarithmic arms, roughened by noise.
        const float phase = theta - std::log(std::max(r, 0.02f)) / kPitch;
        const V3 q = {u * 3.0f, v * 3.0f, 0.5f};
        const float rough = Fbm(q, 5, 5) - 0.5f;
        const float wave = 0.5f + 0.5f * std::cos(2.0f * phase + rough * 2.4f);
        const float clumps = 0.55f + 0.9f * Fbm(q * 2.2f + V3{0, 0, 3}, 4, 23);
        const float arms = std::pow(wave, 2.2f) * std::exp(-r / 1.0f) * (0.3f + 0.7f * Smooth(0.04f, 0.25f, r)) * clumps;
        // Dust lanes trail along the inner edge of each arm.
        const float laneWave = 0.5f + 0.5f * std::cos(2.0f * phase - 0.9f + rough * 3.0f);
        const float lanes = std::pow(laneWave, 6.0f) * Smooth(0.18f, 0.4f, r) * std::exp(-r / 1.2f) * 0.7f;
        const float disc = std::exp(-r / 0.55f) * 0.4f + std::exp(-r / 1.2f) * 0.08f;
        const float bulge = std::exp(-(r * r) / 0.025f) * 1.6f + std::exp(-r / 0.2f) * 0.55f;

        // Star-forming knots along the arms.
        const float knots = Smooth(0.66f, 0.86f, Fbm(q * 5.0f, 3, 17)) * arms * 3.0f * Smooth(0.2f, 0.5f, r);
        // Star dust: single bright specks, denser where the arms are.
        const float speck = Hash(static_cast<int>(x), static_cast<int>(y), 0, 7);
        const float stars = (speck > 0.9985f - arms * 0.03f) ? (speck - 0.97f) * 30.0f * Smooth(1.7f, 0.8f, r) : 0.0f;

        Rgb light = core * bulge + Mix(core, arm, Smooth(0.05f, 0.5f, r)) * (arms * 1.7f + disc) + nebula * knots +
                    Rgb{0.9f, 0.95f, 1.0f} * (stars * 0.9f);
        light = light * (1.0f - Clamp01(lanes * 1.4f)) + dust * (lanes * 0.05f);
        // Emissive over black: coverage follows brightness, so the edges melt into space.
        const float brightness = std::max({light.r, light.g, light.b});
        const float alpha = Clamp01(brightness * 1.15f) * (1.0f - Smooth(1.6f, 2.2f, r));
        if (alpha <= 0.0f) return Sample{{0, 0, 0}, 0};
        return Sample{light * (alpha / std::max(brightness, 1e-4f)) * std::min(brightness, 1.0f), alpha};
    });
}

}  // namespace

bool GenerateSceneAssets(const std::string &root) {
    const std::string dir = root + "/graphics";
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    bool ok = true;
    ok = PaintRingedGiant(dir + "/Planet01.png") && ok;
    ok = PaintOceanWorld(dir + "/Planet02.png") && ok;
    ok = PaintSpiralGalaxy(dir + "/Galaxy01.png") && ok;
    return ok;
}
