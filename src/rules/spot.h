#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rules/coord.h"

namespace tessaro {

class ClosedMill;

enum class SpotStates : std::int32_t { empty = 0, white = 1, black = 2, invalid = 3 };

// The state of a spot holding a stone of that side.
constexpr SpotStates StoneOf(bool black) {
  return black ? SpotStates::black : SpotStates::white;
}

enum class NeighDirs : std::int32_t { left = 0, up = 1, right = 2, down = 3 };

// One cell of the grid: a field point, a bank slot, a filler cell, or the invalid sentinel that
// ends a line. A stone is not an object; it is the state of the spot it stands on.
class Spot {
 public:
  SpotStates state = SpotStates::empty;
  std::array<Spot*, 4> neighbors{};  // indexed by NeighDirs; all null except on field points
  Coord coordinate;

  // A filler spot: empty, no neighbours, coordinate (-1, -1).
  Spot() = default;
  explicit Spot(Coord spotCoor) : coordinate(spotCoor) {}

  SpotStates GetState() const { return state; }
  bool IsEmpty() const { return state == SpotStates::empty; }
  bool IsBlack() const { return state == SpotStates::black; }
  bool IsColor(bool black) const { return state == StoneOf(black); }
  bool IsValid() const { return state != SpotStates::invalid; }

  Spot* GetNeighbor(NeighDirs name) const { return neighbors[Index(name)]; }
  void SetNeighbor(NeighDirs name, Spot* spot) { neighbors[Index(name)] = spot; }
  void SetNeighbors(Spot* leftNeig, Spot* upNeig, Spot* rightNeig, Spot* downNeig);

  static NeighDirs GetOppositeDirection(NeighDirs dir);

  // Copies state, coordinate and the neighbour links of the other spot.
  void SetByOtherSpot(const Spot& otherSpot);

  // Mill queries. A spot without neighbours (bank slot, filler, sentinel) is never in a mill and
  // is never the centre of one.
  bool IsMillCenter(NeighDirs dir) const;
  bool IsMillStarting(NeighDirs dir) const;
  // Whether this spot's stone belongs to a mill: a point lies on exactly one line across and one
  // line down, so only those two lines are looked at. (The board's own queries read its masks.)
  bool IsInMill() const {
    if (!HoldsStoneOnPoint()) return false;
    return IsLineFull(NeighDirs::left, NeighDirs::right) ||
           IsLineFull(NeighDirs::up, NeighDirs::down);
  }
  std::optional<ClosedMill> GetMillCenter(NeighDirs dir) const;
  std::optional<ClosedMill> GetMillStarting(NeighDirs dir) const;
  std::optional<ClosedMill> GetMill() const;

 private:
  static constexpr int Index(NeighDirs dir) { return static_cast<int>(dir); }
  bool HasNeighbors() const { return neighbors[0] != nullptr; }
  // Whether this is a field point with a stone on it, the only spot that can be in a mill.
  bool HoldsStoneOnPoint() const {
    return HasNeighbors() && state != SpotStates::empty && state != SpotStates::invalid;
  }

  // Whether the line of three through this field point along one axis holds this spot's state
  // on all three points. Where the line ends at this point (a sentinel, which has no links), it
  // runs on in the other direction.
  bool IsLineFull(NeighDirs dir, NeighDirs opposite) const {
    const Spot* ahead = neighbors[Index(dir)];
    const Spot* behind = neighbors[Index(opposite)];
    if (!ahead->HasNeighbors()) {
      ahead = behind->neighbors[Index(opposite)];
    } else if (!behind->HasNeighbors()) {
      behind = ahead->neighbors[Index(dir)];
    }
    return ahead->state == state && behind->state == state;
  }
};

}  // namespace tessaro
