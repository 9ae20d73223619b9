#pragma once

#include <array>
#include <cstdint>

#include "engine/runtime/random_source.h"

namespace tessaro::engine {

// A colour with components in [0, 1].
struct Rgba {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

// The engine's random generator (xoshiro128**). The same seed gives the same sequence on every
// machine. Not safe for concurrent use: the shared instance belongs to the main thread, and code
// that draws on other threads owns a generator of its own.
class Random final : public RandomSource {
 public:
  explicit Random(std::uint32_t seed = 0);

  void Seed(std::uint32_t seed);

  // Uniform in [0, 1], both ends included.
  float Value() override;
  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform in [min, max), the top excluded; min when max <= min.
  int Range(int min, int max);
  // A uniform point inside the ball of radius 1 around the origin.
  std::array<float, 3> InsideUnitSphere();
  // Hue, saturation, value and alpha each drawn uniformly from its range, converted to RGB.
  Rgba ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                float alphaMin = 1.0f, float alphaMax = 1.0f);

  // The generator shared by the frame loop and every component; seeded with 0 until someone
  // seeds it.
  static Random& Shared();

 private:
  std::uint32_t NextBits();

  std::array<std::uint32_t, 4> state_{};
};

// Converts hue, saturation and value (each in [0, 1]) to red, green and blue.
Rgba HsvToRgb(float hue, float saturation, float value, float alpha);

}  // namespace tessaro::engine
