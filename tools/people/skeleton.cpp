/*
 * Holds the skeleton in one constant table and answers each query by indexing it with the joint
 * number. The rows must therefore stand in the order of the Joint enum. No index is checked, so
 * callers walking up through ParentJoint have to stop at -1 before asking again.
 */
#include "people/skeleton.h"

#include <array>

namespace tessaro::people {
namespace {

// `parent` and `mirror` are indices into the same table; `rest` is in the person's space, not
// relative to the parent.
struct JointEntry {
  std::string_view name;
  int parent;
  glm::vec3 rest;
  int mirror;
};

// The right side stands at +x; the left side is its mirror image.
constexpr std::array<JointEntry, kJointCount> kJoints{{
    {"Hips", -1, {0.0f, 0.93f, 0.0f}, kHips},
    {"Spine", kHips, {0.0f, 1.05f, -0.005f}, kSpine},
    {"Chest", kSpine, {0.0f, 1.24f, 0.0f}, kChest},
    {"Neck", kChest, {0.0f, 1.49f, -0.01f}, kNeck},
    {"Head", kNeck, {0.0f, 1.585f, 0.0f}, kHead},
    {"Shoulder.L", kChest, {-0.05f, 1.43f, 0.0f}, kShoulderR},
    {"UpperArm.L", kShoulderL, {-0.205f, 1.425f, 0.0f}, kUpperArmR},
    {"LowerArm.L", kUpperArmL, {-0.24f, 1.145f, -0.01f}, kLowerArmR},
    {"Hand.L", kLowerArmL, {-0.27f, 0.89f, 0.0f}, kHandR},
    {"Shoulder.R", kChest, {0.05f, 1.43f, 0.0f}, kShoulderL},
    {"UpperArm.R", kShoulderR, {0.205f, 1.425f, 0.0f}, kUpperArmL},
    {"LowerArm.R", kUpperArmR, {0.24f, 1.145f, -0.01f}, kLowerArmL},
    {"Hand.R", kLowerArmR, {0.27f, 0.89f, 0.0f}, kHandL},
    {"UpperLeg.L", kHips, {-0.1f, 0.91f, 0.0f}, kUpperLegR},
    {"LowerLeg.L", kUpperLegL, {-0.105f, 0.5f, 0.01f}, kLowerLegR},
    {"Foot.L", kLowerLegL, {-0.105f, 0.09f, -0.015f}, kFootR},
    {"Toes.L", kFootL, {-0.105f, 0.03f, 0.11f}, kToesR},
    {"UpperLeg.R", kHips, {0.1f, 0.91f, 0.0f}, kUpperLegL},
    {"LowerLeg.R", kUpperLegR, {0.105f, 0.5f, 0.01f}, kLowerLegL},
    {"Foot.R", kLowerLegR, {0.105f, 0.09f, -0.015f}, kFootL},
    {"Toes.R", kFootR, {0.105f, 0.03f, 0.11f}, kToesL},
}};

}  // namespace

std::string_view JointName(int joint) { return kJoints[joint].name; }

int ParentJoint(int joint) { return kJoints[joint].parent; }

glm::vec3 RestPosition(int joint) { return kJoints[joint].rest; }

// LowerArm.R less UpperArm.R gives (0.035, -0.28, -0.01). The hips keep their full position, as
// the armature sits at the origin.
glm::vec3 RestOffset(int joint) {
  const int parent = ParentJoint(joint);
  return parent < 0 ? RestPosition(joint) : RestPosition(joint) - RestPosition(parent);
}

// Climbs to the hips, where the armature's name starts the string, then each level appends its
// own: kChest gives "Armature/Hips/Spine/Chest".
std::string JointPath(int joint) {
  const int parent = ParentJoint(joint);
  const std::string above = parent < 0 ? std::string(kArmature) : JointPath(parent);
  return above + "/" + std::string(JointName(joint));
}

int MirrorJoint(int joint) { return kJoints[joint].mirror; }

}  // namespace tessaro::people
