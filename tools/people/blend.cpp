#include "people/blend.h"

#include <algorithm>
#include <cmath>

namespace tessaro::people {
namespace {

constexpr float kSteps = 1024.0f;

}  // namespace

Blend Blend::Only(int joint) {
  Blend blend;
  blend.Add(joint, 1.0f);
  return blend;
}

Blend Blend::Between(int from, int to, float share) {
  Blend blend;
  blend.Add(from, 1.0f - share);
  blend.Add(to, share);
  return blend;
}

void Blend::Add(int joint, float share) {
  if (share <= 0.0f) return;
  for (Share& s : shares_) {
    if (s.joint == joint) {
      s.share += share;
      return;
    }
  }
  shares_.push_back({joint, share});
}

Blend Blend::Mixed(const Blend& other, float otherShare) const {
  Blend mixed;
  for (const Share& s : shares_) mixed.Add(s.joint, s.share * (1.0f - otherShare));
  for (const Share& s : other.shares_) mixed.Add(s.joint, s.share * otherShare);
  return mixed;
}

Blend Blend::WithJointsMapped(int (*map)(int)) const {
  Blend mapped;
  for (const Share& s : shares_) mapped.Add(map(s.joint), s.share);
  return mapped;
}

// The four strongest shares (ties to the lower joint), scaled to 1024 steps; what rounding
// leaves over goes to the strongest, so the sum is exactly 1 in floating point.
Influences Blend::Resolve() const {
  std::vector<Share> strongest = shares_;
  std::sort(strongest.begin(), strongest.end(), [](const Share& a, const Share& b) {
    return a.share != b.share ? a.share > b.share : a.joint < b.joint;
  });
  if (strongest.size() > 4) strongest.resize(4);
  float total = 0.0f;
  for (const Share& s : strongest) total += s.share;
  Influences influences;
  if (strongest.empty() || total <= 0.0f) {
    influences.weights[0] = 1.0f;
    return influences;
  }
  int stepsLeft = static_cast<int>(kSteps);
  std::array<int, 4> steps{};
  for (std::size_t i = 0; i < strongest.size(); ++i) {
    steps[i] = static_cast<int>(std::lround(strongest[i].share / total * kSteps));
    stepsLeft -= steps[i];
  }
  steps[0] += stepsLeft;
  for (std::size_t i = 0; i < strongest.size(); ++i) {
    if (steps[i] == 0) continue;  // a share too small to keep: the slot stays joint 0, share 0
    influences.joints[i] = static_cast<std::uint16_t>(strongest[i].joint);
    influences.weights[i] = static_cast<float>(steps[i]) / kSteps;
  }
  return influences;
}

}  // namespace tessaro::people
