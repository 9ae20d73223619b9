/*
 * Turns body poses given in degrees into joint rotations, samples them into clips, and chains
 * joint rotations into world matrices. Limbs are described as for the right side and mirrored in x
 * for the left. SetUpper and SetLower write separate joints, so both can be applied to one Pose in
 * either order, while a sampled clip leaves the other half's joints at their defaults.
 */
#include "people/poses.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

namespace tessaro::people {
namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;

glm::quat About(float degrees, glm::vec3 axis) { return glm::angleAxis(degrees * kDegree, axis); }
// Positive pitch carries up towards forward, so it bows the trunk but swings a hanging limb back.
glm::quat Pitch(float degrees) { return About(degrees, {1.0f, 0.0f, 0.0f}); }
// Positive yaw turns forward towards the person's right.
glm::quat Yaw(float degrees) { return About(degrees, {0.0f, 1.0f, 0.0f}); }
// Positive roll lifts the right side and tips up towards the left.
glm::quat Roll(float degrees) { return About(degrees, {0.0f, 0.0f, 1.0f}); }

// The same turn for the other side of the body (mirrored in x).
glm::quat Mirrored(const glm::quat& q) { return {q.w, q.x, -q.y, -q.z}; }

glm::quat BendTurn(const Bend& bend) {
  // The rightmost turn acts first: lean, then bow, then turn. Lean is negated so that a positive
  // one tips to the right.
  return Yaw(bend.turn) * Pitch(bend.bow) * Roll(-bend.lean);
}

// The shortest turn from hanging straight down to the limb's direction, after its twist.
glm::quat LimbTurn(const LimbPose& limb) {
  const float raise = limb.raise * kDegree;
  const float heading = limb.heading * kDegree;
  const glm::vec3 down{0.0f, -1.0f, 0.0f};
  // With raise 90, heading 0 points the limb forward (0, 0, 1) and heading 90 points it right (1,
  // 0, 0). With raise 0 it hangs down whatever the heading.
  const glm::vec3 to{std::sin(heading) * std::sin(raise), -std::cos(raise),
                     std::cos(heading) * std::sin(raise)};
  const glm::vec3 axis = glm::cross(down, to);
  // Rounding can push the dot product just past 1, where acos would give NaN.
  const float angle = std::acos(std::clamp(glm::dot(down, to), -1.0f, 1.0f));
  // At raise 0 the two directions coincide and the cross product has no length to normalize, so
  // the swing is no turn at all.
  const glm::quat swing = glm::length(axis) < 1e-6f
                              ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                              : glm::angleAxis(angle, glm::normalize(axis));
  // The twist acts first, while the limb still hangs along the y axis, so it spins the limb
  // without changing where it points.
  return swing * Yaw(limb.twist);
}

void SetArm(Pose& pose, const LimbPose& arm, bool right) {
  const auto side = [right](const glm::quat& q) { return right ? q : Mirrored(q); };
  pose.turn[right ? kShoulderR : kShoulderL] = side(Roll(arm.shrug));
  pose.turn[right ? kUpperArmR : kUpperArmL] = side(LimbTurn(arm));
  // The forearm folds forward, hence the minus; SetLeg uses a plus because the shin folds back.
  pose.turn[right ? kLowerArmR : kLowerArmL] = side(Pitch(-arm.bend));
  pose.turn[right ? kHandR : kHandL] = side(Roll(-arm.flex) * Pitch(-arm.tilt) * Yaw(arm.roll));
}

void SetLeg(Pose& pose, const LimbPose& leg, bool right) {
  const auto side = [right](const glm::quat& q) { return right ? q : Mirrored(q); };
  pose.turn[right ? kUpperLegR : kUpperLegL] = side(LimbTurn(leg));
  pose.turn[right ? kLowerLegR : kLowerLegL] = side(Pitch(leg.bend));
  pose.turn[right ? kFootR : kFootL] = side(Pitch(leg.flex));
}

template <class Half>
ClipPlan SampledHalf(std::string_view code, float length, int steps,
                     const std::function<Half(float)>& half, void (*set)(Pose&, const Half&)) {
  ClipPlan plan{code, length, true, {}};
  for (int k = 0; k <= steps; ++k) {
    const float phase = static_cast<float>(k) / static_cast<float>(steps);
    ClipKey key{phase * length, Pose()};
    set(key.pose, half(phase));
    plan.keys.push_back(key);
  }
  return plan;
}

}  // namespace

std::array<glm::mat4, kJointCount> JointMatrices(const Pose& pose) {
  std::array<glm::mat4, kJointCount> world{};
  // Parents must be numbered below their children, since world[parent] is read as already
  // computed.
  for (int joint = 0; joint < kJointCount; ++joint) {
    const int parent = ParentJoint(joint);
    glm::vec3 offset = RestOffset(joint);
    if (joint == kHips) offset += pose.hipsShift;
    // The joint turns about its own origin before being moved to its offset, so its turn does not
    // shift the joint itself.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), offset) * glm::mat4_cast(pose.turn[joint]);
    world[joint] = parent < 0 ? local : world[parent] * local;
  }
  return world;
}

void SetUpper(Pose& pose, const UpperBody& upper) {
  pose.turn[kSpine] = BendTurn(upper.spine);
  pose.turn[kChest] = BendTurn(upper.chest);
  pose.turn[kNeck] = BendTurn(upper.neck);
  pose.turn[kHead] = BendTurn(upper.head);
  SetArm(pose, upper.right, true);
  SetArm(pose, upper.left, false);
}

void SetLower(Pose& pose, const LowerBody& lower) {
  pose.hipsShift = lower.shift;
  pose.turn[kHips] = BendTurn(lower.hips);
  SetLeg(pose, lower.right, true);
  SetLeg(pose, lower.left, false);
  // A foot pitched down bends its toes back up by 60 percent: flex 20 gives toes -12. Upward flex
  // leaves them straight. No mirroring is needed, as a pure pitch is the same on both sides.
  pose.turn[kToesR] = Pitch(lower.right.flex < 0.0f ? 0.0f : -lower.right.flex * 0.6f);
  pose.turn[kToesL] = Pitch(lower.left.flex < 0.0f ? 0.0f : -lower.left.flex * 0.6f);
}

// The two overloads are told apart by what the callback returns, so a lambda should return exactly
// UpperBody or LowerBody.
ClipPlan Sampled(std::string_view code, float length, int steps,
                 const std::function<UpperBody(float)>& upper) {
  return SampledHalf<UpperBody>(code, length, steps, upper, &SetUpper);
}

ClipPlan Sampled(std::string_view code, float length, int steps,
                 const std::function<LowerBody(float)>& lower) {
  return SampledHalf<LowerBody>(code, length, steps, lower, &SetLower);
}

// Gives 1 at `peak` and -1 half a cycle away, with period 1, so phases 0 and 1 agree.
float Wave(float phase, float peak) {
  return std::cos(2.0f * std::numbers::pi_v<float> * (phase - peak));
}

// Needs at least one point, sorted by phase; outside their range the end values hold. From (0, 0)
// to (1, 10), phase 0.25 gives about 1.46 and phase 0.5 gives 5.
float Ease(float phase, std::initializer_list<std::pair<float, float>> points) {
  const auto* previous = points.begin();
  if (phase <= previous->first) return previous->second;
  for (const auto* next = previous + 1; next != points.end(); previous = next++) {
    // Phase is already past the previous point here, so the division below is never by zero, even
    // when two points share a phase to make a jump.
    if (phase <= next->first) {
      const float t = (phase - previous->first) / (next->first - previous->first);
      const float eased = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
      return previous->second + (next->second - previous->second) * eased;
    }
  }
  return previous->second;
}

// Relies on the joint numbering: apart from the hips, joints below kUpperLegL count as upper.
bool IsUpperJoint(int joint) { return joint != kHips && joint < kUpperLegL; }

}  // namespace tessaro::people
