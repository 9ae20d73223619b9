#include "rules/mills_field.h"

#include "rules/field_points.h"

namespace tessaro {

namespace {

// Every field point lies on one line across and one line down; 24 points with 4 links each,
// minus the 64 links of the 32 adjacent pairs of the 16 lines.
constexpr int kSentinelCount = 32;

}  // namespace

MillsField::MillsField() {
  for (Coord c : fieldSpots) spots[c.x][c.y] = Spot(c);

  sentinels_.reserve(kSentinelCount);
  for (const auto& row : spotConnections) {
    std::array<Spot*, 4> links{};
    for (int d = 0; d < 4; ++d) {
      const Coord neighbor = row[d + 1];
      if (neighbor.x == -1) {
        Spot& sentinel = sentinels_.emplace_back();
        sentinel.state = SpotStates::invalid;
        links[d] = &sentinel;
      } else {
        links[d] = &spots[neighbor.x][neighbor.y];
      }
    }
    spots[row[0].x][row[0].y].SetNeighbors(links[0], links[1], links[2], links[3]);
  }

  for (bool black : {false, true}) {
    const int row = GetBankCoordinate(black);
    for (int slot = 0; slot < kBankSlots; ++slot) {
      spots[row][slot] = Spot(Coord{row, slot});
      spots[row][slot].state = black ? SpotStates::black : SpotStates::white;
    }
  }
}

void MillsField::SetByOtherField(const MillsField& otherMillsField) {
  currState = otherMillsField.currState;
  blackWins = otherMillsField.blackWins;
  blacksTurn = otherMillsField.blacksTurn;
  blackJumping = otherMillsField.blackJumping;
  whiteJumping = otherMillsField.whiteJumping;
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) spots[x][y].state = otherMillsField.spots[x][y].state;
  }
}

int MillsField::GetNumberOfStonesInMills(bool black) const {
  return CountStones()[black].inMills;
}

std::array<MillsField::StoneCount, 2> MillsField::CountStones() const {
  std::array<StoneCount, 2> counts{};
  ForEachFieldPoint(*this, [&](const Spot& spot) {
    if (spot.state != SpotStates::white && spot.state != SpotStates::black) return;
    StoneCount& side = counts[spot.IsBlack() ? 1 : 0];
    ++side.onBoard;
    if (spot.IsInMill()) ++side.inMills;
  });
  return counts;
}

}  // namespace tessaro
