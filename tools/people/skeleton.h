#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace tessaro::people {

// The person's joints, in the order of the glTF skin. Every joint stands upright in the rest pose
// (no rotation), so a clip's orientation is the turn away from that pose.
enum Joint : int {
  kHips,
  kSpine,
  kChest,
  kNeck,
  kHead,
  kShoulderL,
  kUpperArmL,
  kLowerArmL,
  kHandL,
  kShoulderR,
  kUpperArmR,
  kLowerArmR,
  kHandR,
  kUpperLegL,
  kLowerLegL,
  kFootL,
  kToesL,
  kUpperLegR,
  kLowerLegR,
  kFootR,
  kToesR,
  kJointCount
};

// The node above every joint, at the person's feet.
inline constexpr std::string_view kArmature = "Armature";

std::string_view JointName(int joint);
int ParentJoint(int joint);  // -1 for the hips, which hang from the armature
// Where the joint stands in the rest pose, in the person's own space.
glm::vec3 RestPosition(int joint);
// The rest position relative to the parent joint (to the armature for the hips).
glm::vec3 RestOffset(int joint);
// "Armature/Hips/Spine/...": the path of the joint's object below the person.
std::string JointPath(int joint);
// The same joint on the other side (itself for the middle of the body).
int MirrorJoint(int joint);

}  // namespace tessaro::people
