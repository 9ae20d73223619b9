#pragma once

#include <array>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "people/skeleton.h"

namespace tessaro::people {

// Every joint's turn away from the rest pose, and how far the hips are moved from their rest
// place. Turns are the engine's (left-handed: a positive turn about an axis is clockwise seen
// from its tip).
struct Pose {
  std::array<glm::quat, kJointCount> turn;
  glm::vec3 hipsShift{0.0f};

  Pose() { turn.fill(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
};

// Where each joint stands in a pose (its world matrix in the person's space).
std::array<glm::mat4, kJointCount> JointMatrices(const Pose& pose);

// An arm or a leg: raised `raise` degrees from hanging straight down towards `heading` (0
// ahead, 90 out to its own side, -90 in across the body), turned `twist` degrees about itself
// (outwards: a bent arm's forearm swings out); bent `bend` at the elbow (the forearm forwards)
// or the knee (the shin backwards). A hand bends `flex` towards its palm (the palms face the
// body in the rest pose, thumbs ahead), `tilt` towards its thumb and turns `roll` about itself
// (thumb outwards); a foot points its toes down by `flex`. `shrug` lifts the shoulder.
struct LimbPose {
  float raise = 0.0f;
  float heading = 0.0f;
  float twist = 0.0f;
  float bend = 0.0f;
  float flex = 0.0f;
  float tilt = 0.0f;
  float roll = 0.0f;
  float shrug = 0.0f;
};

// The spine's, chest's, neck's and head's turns: bowed forwards, turned to the right, leaning
// to the right.
struct Bend {
  float bow = 0.0f;
  float turn = 0.0f;
  float lean = 0.0f;
};

struct UpperBody {
  Bend spine, chest, neck, head;
  LimbPose right, left;
};

struct LowerBody {
  glm::vec3 shift{0.0f};
  Bend hips;
  LimbPose right, left;
};

void SetUpper(Pose& pose, const UpperBody& upper);
void SetLower(Pose& pose, const LowerBody& lower);

// One clip of a body half: a key every length / steps seconds from a pose function of the
// phase (0 at the start, 1 at the end).
struct ClipKey {
  float time = 0.0f;
  Pose pose;
};
struct ClipPlan {
  std::string_view code;
  float length = 1.0f;
  bool loop = true;
  std::vector<ClipKey> keys;
};

ClipPlan Sampled(std::string_view code, float length, int steps,
                 const std::function<UpperBody(float phase)>& upper);
ClipPlan Sampled(std::string_view code, float length, int steps,
                 const std::function<LowerBody(float phase)>& lower);

// Smooth curves of the phase for writing poses: a cosine wave with its peak at `peak`, and a
// run of (phase, value) points eased from one to the next.
float Wave(float phase, float peak = 0.0f);
float Ease(float phase, std::initializer_list<std::pair<float, float>> points);

// The clips for every arm code and every leg code, in the order of the codes.
std::vector<ClipPlan> ArmClips();
std::vector<ClipPlan> LegClips();

// Which joints each half moves: the legs the hips and below, the arms the spine and above.
bool IsUpperJoint(int joint);

}  // namespace tessaro::people
