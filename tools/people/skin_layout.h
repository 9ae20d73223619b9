#pragma once

#include "people/body.h"
#include "people/sheet.h"

namespace tessaro::people {

// The skin pictures: the head (with the face drawn on it) over the top three quarters, from the
// crown at the top to the chin, and plain skin below for the body, nose and ears.
inline constexpr float kChinV = 0.75f;
inline constexpr UvRect kHeadArea{0.0f, kChinV, 1.0f, 0.0f};
inline constexpr UvRect kPlainSkin{0.0f, 0.8f, 1.0f, 0.97f};
inline constexpr UvRect kSkinSpot{0.5f, 0.88f, 0.5f, 0.88f};

// The head's (phi, s) at a point of the head area.
inline glm::vec2 HeadPlace(glm::vec2 uv) {
  return {uv.x * kTurn, (kChinV - uv.y) / kChinV * kCrownS};
}

}  // namespace tessaro::people
