/*
 * Finds mills by following the neighbour links between spots. Every query reduces to IsMillCenter,
 * which compares a spot with the two beside it; the "starting" variants step one spot ahead and
 * ask there.
 */
#include "rules/spot.h"

#include "rules/closed_mill.h"

namespace tessaro {

void Spot::SetNeighbors(Spot* leftNeig, Spot* upNeig, Spot* rightNeig, Spot* downNeig) {
  // The order must match the NeighDirs values, since Index uses them as array positions.
  neighbors = {leftNeig, upNeig, rightNeig, downNeig};
}

NeighDirs Spot::GetOppositeDirection(NeighDirs dir) {
  const int d = Index(dir);
  // Opposite directions are two apart: left (0) gives 2, and down (3) would give 5, so it goes
  // back to 1.
  return static_cast<NeighDirs>(d + 2 > 3 ? d - 2 : d + 2);
}

void Spot::SetByOtherSpot(const Spot& otherSpot) {
  state = otherSpot.state;
  coordinate = otherSpot.coordinate;
  neighbors = otherSpot.neighbors;
}

bool Spot::IsMillCenter(NeighDirs dir) const {
  const Spot* ahead = GetNeighbor(dir);
  const Spot* behind = GetNeighbor(GetOppositeDirection(dir));
  if (ahead == nullptr || behind == nullptr) return false;
  // Only equal states are required, so three empty points match too; GetMill rules that out first.
  return ahead->state == state && behind->state == state;
}

bool Spot::IsMillStarting(NeighDirs dir) const {
  const Spot* ahead = GetNeighbor(dir);
  if (ahead == nullptr || !ahead->IsValid()) return false;
  return ahead->IsMillCenter(dir);
}

std::optional<ClosedMill> Spot::GetMillCenter(NeighDirs dir) const {
  if (!IsMillCenter(dir)) return std::nullopt;
  return ClosedMill(GetNeighbor(dir), this, GetNeighbor(GetOppositeDirection(dir)));
}

std::optional<ClosedMill> Spot::GetMillStarting(NeighDirs dir) const {
  const Spot* ahead = GetNeighbor(dir);
  if (ahead == nullptr || !ahead->IsValid()) return std::nullopt;
  return ahead->GetMillCenter(dir);
}

std::optional<ClosedMill> Spot::GetMill() const {
  if (!HoldsStoneOnPoint()) return std::nullopt;
  for (NeighDirs d : {NeighDirs::left, NeighDirs::up, NeighDirs::right, NeighDirs::down}) {
    if (auto mill = GetMillStarting(d)) return mill;
    // The centre test for right or down would find the same line with its ends swapped.
    if (d == NeighDirs::left || d == NeighDirs::up) {
      if (auto mill = GetMillCenter(d)) return mill;
    }
  }
  return std::nullopt;
}

}  // namespace tessaro
