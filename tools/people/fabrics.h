#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "people/painting.h"
#include "people/sheet.h"

namespace tessaro::people {

// The colour of a cloth at a place on it, in metres: x round the body part, y down it.
using Fabric = std::function<Colour(glm::vec2 at)>;

Fabric Plain(Colour colour);
// Bands `period` apart, `width` wide: across the part (rings round it) or along it.
Fabric Stripes(Colour base, Colour stripe, float period, float width, bool across = true);
Fabric Checks(Colour a, Colour b, float cell);
// Two sets of translucent bands crossing (shirting, tartan).
Fabric Gingham(Colour base, Colour band, float cell, float width);
Fabric Dots(Colour base, Colour dot, float spacing, float radius);
Fabric Diamonds(Colour base, Colour diamond, Colour line, float width, float height);
// Fine diagonal weave (denim, tweed) of two close colours.
Fabric Twill(Colour base, Colour thread, float pitch);
// One fabric above `split` (metres down the part), another below.
Fabric TwoTone(const Fabric& upper, const Fabric& lower, float split);

// Every pixel of `area` from where it lies in the area (0..1 each way) and its colour.
void Shade(Picture& picture, const UvRect& area,
           const std::function<Colour(glm::vec2 local, Colour was)>& shade);

// Paints `area` of the picture with `fabric`, the area spanning `size` metres of the part.
void Dress(Picture& picture, const UvRect& area, glm::vec2 size, const Fabric& fabric);

// The place in `area` (0..1 each way) of a point of the picture, or nothing outside it.
bool InArea(const UvRect& area, glm::vec2 uv, glm::vec2& local);

}  // namespace tessaro::people
