// The arm codes' clips: the spine, the head and both arms. Each is a pose of the phase (0 to 1
// over the clip), sampled into keys; the clips loop unless said otherwise.
#include <algorithm>

#include "people/poses.h"

namespace tessaro::people {
namespace {

// Arms hanging easy at the sides, elbows soft.
constexpr LimbPose kHanging{4.0f, 90.0f, 0.0f, 10.0f};
// A hand on the hip, the elbow out.
constexpr LimbPose kOnHip{40.0f, 105.0f, -75.0f, 95.0f, 10.0f};
// The right hand in front of the mouth, and at the ear.
constexpr LimbPose kAtMouth{75.0f, 5.0f, -50.0f, 115.0f};
constexpr LimbPose kAtEar{105.0f, 25.0f, -10.0f, 130.0f, 0.0f, 0.0f, 0.0f, 5.0f};
// A fist up in front of the chin.
constexpr LimbPose kGuard{40.0f, -25.0f, -20.0f, 125.0f, 10.0f};
// A pistol held out at arm's length, and the other hand under it.
constexpr LimbPose kAiming{85.0f, -10.0f, 0.0f, 5.0f};
constexpr LimbPose kSupporting{80.0f, -45.0f, 20.0f, 40.0f, 20.0f};
// A pistol (or a crowbar) held low and ready.
constexpr LimbPose kLowReady{30.0f, -15.0f, 0.0f, 35.0f};

UpperBody Standing() {
  UpperBody body;
  body.right = kHanging;
  body.left = kHanging;
  return body;
}

// Breathing: the chest rises and falls, the head settles.
void Breathe(UpperBody& body, float phase, float depth = 1.0f) {
  body.chest.bow += 1.5f * depth * Wave(phase);
  body.head.bow += 1.5f * depth * Wave(phase, 0.3f);
}

LimbPose Blend(const LimbPose& a, const LimbPose& b, float t) {
  const auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {mix(a.raise, b.raise), mix(a.heading, b.heading), mix(a.twist, b.twist),
          mix(a.bend, b.bend),   mix(a.flex, b.flex),       mix(a.tilt, b.tilt),
          mix(a.roll, b.roll),   mix(a.shrug, b.shrug)};
}

// The same pose with the sides swapped.
UpperBody Mirror(UpperBody body) {
  std::swap(body.right, body.left);
  for (Bend* bend : {&body.spine, &body.chest, &body.neck, &body.head}) {
    bend->turn = -bend->turn;
    bend->lean = -bend->lean;
  }
  return body;
}

UpperBody Idle(float p) {
  UpperBody body = Standing();
  Breathe(body, p);
  body.head.turn = 6.0f * Wave(p, 0.6f);
  body.right.raise += 2.0f * Wave(p, 0.25f);
  body.left.raise += 2.0f * Wave(p, 0.75f);
  return body;
}

// Arms swing against the legs: the right arm back while the right leg is ahead.
UpperBody Walk(float p) {
  UpperBody body = Standing();
  const float swing = Wave(p);
  body.right = {-24.0f * swing, swing > 0.0f ? 20.0f : -10.0f, 0.0f, 20.0f - 8.0f * swing};
  body.left = {24.0f * swing, swing < 0.0f ? 20.0f : -10.0f, 0.0f, 20.0f + 8.0f * swing};
  body.spine.turn = -4.0f * swing;
  body.head.turn = 4.0f * swing;
  return body;
}

// Bent arms pumping hard, the body leaning into the run.
UpperBody Run(float p) {
  UpperBody body;
  const float swing = Wave(p);
  body.right = {10.0f - 40.0f * swing, -15.0f, 0.0f, 90.0f + 10.0f * swing};
  body.left = {10.0f + 40.0f * swing, -15.0f, 0.0f, 90.0f - 10.0f * swing};
  body.spine.bow = 10.0f;
  body.chest.turn = -8.0f * swing;
  body.head.bow = -8.0f;
  body.head.turn = 6.0f * swing;
  return body;
}

// Hands resting on the knees.
UpperBody Sit(float p) {
  UpperBody body;
  body.right = {20.0f, -40.0f, -10.0f, 35.0f};
  body.left = body.right;
  body.spine.bow = 4.0f;
  Breathe(body, p);
  body.head.turn = 10.0f * Wave(p, 0.5f);
  return body;
}

// Creeping: bent low, arms ready in front.
UpperBody WalkDuck(float p) {
  UpperBody body;
  const float swing = Wave(p);
  body.right = {30.0f - 12.0f * swing, -10.0f, 0.0f, 45.0f};
  body.left = {30.0f + 12.0f * swing, -10.0f, 0.0f, 45.0f};
  body.spine.bow = 25.0f;
  body.chest.bow = 10.0f;
  body.neck.bow = -15.0f;
  body.head.bow = -15.0f;
  body.head.turn = 15.0f * Wave(p, 0.25f);
  return body;
}

// Lift to the mouth, a long draw, down to the chest, the smoke let out.
UpperBody Smoking(float p) {
  UpperBody body = Standing();
  const LimbPose low{15.0f, 0.0f, -20.0f, 100.0f, 10.0f};
  const float up = Ease(p, {{0.0f, 0.0f}, {0.12f, 0.0f}, {0.24f, 1.0f}, {0.4f, 1.0f},
                            {0.52f, 0.0f}, {1.0f, 0.0f}});
  body.right = Blend(low, kAtMouth, up);
  body.head.bow = -6.0f * up + 4.0f * Ease(p, {{0.5f, 0.0f}, {0.58f, -1.0f}, {0.7f, 0.0f}});
  body.left = {15.0f, -55.0f, 0.0f, 85.0f};
  Breathe(body, p, 0.5f);
  return body;
}

// The phone at the right ear, the other hand on the hip, the head leaning in.
UpperBody Phone(float p) {
  UpperBody body = Standing();
  body.right = kAtEar;
  body.right.raise += 3.0f * Wave(p);
  body.left = kOnHip;
  body.head.lean = 10.0f;
  body.head.turn = 8.0f * Wave(p, 0.4f);
  body.chest.turn = 5.0f * Wave(p, 0.1f);
  return body;
}

// Head and chest turn slowly to the left, then to the right.
UpperBody LookAround1(float p) {
  UpperBody body = Standing();
  const float look = Ease(p, {{0.0f, 0.0f}, {0.18f, -1.0f}, {0.38f, -1.0f}, {0.6f, 1.0f},
                              {0.8f, 1.0f}, {1.0f, 0.0f}});
  body.neck.turn = 35.0f * look;
  body.head.turn = 25.0f * look;
  body.chest.turn = 10.0f * look;
  return body;
}

// Hands on the hips, turning the chest to look up at something on the right.
UpperBody LookAround2(float p) {
  UpperBody body = Standing();
  body.right = kOnHip;
  body.left = kOnHip;
  const float look = Ease(p, {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.55f, 1.0f}, {0.75f, -0.4f},
                              {0.9f, -0.4f}, {1.0f, 0.0f}});
  body.chest.turn = 25.0f * look;
  body.neck.turn = 20.0f * look;
  body.head.bow = -22.0f * std::max(look, 0.0f);
  return body;
}

// A hand shading the eyes, scanning the distance from side to side.
UpperBody LookAround3(float p) {
  UpperBody body = Standing();
  body.right = {140.0f, 40.0f, 0.0f, 95.0f, 20.0f};
  const float look = Wave(p, 0.25f);
  body.chest.turn = 12.0f * look;
  body.neck.turn = 20.0f * look;
  body.head.turn = 10.0f * look;
  body.head.bow = -5.0f;
  return body;
}

// Bent over with the hands behind the back, searching the ground.
UpperBody LookAround4(float p) {
  UpperBody body;
  body.right = {-25.0f, 40.0f, -90.0f, 80.0f};
  body.left = body.right;
  body.spine.bow = 18.0f;
  body.chest.bow = 10.0f;
  body.head.bow = 20.0f;
  const float look = Ease(p, {{0.0f, 0.0f}, {0.3f, 1.0f}, {0.5f, 1.0f}, {0.8f, -1.0f},
                              {1.0f, 0.0f}});
  body.neck.turn = 30.0f * look;
  body.head.turn = 15.0f * look;
  body.chest.turn = 8.0f * look;
  return body;
}

// A boxer's guard, bobbing.
UpperBody HitIdle(float p) {
  UpperBody body;
  body.right = kGuard;
  body.left = kGuard;
  const float bob = Wave(2.0f * p);
  body.right.raise += 4.0f * bob;
  body.left.raise -= 4.0f * bob;
  body.spine.bow = 8.0f + 3.0f * bob;
  body.head.bow = 6.0f;
  body.chest.turn = -6.0f * Wave(p);
  return body;
}

// From the guard a straight right, the right shoulder driving forwards, and back.
UpperBody HitRight(float p) {
  UpperBody body = HitIdle(0.0f);
  const float punch = Ease(p, {{0.0f, 0.0f}, {0.15f, 0.0f}, {0.3f, 1.0f}, {0.45f, 1.0f},
                               {0.7f, 0.0f}, {1.0f, 0.0f}});
  body.right = Blend(kGuard, {90.0f, -12.0f, -10.0f, 5.0f, 10.0f}, punch);
  body.chest.turn = -25.0f * punch;
  body.spine.turn = -8.0f * punch;
  body.head.turn = 10.0f * punch;
  return body;
}

UpperBody HitLeft(float p) { return Mirror(HitRight(p)); }

// The right hand raised beside the head, waving.
UpperBody Hello(float p) {
  UpperBody body = Standing();
  const float wave = Wave(2.0f * p);
  body.right = {125.0f, 65.0f + 25.0f * wave, 0.0f, 60.0f + 30.0f * wave, 0.0f, 0.0f, 0.0f, 10.0f};
  body.head.lean = 6.0f;
  body.head.turn = 6.0f;
  Breathe(body, p);
  return body;
}

// Both hands high over the head, trembling a little.
UpperBody HandsUp(float p) {
  UpperBody body;
  const float shake = Wave(4.0f * p);
  body.right = {165.0f + 2.0f * shake, 90.0f, 0.0f, 15.0f, -10.0f, 0.0f, 0.0f, 12.0f};
  body.left = {165.0f - 2.0f * shake, 90.0f, 0.0f, 15.0f, -10.0f, 0.0f, 0.0f, 12.0f};
  body.head.bow = -4.0f;
  Breathe(body, p, 2.0f);
  return body;
}

// Hanging from the hands, arms straight up, the body swaying under them.
UpperBody WallHang(float p) {
  UpperBody body;
  body.right = {172.0f, 10.0f, 0.0f, 5.0f, 0.0f, 0.0f, 0.0f, 18.0f};
  body.left = body.right;
  body.spine.lean = 2.0f * Wave(p);
  body.head.bow = -10.0f;
  body.head.turn = 8.0f * Wave(p, 0.3f);
  return body;
}

// Crouched with the arms over the head.
UpperBody Ducking(float p) {
  UpperBody body;
  body.right = {140.0f, 40.0f, 0.0f, 120.0f, 20.0f};
  body.left = body.right;
  body.spine.bow = 25.0f;
  body.chest.bow = 12.0f;
  body.head.bow = 25.0f;
  body.head.turn = 5.0f * Wave(p);
  return body;
}

// Prying with a crowbar: both hands on it, pulling back and leaning in again.
UpperBody GotoCrowWork(float p) {
  UpperBody body;
  const float pull = Ease(p, {{0.0f, 0.0f}, {0.4f, 1.0f}, {0.55f, 1.0f}, {1.0f, 0.0f}});
  body.right = Blend({50.0f, -10.0f, 0.0f, 45.0f, 0.0f, -60.0f}, {25.0f, -10.0f, 0.0f, 85.0f, 0.0f, -75.0f},
                     pull);
  body.left = Blend({45.0f, -35.0f, 10.0f, 55.0f}, {30.0f, -35.0f, 10.0f, 80.0f}, pull);
  body.spine.bow = 28.0f - 12.0f * pull;
  body.chest.bow = 8.0f;
  body.head.bow = 10.0f;
  return body;
}

// Played once: the pistol before the chest, a fresh magazine slapped in, the slide racked,
// then ready.
UpperBody GlockReload(float p) {
  UpperBody body;
  const LimbPose atChest{30.0f, -45.0f, -10.0f, 95.0f};
  const float ready = Ease(p, {{0.0f, 0.0f}, {0.8f, 0.0f}, {1.0f, 1.0f}});
  body.right = Blend(atChest, kLowReady, ready);
  const float slap = Ease(p, {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.35f, 0.9f}, {0.45f, 0.0f},
                              {0.55f, 0.0f}, {0.65f, 1.0f}, {0.75f, 0.6f}, {0.85f, 0.0f}});
  body.left = Blend(kHanging, {35.0f, -70.0f, 0.0f, 100.0f}, slap);
  body.head.bow = 20.0f * (1.0f - ready);
  body.chest.bow = 5.0f;
  return body;
}

UpperBody GlockIdle(float p) {
  UpperBody body = Standing();
  body.right = kLowReady;
  body.head.turn = 10.0f * Wave(p, 0.5f);
  Breathe(body, p);
  return body;
}

// Shots from low in front of the hip, the wrist kicking up with each.
UpperBody GlockIdleShoot(float p) {
  UpperBody body = Standing();
  const float kick = Ease(p, {{0.0f, 0.0f}, {0.08f, 1.0f}, {0.35f, 0.0f}, {1.0f, 0.0f}});
  body.right = {55.0f + 6.0f * kick, -15.0f, 0.0f, 30.0f, 0.0f, 20.0f * kick};
  body.chest.turn = -5.0f;
  return body;
}

UpperBody GlockAim(float p) {
  UpperBody body;
  body.right = kAiming;
  body.left = kSupporting;
  body.right.raise += 1.0f * Wave(p);
  body.left.raise += 1.0f * Wave(p);
  body.chest.turn = -6.0f;
  body.head.bow = 6.0f;
  body.head.turn = 4.0f;
  return body;
}

// Aimed shots: both arms kick up, and settle again.
UpperBody GlockAimShoot(float p) {
  UpperBody body = GlockAim(0.0f);
  const float kick = Ease(p, {{0.0f, 0.0f}, {0.06f, 1.0f}, {0.4f, 0.0f}, {1.0f, 0.0f}});
  body.right.raise += 8.0f * kick;
  body.right.tilt += 15.0f * kick;
  body.left.raise += 8.0f * kick;
  body.chest.bow = -3.0f * kick;
  return body;
}

// The axe resting on the right shoulder.
UpperBody FireaxIdle(float p) {
  UpperBody body = Standing();
  body.right = {35.0f, 30.0f, -60.0f, 125.0f, 0.0f, -30.0f};
  Breathe(body, p);
  body.head.turn = 8.0f * Wave(p, 0.5f);
  return body;
}

// Raised high behind the head and brought down hard in front.
UpperBody FireaxHit(float p) {
  UpperBody body;
  const LimbPose windUp{165.0f, 20.0f, 0.0f, 70.0f, 0.0f, 20.0f};
  const LimbPose strike{65.0f, -5.0f, 0.0f, 10.0f, 0.0f, -70.0f};
  const float down = Ease(p, {{0.0f, 0.0f}, {0.3f, 0.0f}, {0.42f, 1.0f}, {0.62f, 1.0f},
                              {1.0f, 0.0f}});
  body.right = Blend(windUp, strike, down);
  body.left = Blend({150.0f, -10.0f, 0.0f, 80.0f}, {60.0f, -40.0f, 0.0f, 30.0f}, down);
  body.spine.bow = -8.0f + 30.0f * down;
  body.chest.bow = 10.0f * down;
  body.head.bow = 10.0f * down;
  return body;
}

// Two bites from the right hand, a plate held in the left, chewing.
UpperBody Eating(float p) {
  UpperBody body;
  const LimbPose low{20.0f, -30.0f, -20.0f, 100.0f};
  const float bite = Ease(p, {{0.0f, 0.0f}, {0.12f, 1.0f}, {0.25f, 1.0f}, {0.38f, 0.0f},
                              {0.5f, 0.0f}, {0.62f, 1.0f}, {0.72f, 1.0f}, {0.85f, 0.0f}});
  body.right = Blend(low, kAtMouth, bite);
  body.left = {20.0f, -25.0f, 0.0f, 90.0f};
  body.head.bow = 4.0f + 3.0f * Wave(6.0f * p);
  return body;
}

// The bottle to the mouth, tipped up with the head back for a long drink, and down.
UpperBody Drinking(float p) {
  UpperBody body = Standing();
  const LimbPose low{20.0f, -20.0f, -20.0f, 95.0f};
  const float up = Ease(p, {{0.0f, 0.0f}, {0.15f, 1.0f}, {0.65f, 1.0f}, {0.8f, 0.0f}});
  const float tip = Ease(p, {{0.15f, 0.0f}, {0.3f, 1.0f}, {0.55f, 1.0f}, {0.68f, 0.0f}});
  body.right = Blend(low, kAtMouth, up);
  body.right.raise += 18.0f * tip;
  body.right.tilt = 20.0f * tip;
  body.neck.bow = -8.0f * tip;
  body.head.bow = -16.0f * tip;
  return body;
}

// Bending down, both hands to the ground, and up again holding something.
UpperBody PickUp(float p) {
  UpperBody body;
  const float down = Ease(p, {{0.0f, 0.0f}, {0.3f, 1.0f}, {0.55f, 1.0f}, {0.85f, 0.0f},
                              {1.0f, 0.0f}});
  const float holding = Ease(p, {{0.5f, 0.0f}, {0.6f, 1.0f}, {0.9f, 1.0f}, {1.0f, 0.0f}});
  const LimbPose reach{60.0f, -10.0f, 0.0f, 10.0f};
  const LimbPose held{30.0f, -40.0f, 0.0f, 85.0f};
  body.right = Blend(Blend(kHanging, held, holding), reach, down);
  body.left = body.right;
  body.spine.bow = 45.0f * down;
  body.chest.bow = 20.0f * down;
  body.head.bow = -15.0f * down;
  return body;
}

// Tapping a crowbar into the left palm.
UpperBody CrowIdle(float p) {
  UpperBody body = Standing();
  const float tap = Ease(p, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.3f, 0.0f}, {0.5f, 0.0f},
                             {0.7f, 1.0f}, {0.8f, 0.0f}, {1.0f, 0.0f}});
  body.right = {30.0f, -20.0f, 0.0f, 100.0f, 0.0f, -55.0f - 30.0f * tap};
  body.left = {25.0f, -45.0f, 0.0f, 90.0f};
  Breathe(body, p);
  return body;
}

// An overhead blow with the crowbar, quick.
UpperBody CrowHit(float p) {
  UpperBody body;
  const LimbPose windUp{160.0f, 30.0f, 0.0f, 80.0f, 0.0f, 20.0f};
  const LimbPose strike{70.0f, -10.0f, 0.0f, 15.0f, 0.0f, -70.0f};
  const float down = Ease(p, {{0.0f, 0.0f}, {0.35f, 0.0f}, {0.5f, 1.0f}, {0.65f, 1.0f},
                              {1.0f, 0.0f}});
  body.right = Blend(windUp, strike, down);
  body.left = kHanging;
  body.spine.bow = -5.0f + 20.0f * down;
  body.chest.turn = -15.0f * down;
  return body;
}

}  // namespace

std::vector<ClipPlan> ArmClips() {
  ClipPlan reload = Sampled("glockReload", 1.6f, 12, GlockReload);
  reload.loop = false;
  return {
      Sampled("walk", 1.0f, 8, Walk),
      Sampled("run", 0.66f, 8, Run),
      Sampled("sit", 4.0f, 8, Sit),
      Sampled("Idle", 4.0f, 8, Idle),
      Sampled("walkDuck", 1.1f, 8, WalkDuck),
      Sampled("smoking", 6.0f, 24, Smoking),
      Sampled("Phone", 3.0f, 8, Phone),
      Sampled("loockAround1", 5.0f, 20, LookAround1),
      Sampled("loockAround2", 5.0f, 20, LookAround2),
      Sampled("loockAround3", 4.0f, 8, LookAround3),
      Sampled("loockAround4", 5.0f, 20, LookAround4),
      Sampled("hitIdle", 1.2f, 8, HitIdle),
      Sampled("hitRight", 0.9f, 12, HitRight),
      Sampled("hitLeft", 0.9f, 12, HitLeft),
      Sampled("hello", 1.6f, 8, Hello),
      Sampled("handsUp", 2.0f, 8, HandsUp),
      Sampled("wallHang", 2.4f, 8, WallHang),
      Sampled("ducking", 2.0f, 8, Ducking),
      Sampled("gotoCrowWork", 1.6f, 10, GotoCrowWork),
      reload,
      Sampled("glockIdle", 3.0f, 8, GlockIdle),
      Sampled("glockIdleShoot", 0.8f, 10, GlockIdleShoot),
      Sampled("glockAim", 3.0f, 6, GlockAim),
      Sampled("glockAimShoot", 0.6f, 10, GlockAimShoot),
      Sampled("fireaxIdle", 3.0f, 6, FireaxIdle),
      Sampled("fireaxHit", 1.3f, 16, FireaxHit),
      Sampled("eating", 3.0f, 24, Eating),
      Sampled("drinking", 4.0f, 16, Drinking),
      Sampled("pickUp", 3.0f, 16, PickUp),
      Sampled("crowIdle", 3.0f, 20, CrowIdle),
      Sampled("crowHit", 1.0f, 12, CrowHit),
  };
}

}  // namespace tessaro::people
