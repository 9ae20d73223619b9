// The leg codes' clips: the hips (their place and turn) and both legs. Every pose keeps the feet
// on the ground where they stand, or lifts them clear of it.
#include <algorithm>

#include "people/body.h"
#include "people/poses.h"

namespace tessaro::people {
namespace {

// Points of the soles in the rest pose, each with the joint that carries it: the heel below the
// ankle, the ball and the tip of the toes.
struct SolePoint {
  int joint;
  glm::vec3 rest;
};
constexpr SolePoint kSoles[] = {
    {kFootR, {0.105f, kSoleHeight, -0.07f}}, {kToesR, {0.107f, kSoleHeight, 0.11f}},
    {kToesR, {0.107f, 0.02f, 0.18f}},        {kFootL, {-0.105f, kSoleHeight, -0.07f}},
    {kToesL, {-0.107f, kSoleHeight, 0.11f}}, {kToesL, {-0.107f, 0.02f, 0.18f}},
};

glm::vec3 Where(const std::array<glm::mat4, kJointCount>& joints, const SolePoint& sole) {
  return glm::vec3(joints[sole.joint] * glm::vec4(sole.rest - RestPosition(sole.joint), 1.0f));
}

// The hips lowered (or raised) until the lowest point of a sole rests on the ground; with
// `stay`, also moved back or forth so that the heels stay where they stood.
LowerBody Grounded(LowerBody body, bool stay = false) {
  Pose pose;
  body.shift.y = 0.0f;
  if (stay) body.shift.z = 0.0f;
  SetLower(pose, body);
  const auto joints = JointMatrices(pose);
  float lowest = 1e9f;
  for (const SolePoint& sole : kSoles) lowest = std::min(lowest, Where(joints, sole).y);
  body.shift.y = kSoleHeight - lowest;
  if (stay) {
    const float heels = 0.5f * (Where(joints, kSoles[0]).z + Where(joints, kSoles[3]).z);
    body.shift.z = kSoles[0].rest.z - heels;
  }
  return body;
}

// How far to point the toes down for a foot level with the ground below a leg raised `raise`
// and bent `bend` from hips bowed `bow`.
float Level(float raise, float bend, float bow) { return raise - bend - bow; }

LimbPose Planted(float raise, float bend, float bow = 0.0f) {
  return {raise, 0.0f, 0.0f, bend, Level(raise, bend, bow)};
}

LowerBody Idle(float p) {
  LowerBody body;
  body.shift.x = 0.008f * Wave(p);
  body.hips.lean = 1.5f * Wave(p);
  body.right = Planted(0.0f, 3.0f + 3.0f * Wave(p, 0.5f));
  body.left = Planted(0.0f, 3.0f + 3.0f * Wave(p));
  return Grounded(body);
}

// One leg's stride at `p`: reaching ahead at 0, pushing off behind at 0.5, the knee lifted as
// it swings through.
LimbPose Stride(float p, float reach, float bias, float lift, float bent, float bow) {
  LimbPose leg;
  leg.raise = bias + reach * Wave(p);
  leg.bend = bent + Ease(p, {{0.0f, 5.0f}, {0.25f, 12.0f}, {0.5f, 18.0f}, {0.72f, lift},
                             {1.0f, 5.0f}});
  leg.flex = Level(leg.raise, leg.bend, bow) +
             Ease(p, {{0.0f, -12.0f}, {0.2f, 0.0f}, {0.5f, 22.0f}, {0.72f, 5.0f}, {1.0f, -12.0f}});
  return leg;
}

float Opposite(float p) { return p < 0.5f ? p + 0.5f : p - 0.5f; }

LowerBody Walk(float p) {
  LowerBody body;
  body.right = Stride(p, 20.0f, 5.0f, 55.0f, 0.0f, 0.0f);
  body.left = Stride(Opposite(p), 20.0f, 5.0f, 55.0f, 0.0f, 0.0f);
  body.hips.turn = 4.0f * Wave(p);
  return Grounded(body);
}

// Longer, faster strides with the knees high, leaning into the run; between the steps the body
// leaves the ground.
LowerBody Run(float p) {
  LowerBody body;
  body.hips.bow = 8.0f;
  body.right = Stride(p, 38.0f, 10.0f, 105.0f, 10.0f, body.hips.bow);
  body.left = Stride(Opposite(p), 38.0f, 10.0f, 105.0f, 10.0f, body.hips.bow);
  body.hips.turn = 6.0f * Wave(p);
  body = Grounded(body);
  body.shift.y += 0.03f * std::max(0.0f, Wave(2.0f * p, 0.3f));
  return body;
}

// Seated: the thighs level, the shins straight down, the hips dropped to the seat.
LowerBody Sit(float p) {
  LowerBody body;
  body.right = Planted(90.0f, 90.0f);
  body.left = Planted(90.0f, 90.0f);
  body.right.heading = -4.0f;
  body.left.heading = -4.0f + 3.0f * Wave(p);
  return Grounded(body);
}

// Creeping low: knees well bent, short careful steps.
LowerBody WalkDuck(float p) {
  LowerBody body;
  body.hips.bow = 10.0f;
  body.right = Stride(p, 16.0f, 42.0f, 95.0f, 55.0f, body.hips.bow);
  body.left = Stride(Opposite(p), 16.0f, 42.0f, 95.0f, 55.0f, body.hips.bow);
  body.shift.z = -0.04f;
  return Grounded(body);
}

// Dangling from the arms: the body hangs a hand's breadth up, the legs loose, swinging a
// little, the toes pointing down and clear of the ground.
LowerBody WallHang(float p) {
  LowerBody body;
  const float swing = Wave(p);
  body.right = {10.0f + 6.0f * swing, 0.0f, 0.0f, 20.0f + 8.0f * swing, 30.0f};
  body.left = {6.0f - 6.0f * swing, 0.0f, 0.0f, 14.0f - 6.0f * swing, 30.0f};
  body.hips.lean = 2.0f * swing;
  body = Grounded(body);
  body.shift.y += 0.1f;
  return body;
}

// Squatting down and up again, the feet staying put.
LowerBody PickUp(float p) {
  LowerBody body;
  const float down = Ease(p, {{0.0f, 0.0f}, {0.3f, 1.0f}, {0.55f, 1.0f}, {0.85f, 0.0f},
                              {1.0f, 0.0f}});
  body.hips.bow = 15.0f * down;
  body.right = Planted(55.0f * down, 90.0f * down, body.hips.bow);
  body.left = Planted(50.0f * down, 85.0f * down, body.hips.bow);
  return Grounded(body, true);
}

// A deep crouch, the heels down, the hips back over them.
LowerBody Ducking(float p) {
  LowerBody body;
  body.hips.bow = 12.0f;
  body.right = Planted(100.0f, 130.0f, body.hips.bow);
  body.left = Planted(98.0f + 2.0f * Wave(p), 128.0f + 2.0f * Wave(p), body.hips.bow);
  return Grounded(body, true);
}

}  // namespace

std::vector<ClipPlan> LegClips() {
  return {
      Sampled("walk", 1.0f, 8, Walk),        Sampled("run", 0.66f, 8, Run),
      Sampled("sit", 4.0f, 4, Sit),          Sampled("Idle", 4.0f, 8, Idle),
      Sampled("walkDuck", 1.1f, 8, WalkDuck), Sampled("wallHang", 2.4f, 8, WallHang),
      Sampled("pickUp", 3.0f, 16, PickUp),   Sampled("ducking", 2.0f, 4, Ducking),
  };
}

}  // namespace tessaro::people
