#include "textures/wood.h"

#include <cmath>

namespace tessaro::textures {
namespace {

// A number in 0..1 hashed from a lattice point and a seed.
double LatticeValue(std::int64_t x, std::int64_t y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                    static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return (h >> 8) / 16777216.0;
}

// 0 at 0, 1 at 1, level at both ends.
double Smooth(double t) {
  return t * t * (3.0 - 2.0 * t);
}

}  // namespace

double Noise(double x, double y, std::uint32_t seed) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int64_t>(fx);
  const auto iy = static_cast<std::int64_t>(fy);
  const double tx = Smooth(x - fx);
  const double ty = Smooth(y - fy);
  const double below = LatticeValue(ix, iy, seed) +
                       (LatticeValue(ix + 1, iy, seed) - LatticeValue(ix, iy, seed)) * tx;
  const double above = LatticeValue(ix, iy + 1, seed) +
                       (LatticeValue(ix + 1, iy + 1, seed) - LatticeValue(ix, iy + 1, seed)) * tx;
  return below + (above - below) * ty;
}

double Turbulence(double x, double y, std::uint32_t seed) {
  double sum = 0.0;
  double strength = 0.5;
  double scale = 1.0;
  for (std::uint32_t octave = 0; octave < 4; ++octave) {
    sum += Noise(x * scale, y * scale, seed + octave) * strength;
    strength *= 0.5;
    scale *= 2.0;
  }
  return sum / 0.9375;
}

Colour Wood(const WoodKind& kind, double x, double y) {
  const double warp = Turbulence(x * 0.3, y * 1.4, kind.seed);
  // The saw cut the log's rings along its length at a depth that drifts slowly, so they run in
  // long stripes where the cut is deep and close into arches where it nears the heart.
  const double across = y + kind.wander * warp;
  const double depth = 0.15 + 1.3 * Noise(x * 0.16, 0.5, kind.seed + 11);
  const double rings = std::sqrt(across * across + depth * depth) * kind.ringsPerUnit;
  // Each year's ring is dark late wood fading into pale early wood on either side; the fade has no
  // step, so the grain stays smooth where a texel covers much of the table.
  const double fromLate = std::abs(2.0 * (rings - std::floor(rings)) - 1.0);
  const double late = fromLate * fromLate * fromLate * fromLate * fromLate * fromLate;
  const double fibre = Noise(x * 2.5, y * 70.0, kind.seed + 23);
  const double tone = 0.93 + 0.12 * fibre - 0.05 * warp;
  const Colour wood = Mix(kind.early, kind.late, 0.15 + 0.7 * late);
  return {wood.r * tone, wood.g * tone, wood.b * tone, 1.0};
}

}  // namespace tessaro::textures
