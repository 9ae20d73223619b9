#pragma once

#include <array>

namespace tessaro {

class Spot;

// A snapshot of three spots that formed a mill when it was found; it refers to the spots of its
// board without owning them and is not updated when stones move later.
class ClosedMill {
 public:
  std::array<const Spot*, 3> spots{};

  ClosedMill(const Spot* first, const Spot* second, const Spot* third)
      : spots{first, second, third} {}

  // Replaces entry i (0-2); other indices are ignored.
  void SetSpot(int i, const Spot* spot) {
    if (i >= 0 && i < 3) spots[i] = spot;
  }
};

}  // namespace tessaro
