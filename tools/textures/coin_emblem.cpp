#include "textures/coin_emblem.h"

#include <algorithm>
#include <cmath>

namespace tessaro::textures {
namespace {

constexpr double kStrength = 0.3;  // the emblem's opacity at its strongest
constexpr double kRingRadius = 0.41;
constexpr double kRingHalfWidth = 0.012;
constexpr double kStrokeHalfWidth = 0.011;
constexpr double kSquares[] = {0.2, 0.135, 0.07};  // half sides, about the middle

// How far (x, y), measured from the middle, lies from the emblem's strokes.
double EmblemDistance(double x, double y) {
  const double ring = std::abs(std::sqrt(x * x + y * y) - kRingRadius) - kRingHalfWidth;
  const double ax = std::abs(x);
  const double ay = std::abs(y);
  double nearest = ring;
  for (const double half : kSquares) {
    // The outline of a square: distance to its border where it lies within the square's reach.
    const double outside = std::max(ax, ay) - half;
    nearest = std::min(nearest, std::abs(outside) - kStrokeHalfWidth);
  }
  // The joining lines along the axes, from the inner square to the outer.
  const double inner = kSquares[2];
  const double outer = kSquares[0];
  const double alongX = std::max({ay, inner - ax, ax - outer});
  const double alongY = std::max({ax, inner - ay, ay - outer});
  return std::min({nearest, alongX - kStrokeHalfWidth, alongY - kStrokeHalfWidth});
}

}  // namespace

Picture CoinEmblem(int side) {
  const double pixel = 1.0 / side;
  return Picture(side, side, [pixel](Place place) {
    const double distance = EmblemDistance(place.x - 0.5, place.y - 0.5);
    const double covered = std::clamp(0.5 - distance / pixel, 0.0, 1.0);
    return Colour{1.0, 1.0, 1.0, kStrength * covered};
  });
}

}  // namespace tessaro::textures
