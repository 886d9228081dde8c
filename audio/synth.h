// Two rules that the synthesized effects and the level music share: how a
// sine of a given pitch is taken at a given time, and how a computed value
// becomes a stored 16-bit sample.
#pragma once

#include <cmath>
#include <cstdint>

// 2π in single precision.
constexpr float kTwoPi = 6.2831855f;

// Full scale of a stored 16-bit sample.
constexpr float kSampleScale = 32767.0f;

// Sine of `hz` hertz at `seconds`; the phase is the plain single-precision
// product 2π · hz · seconds, never accumulated.
inline float SineAt(float hz, float seconds) { return std::sin(kTwoPi * hz * seconds); }

// A value within -1 to 1 as a stored sample: scaled and truncated toward zero.
inline int16_t StoredSample(float value) { return static_cast<int16_t>(value * kSampleScale); }
