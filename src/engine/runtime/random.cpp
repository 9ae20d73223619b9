/*
 * Turns a 32-bit seed into a repeatable stream of floats, integers, points and colours, and
 * converts HSV to RGB. Seeding fills four state words, NextBits steps them once per call, and the
 * other draws are built on that step. The order and number of calls therefore decide every later
 * result; InsideUnitSphere uses a varying number.
 */
#include "engine/runtime/random.h"

#include <algorithm>
#include <cmath>

namespace tessaro::engine {
namespace {

std::uint32_t RotateLeft(std::uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

// SplitMix32 spreads one seed word over the four state words, which must not all be zero.
std::uint32_t SplitMix(std::uint32_t& x) {
  std::uint32_t z = (x += 0x9e3779b9u);
  z = (z ^ (z >> 16)) * 0x85ebca6bu;
  z = (z ^ (z >> 13)) * 0xc2b2ae35u;
  return z ^ (z >> 16);
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

Random::Random(std::uint32_t seed) {
  Seed(seed);
}

void Random::Seed(std::uint32_t seed) {
  // SplitMix advances the local seed on each call, so the four words differ and even seed 0 leaves
  // a non-zero state.
  for (std::uint32_t& word : state_) word = SplitMix(seed);
}

std::uint32_t Random::NextBits() {
  const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 11);
  return result;
}

float Random::Value() {
  // 24 bits fit a float exactly, so both 0 and 1 are reached and every step is equally likely.
  constexpr float kTop = 16777215.0f;
  return static_cast<float>(NextBits() >> 8) / kTop;
}

float Random::Range(float min, float max) {
  return Lerp(min, max, Value());
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting, since max - min can exceed an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Keeps the top half of the 64-bit product, which is below span: for Range(1, 7), span is 6 and
  // bits 0x80000000 give offset 3, so the result is 4.
  const std::uint64_t offset = (static_cast<std::uint64_t>(NextBits()) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

std::array<float, 3> Random::InsideUnitSphere() {
  while (true) {
    const std::array<float, 3> p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // About 52% of the cube's points pass; the others are redrawn.
    if (p[0] * p[0] + p[1] * p[1] + p[2] * p[2] <= 1.0f) return p;
  }
}

Rgba Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                      float valueMin, float valueMax, float alphaMin, float alphaMax) {
  // Separate statements fix the order of the draws; the order of function arguments is
  // unspecified.
  const float hue = Range(hueMin, hueMax);
  const float saturation = Range(saturationMin, saturationMax);
  const float value = Range(valueMin, valueMax);
  const float alpha = Range(alphaMin, alphaMax);
  return HsvToRgb(hue, saturation, value, alpha);
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

Rgba HsvToRgb(float hue, float saturation, float value, float alpha) {
  const float h = (hue - std::floor(hue)) * 6.0f;  // hue wraps around the colour circle
  // A tiny negative hue can round up to h = 6; the clamp makes that sector 5 with f = 1, which
  // gives the same colour as hue 0.
  const int sector = std::min(static_cast<int>(h), 5);
  const float f = h - static_cast<float>(sector);
  const float p = value * (1.0f - saturation);
  const float q = value * (1.0f - saturation * f);
  const float t = value * (1.0f - saturation * (1.0f - f));
  switch (sector) {
    case 0:
      return {value, t, p, alpha};
    case 1:
      return {q, value, p, alpha};
    case 2:
      return {p, value, t, alpha};
    case 3:
      return {p, q, value, alpha};
    case 4:
      return {t, p, value, alpha};
    default:
      return {value, p, q, alpha};
  }
}

}  // namespace tessaro::engine
