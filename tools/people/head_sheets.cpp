/*
 * Builds the edge curves and sheet settings for layers over the head; the curves are functions of
 * the angle phi, evaluated later.
 */
#include "people/head_sheets.h"

#include <cmath>

namespace tessaro::people {

Edge AroundHead(float back, float side, float front) {
  // e(phi) = a + b cos(phi) + c cos(2 phi) through the three values.
  const float b = 0.5f * (back - front);
  // Back lies at phi 0, front at pi, side at both quarter turns, where cos(2 phi) is -1. For 4.8,
  // 6.8, 8.1: a = 6.625, b = -1.65, c = -0.175.
  const float a = 0.5f * (0.5f * (back + front) + side);
  const float c = a - side;
  return [a, b, c](float phi) { return a + b * std::cos(phi) + c * std::cos(2.0f * phi); };
}

Sheet OverHead(Edge edge, float offset, UvRect uv) {
  Sheet sheet;
  sheet.from = std::move(edge);
  sheet.to = Level(kCrownS);
  sheet.offset = offset;
  sheet.thickness = offset + 0.01f;
  sheet.uv = {uv.u0, uv.v1, uv.u1, uv.v0};
  return sheet;
}

Sheet OnFace(float from, float to, float halfWidth, float offset, UvRect uv) {
  Sheet sheet;
  sheet.phiFrom = kFront - halfWidth;
  sheet.phiTo = kFront + halfWidth;
  sheet.from = Level(from);
  sheet.to = Level(to);
  sheet.offset = offset;
  sheet.thickness = offset + 0.006f;
  sheet.uv = uv;
  return sheet;
}

}  // namespace tessaro::people
