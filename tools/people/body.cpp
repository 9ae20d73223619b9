/*
 * Builds the body's surface from tubes and blobs, each paired with a segment count and with
 * weights that tie its points to the skeleton's joints. The limbs are modelled for the right side,
 * at positive x, and mirrored to make the left, so a change to one side reaches both. Parts are
 * separate surfaces that overlap where they meet, so moving an end station can open a gap at a
 * neighbour. MakeBody puts everything together, and Body keeps the one result for all callers.
 */
#include "people/body.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "people/shapes.h"
#include "people/skeleton.h"

namespace tessaro::people {
namespace {

constexpr int kHeadStations = 12;
constexpr int kCapSteps = 2;

// An egg a little deeper than wide, its chin forward of its crown.
Part Head() {
  std::vector<Station> stations;
  for (int k = 0; k <= kHeadStations; ++k) {
    const float t = static_cast<float>(k) / kHeadStations * 3.1415927f;
    // Set to exactly 0 at chin and crown, because the sine of a rounded pi is not quite 0 and
    // would leave a tiny hole or ring.
    const float round = k == 0 || k == kHeadStations ? 0.0f : std::sin(t);
    // Narrows the width, not the depth, below the middle of the head: 0.86 at the chin, about 0.96
    // at k = 3, and 1 from k = 6 up, where the min holds the sine at its peak.
    const float jaw = 0.86f + 0.14f * std::sin(std::min(t, 1.5707964f));
    stations.push_back({kHeadCentre + glm::vec3(0.0f, -kHeadHalfSize.y * std::cos(t),
                                                 HeadSize(0.006f - 0.012f * (t / 3.1415927f))),
                        kHeadHalfSize.x * round * jaw, kHeadHalfSize.z * round});
  }
  return {Tube(std::move(stations), kForward, Rigid(kHead)), 14};
}

// Hips, spine and chest by height; the top of the shoulders leans towards the shoulder joints,
// the neck blends into the head.
Blend TorsoWeights(const glm::vec3& p) {
  // Built on the first call and kept, since the same table serves every point. A joint listed at
  // two heights in a row holds the stretch between them.
  static const Weighting kByHeight =
      AlongAxis(kUp, {{0.97f, kHips},
                      {1.10f, kSpine},
                      {1.19f, kSpine},
                      {1.31f, kChest},
                      {1.47f, kChest},
                      {1.52f, kNeck},
                      {1.56f, kNeck},
                      {1.61f, kHead}});
  const Blend base = kByHeight(p);
  const float across = std::abs(p.x);
  // Both factors run from 0 to 1: `sideways` between 0.09 and 0.16 from the middle, `high` between
  // heights 1.34 and 1.42. Their product is halved, so the shoulder joint takes at most half: at x
  // = 0.125, y = 1.38 it gets 0.5 * 0.5 * 0.5 = 0.125 and the table's joints keep 0.875.
  const float sideways = std::clamp((across - 0.09f) / 0.07f, 0.0f, 1.0f);
  const float high = std::clamp((p.y - 1.34f) / 0.08f, 0.0f, 1.0f);
  return base.Mixed(Blend::Only(p.x > 0.0f ? kShoulderR : kShoulderL), 0.5f * sideways * high);
}

Part Torso() {
  // Height, depth offset, half width, half depth.
  struct Row {
    float y, z, side, front;
  };
  // Rows go from the bottom up. The first has no width or depth, so the tube closes in a point
  // there without the caps the limbs use.
  constexpr Row kRows[] = {
      {0.835f, -0.005f, 0.0f, 0.0f},     {0.845f, -0.005f, 0.075f, 0.05f},
      {0.87f, -0.008f, 0.13f, 0.082f},   {0.91f, -0.01f, 0.168f, 0.097f},
      {0.96f, -0.01f, 0.176f, 0.102f},   {1.03f, -0.005f, 0.158f, 0.094f},
      {1.1f, 0.0f, 0.136f, 0.092f},      {1.18f, 0.005f, 0.148f, 0.1f},
      {1.26f, 0.01f, 0.158f, 0.106f},    {1.34f, 0.008f, 0.168f, 0.104f},
      {1.4f, 0.0f, 0.178f, 0.096f},      {1.44f, -0.005f, 0.165f, 0.084f},
      {1.47f, -0.008f, 0.108f, 0.072f},  {1.495f, -0.01f, 0.07f, 0.06f},
      {1.53f, -0.01f, 0.058f, 0.053f},   {1.58f, -0.005f, 0.053f, 0.05f},
      {1.625f, 0.0f, 0.05f, 0.048f},
  };
  std::vector<Station> stations;
  for (const Row& row : kRows) stations.push_back({{0.0f, row.y, row.z}, row.side, row.front});
  return {Tube(std::move(stations), kForward, &TorsoWeights), 12};
}

// The first station's inner side, at x = 0.205 - 0.054 = 0.151, lies within the torso's half width
// of 0.178 at height 1.4, which hides the joint between the two.
Part RightArm() {
  std::vector<Station> stations = {
      {{0.205f, 1.425f, 0.0f}, 0.054f, 0.056f},    {{0.219f, 1.31f, -0.004f}, 0.051f, 0.053f},
      {{0.233f, 1.2f, -0.008f}, 0.046f, 0.048f},   {{0.24f, 1.145f, -0.01f}, 0.043f, 0.046f},
      {{0.247f, 1.08f, -0.008f}, 0.044f, 0.047f},  {{0.259f, 0.98f, -0.004f}, 0.039f, 0.042f},
      {{0.27f, 0.89f, 0.0f}, 0.031f, 0.036f},
  };
  // Measured downwards, so the keys are negated heights and still ascend. The change from upper to
  // lower arm, from 1.18 to 1.11, is centred on the elbow station at 1.145.
  const Weighting weights = AlongAxis(kDown, {{-1.46f, kShoulderR},
                                              {-1.4f, kUpperArmR},
                                              {-1.18f, kUpperArmR},
                                              {-1.11f, kLowerArmR},
                                              {-0.93f, kLowerArmR},
                                              {-0.88f, kHandR}});
  return {Tube(Capped(std::move(stations), 0.045f, 0.02f, kCapSteps), kForward, weights), 8};
}

// A mitten: the fingers together, bent a little towards the palm (which faces the body).
Part RightHand() {
  // Starts at 0.9, a little above the arm's last station at 0.89, so that hand and arm overlap at
  // the wrist.
  std::vector<Station> stations = {
      {{0.27f, 0.9f, 0.0f}, 0.025f, 0.034f},     {{0.272f, 0.86f, 0.002f}, 0.027f, 0.046f},
      {{0.272f, 0.81f, 0.004f}, 0.025f, 0.049f}, {{0.268f, 0.76f, 0.004f}, 0.022f, 0.045f},
      {{0.263f, 0.725f, 0.003f}, 0.018f, 0.038f},
  };
  return {Tube(Capped(std::move(stations), 0.01f, 0.022f, kCapSteps), kForward, Rigid(kHandR)), 6};
}

// Rooted inside the mitten and leaving it towards the front; it hangs on the same joint as the
// hand, so the two can't drift apart.
Part RightThumb() {
  std::vector<Station> stations = {
      {{0.261f, 0.875f, 0.032f}, 0.014f, 0.014f},
      {{0.258f, 0.845f, 0.047f}, 0.013f, 0.013f},
      {{0.256f, 0.818f, 0.056f}, 0.011f, 0.011f},
  };
  return {Tube(Capped(std::move(stations), 0.01f, 0.01f, kCapSteps), kForward, Rigid(kHandR)), 5};
}

Part RightLeg() {
  std::vector<Station> stations = {
      {{0.098f, 0.95f, -0.004f}, 0.072f, 0.078f}, {{0.1f, 0.91f, 0.0f}, 0.08f, 0.088f},
      {{0.102f, 0.8f, 0.005f}, 0.08f, 0.086f},    {{0.103f, 0.68f, 0.008f}, 0.074f, 0.079f},
      {{0.105f, 0.57f, 0.01f}, 0.063f, 0.068f},   {{0.105f, 0.5f, 0.012f}, 0.059f, 0.064f},
      {{0.105f, 0.43f, 0.004f}, 0.061f, 0.066f},  {{0.105f, 0.34f, -0.002f}, 0.06f, 0.064f},
      {{0.105f, 0.24f, -0.008f}, 0.05f, 0.052f},  {{0.105f, 0.15f, -0.012f}, 0.041f, 0.043f},
      {{0.105f, 0.09f, -0.015f}, 0.039f, 0.042f},
  };
  // The top station, at 0.95, sits midway between the hips' key and the upper leg's, so the
  // thigh's root partly follows the torso. The knee's change, from 0.55 to 0.45, is centred on the
  // station at 0.5.
  const Weighting weights = AlongAxis(kDown, {{-1.0f, kHips},
                                              {-0.9f, kUpperLegR},
                                              {-0.55f, kUpperLegR},
                                              {-0.45f, kLowerLegR},
                                              {-0.13f, kLowerLegR},
                                              {-0.07f, kFootR}});
  return {Tube(Capped(std::move(stations), 0.03f, 0.03f, kCapSteps), kForward, weights), 10};
}

// The foot's front (phi = pi) is its top; the sole is at phi = 0.
Part RightFoot() {
  // Stations run from heel to toe. At z = 0 the top reaches 0.055 + 0.04 = 0.095, just above the
  // leg's last station at 0.09, which therefore ends inside the foot.
  std::vector<Station> stations = {
      {{0.105f, 0.05f, -0.05f}, 0.039f, 0.035f},  {{0.105f, 0.055f, 0.0f}, 0.043f, 0.04f},
      {{0.106f, 0.045f, 0.06f}, 0.047f, 0.03f},   {{0.107f, 0.037f, 0.11f}, 0.048f, 0.022f},
      {{0.107f, 0.034f, 0.15f}, 0.043f, 0.019f},
  };
  // The ball of the foot bends between z = 0.07 and 0.12; what lies in front of that follows the
  // toes alone.
  const Weighting weights = AlongAxis(kForward, {{0.07f, kFootR}, {0.12f, kToesR}});
  return {Tube(Capped(std::move(stations), 0.025f, 0.03f, kCapSteps), kUp, weights), 8};
}

Part RightEar() {
  return Blob(AtHead(0.104f, -0.005f, -0.008f), AtHead(0.126f, -0.005f, -0.013f), HeadSize(0.02f),
              HeadSize(0.032f), kUp, Rigid(kHead), 6);
}

// Filled by position, so the order has to match the fields of Limbs, as it does in Mirrored.
Limbs RightLimbs() {
  return {RightArm(), RightHand(), RightThumb(), RightLeg(), RightFoot(), RightEar()};
}

Part MirroredPart(const Part& part) { return {part.tube.Mirrored(), part.segments}; }

Limbs Mirrored(const Limbs& right) {
  return {MirroredPart(right.arm),  MirroredPart(right.hand), MirroredPart(right.thumb),
          MirroredPart(right.leg),  MirroredPart(right.foot), MirroredPart(right.ear)};
}

BodyShape MakeBody() {
  const Limbs right = RightLimbs();
  // Also by position: the mirrored, left limbs go before the right ones.
  return {Head(),
          Blob(AtHead(0.0f, -0.013f, 0.104f), AtHead(0.0f, -0.023f, 0.14f), HeadSize(0.016f),
               HeadSize(0.022f), kUp, Rigid(kHead), 6),
          Torso(), Mirrored(right), right};
}

}  // namespace

// The shape is built on the first call, and later calls return the same object, so the reference
// can be kept while the program runs.
const BodyShape& Body() {
  static const BodyShape kBody = MakeBody();
  return kBody;
}

}  // namespace tessaro::people
