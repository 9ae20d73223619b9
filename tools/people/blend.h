#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tessaro::people {

// At most four joints moving one vertex, with shares that are multiples of 1/1024 summing to
// exactly 1 (unused slots hold joint 0 with share 0).
struct Influences {
  std::array<std::uint16_t, 4> joints{};
  std::array<float, 4> weights{};
};

// Shares of joints gathered for one vertex, any number and any total, before they are cut down to
// the four strongest and made to sum to one.
class Blend {
 public:
  Blend() = default;
  static Blend Only(int joint);
  // `share` of `from` blended into `to`: 0 is all `from`, 1 all `to`.
  static Blend Between(int from, int to, float share);

  void Add(int joint, float share);
  // This blend scaled by 1 - otherShare, plus `other` scaled by otherShare.
  Blend Mixed(const Blend& other, float otherShare) const;
  Blend WithJointsMapped(int (*map)(int)) const;

  Influences Resolve() const;

 private:
  struct Share {
    int joint = 0;
    float share = 0.0f;
  };
  std::vector<Share> shares_;
};

}  // namespace tessaro::people
