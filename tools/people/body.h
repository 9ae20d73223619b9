#pragma once

#include <glm/vec3.hpp>

#include "people/sheet.h"

namespace tessaro::people {

// One side's limbs. The arms hang a little away from the body with the palms facing it and the
// thumbs forward; the feet point forward.
struct Limbs {
  Part arm;    // from over the shoulder down to the wrist
  Part hand;   // a mitten from the wrist to the fingertips
  Part thumb;
  Part leg;    // from inside the pelvis down to the ankle
  Part foot;   // from the heel to the toes
  Part ear;
};

// The surfaces of the person's body in the rest pose, about 1.8 tall with the soles of the feet
// just above y = 0 (shoes stand on it). The head runs from its chin (s = 0) to its crown; the
// torso from the crotch up into the head, neck included; limbs from their root outwards.
struct BodyShape {
  Part head;
  Part nose;
  Part torso;
  Limbs left;
  Limbs right;

};

const BodyShape& Body();

// The head is an egg about kHeadCentre. Hair, beards, hats and glasses are laid out about that
// centre in the head's own measure (that of an egg 0.224 wide, 0.26 tall and 0.244 deep), scaled
// by kHeadScale, so they follow the head when it grows or shrinks.
inline constexpr glm::vec3 kHeadCentre{0.0f, 1.672f, 0.008f};
inline constexpr float kHeadScale = 1.1f;
inline constexpr glm::vec3 kHeadHalfSize{0.112f * kHeadScale, 0.13f * kHeadScale, 0.122f * kHeadScale};

inline float HeadSize(float length) { return length * kHeadScale; }
inline glm::vec3 AtHead(float x, float y, float z) {
  return kHeadCentre + glm::vec3(x, y, z) * kHeadScale;
}
inline Station HeadStation(float x, float y, float z, float side, float front) {
  return {AtHead(x, y, z), HeadSize(side), HeadSize(front)};
}
// The bare soles stand this high; shoes reach down to the ground.
inline constexpr float kSoleHeight = 0.015f;

// The face on the head, in the head's (phi, s): the front is at phi = pi, the eyes sit kEyeApart
// to either side of it.
inline constexpr float kFront = 3.1415927f;
inline constexpr float kMouthS = 4.15f;
inline constexpr float kNoseS = 5.5f;
inline constexpr float kEyeS = 6.25f;
inline constexpr float kEyeApart = 0.36f;
inline constexpr float kBrowS = 6.95f;
inline constexpr float kHairlineS = 7.9f;
inline constexpr float kCrownS = 12.0f;

}  // namespace tessaro::people
