#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace tessaro::engine {

// The pairs of colliders that touch while at least one of them is a trigger, named by the serial
// numbers the world gives its colliders, and what changed between two physics steps.
class TriggerContacts {
 public:
  using Pair = std::pair<std::uint64_t, std::uint64_t>;  // the smaller serial first

  struct Changes {
    std::vector<Pair> entered;
    std::vector<Pair> left;
  };

  static Pair MakePair(std::uint64_t a, std::uint64_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }

  // Takes `touching` (any order, repeats allowed) as the pairs that touch now. Both lists of the
  // answer are in ascending order.
  Changes Update(const std::vector<Pair>& touching);
  // Drops and returns the pairs that include `serial`.
  std::vector<Pair> Forget(std::uint64_t serial);
  bool Contains(const Pair& pair) const { return touching_.contains(pair); }

 private:
  std::set<Pair> touching_;
};

}  // namespace tessaro::engine
