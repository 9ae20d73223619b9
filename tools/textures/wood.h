#pragma once

#include <cstdint>

#include "textures/picture.h"

namespace tessaro::textures {

// Value noise in 0..1 at (x, y): random values at the whole-number points, blended smoothly
// between them; the same for the same seed.
double Noise(double x, double y, std::uint32_t seed);
// Four octaves of noise, each twice as fine and half as strong as the one before, in 0..1.
double Turbulence(double x, double y, std::uint32_t seed);

// A kind of wood: the pale early wood and the dark late wood of its growth rings, how many rings
// cross a unit, and how far the grain wanders.
struct WoodKind {
  Colour early;
  Colour late;
  double ringsPerUnit = 4.0;
  double wander = 0.5;
  std::uint32_t seed = 1;
};

// The colour of a flat-sawn plank of `kind` at (x, y), in units of the thing it covers, its grain
// running along x: wandering growth rings crossed by fine streaks of fibre.
Colour Wood(const WoodKind& kind, double x, double y);

}  // namespace tessaro::textures
