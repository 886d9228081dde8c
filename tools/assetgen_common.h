// Shared pieces of the asset generator.
#pragma once

#include <cstdint>
#include <string>

#include "raylib.h"

// Each area of the game writes its own files below root; false on a failed write.
bool GenerateShellAssets(const std::string &root);  // logos, version text
bool GenerateSceneAssets(const std::string &root);  // planets, galaxy
bool GenerateShipAssets(const std::string &root);   // ship sprite, coin animation
bool GenerateAudioAssets(const std::string &root);  // the five clips

// Writes a picture as the smallest PNG that decodes to the same pixels; false
// on a failed write.
bool ExportPicture(const Image &image, const std::string &path);

// A small deterministic generator, so that the assets do not change between runs.
struct AssetRandom {
    uint64_t state;
    explicit AssetRandom(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 16);
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() & 0xFFFFFF) / 16777216.0f; }
    // Uniform in [a, b).
    float Range(float a, float b) { return a + (b - a) * Unit(); }
};
