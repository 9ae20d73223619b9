/*
 * Makes cloth patterns as functions from a place in metres to a colour, and paints them into
 * rectangles of a picture. The pattern makers capture their settings by value, so a Fabric stays
 * usable after the call that made it. Dress scales a place in the area to metres and asks the
 * Fabric for its colour, going through Shade, which relies on InArea to find that place. Periods,
 * cells and spacings are divisors and must not be zero.
 */
#include "people/fabrics.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace tessaro::people {
namespace {

// Where x falls in its period, 0 to 1.
float Phase(float x, float period) {
  // Floor keeps the result in range left of zero too: -0.25 with period 1 gives 0.75.
  const float t = x / period;
  return t - std::floor(t);
}

}  // namespace

Fabric Plain(Colour colour) {
  return [colour](glm::vec2) { return colour; };
}

Fabric Stripes(Colour base, Colour stripe, float period, float width, bool across) {
  return [=](glm::vec2 at) {
    // With period 0.1 and width 0.03, a place at 0.22 lies 0.02 into its band and gets the stripe.
    return Phase(across ? at.y : at.x, period) * period < width ? stripe : base;
  };
}

Fabric Checks(Colour a, Colour b, float cell) {
  return [=](glm::vec2 at) {
    // Testing the lowest bit also works for negative sums, where a remainder could be -1.
    const int parity = static_cast<int>(std::floor(at.x / cell) + std::floor(at.y / cell));
    return (parity & 1) == 0 ? a : b;
  };
}

Fabric Gingham(Colour base, Colour band, float cell, float width) {
  return [=](glm::vec2 at) {
    const bool down = Phase(at.x, cell) * cell < width;
    const bool round = Phase(at.y, cell) * cell < width;
    // One band covers 0.55; where two cross, the sum of 1.1 is capped at 1.
    const float cover = (down ? 0.55f : 0.0f) + (round ? 0.55f : 0.0f);
    return Mix(base, band, std::min(cover, 1.0f));
  };
}

Fabric Dots(Colour base, Colour dot, float spacing, float radius) {
  return [=](glm::vec2 at) {
    const float row = std::floor(at.y / spacing);
    // Odd rows move half a spacing sideways; abs keeps the shift positive above row zero.
    const float shift = std::fmod(std::abs(row), 2.0f) * 0.5f * spacing;
    const glm::vec2 cell{Phase(at.x + shift, spacing) - 0.5f, Phase(at.y, spacing) - 0.5f};
    return glm::length(cell * spacing) < radius ? dot : base;
  };
}

Fabric Diamonds(Colour base, Colour diamond, Colour line, float width, float height) {
  return [=](glm::vec2 at) {
    const float u = Phase(at.x, width) - 0.5f;
    const float v = Phase(at.y, height) - 0.5f;
    const float d = std::abs(u) * 2.0f + std::abs(v) * 2.0f;
    // The lines run along both diagonals of the cell, crossing at its centre and corners, and are
    // tested first so they lie over the diamonds.
    const float a = Phase(at.x / width + at.y / height, 1.0f);
    const float b = Phase(at.x / width - at.y / height, 1.0f);
    if (a < 0.05f || b < 0.05f) return line;
    return d < 1.0f ? diamond : base;
  };
}

Fabric Twill(Colour base, Colour thread, float pitch) {
  return [=](glm::vec2 at) { return Phase(at.x + at.y, pitch) < 0.5f ? thread : base; };
}

Fabric TwoTone(const Fabric& upper, const Fabric& lower, float split) {
  return [=](glm::vec2 at) { return at.y < split ? upper(at) : lower(at); };
}

// Accepts areas with swapped edges. The upper bounds are excluded, so a point on a shared edge
// belongs to one neighbour, and an empty area returns false before the division. On false, local
// is left untouched.
bool InArea(const UvRect& area, glm::vec2 uv, glm::vec2& local) {
  const float u0 = std::min(area.u0, area.u1);
  const float u1 = std::max(area.u0, area.u1);
  const float v0 = std::min(area.v0, area.v1);
  const float v1 = std::max(area.v0, area.v1);
  if (uv.x < u0 || uv.x >= u1 || uv.y < v0 || uv.y >= v1) return false;
  local = {(uv.x - u0) / (u1 - u0), (uv.y - v0) / (v1 - v0)};
  return true;
}

void Shade(Picture& picture, const UvRect& area,
           const std::function<Colour(glm::vec2 local, Colour was)>& shade) {
  const glm::vec2 from{std::min(area.u0, area.u1), std::min(area.v0, area.v1)};
  const glm::vec2 to{std::max(area.u0, area.u1), std::max(area.v0, area.v1)};
  picture.ShadeWithin(from, to, [&](glm::vec2 uv, Colour was) {
    glm::vec2 local;
    return InArea(area, uv, local) ? shade(local, was) : was;
  });
}

void Dress(Picture& picture, const UvRect& area, glm::vec2 size, const Fabric& fabric) {
  Shade(picture, area, [&](glm::vec2 local, Colour) { return fabric(local * size); });
}

}  // namespace tessaro::people
