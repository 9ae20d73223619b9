#include <vector>

#include "rules/mills_field.h"

namespace tessaro {

std::vector<Move> MillsField::GetAvailableMoves(bool ai) const {
  return MovesInPhase(currState, ai);
}

std::vector<Move> MillsField::GetAvailableFieldMoves(bool ai) const {
  const bool slides = currState == MillsState::placing || currState == MillsState::stealing;
  return MovesInPhase(slides ? MillsState::moving : currState, ai);
}

std::vector<Move> MillsField::MovesInPhase(MillsState phase, bool ai) const {
  switch (phase) {
    case MillsState::placing:
      return PlacingMoves(ai);
    case MillsState::moving:
      return SlidingMoves();
    case MillsState::jumping:
      return JumpingMoves();
    case MillsState::stealing:
    case MillsState::gameover:
      return TakingMoves(ai);
  }
  return {};
}

std::vector<Move> MillsField::PlacingMoves(bool ai) const {
  std::vector<Move> moves;
  moves.reserve(fieldSpots.size());
  for (const Spot& source : spots[GetBankCoordinate(blacksTurn)]) {
    if (!source.IsColor(blacksTurn)) continue;
    for (Coord c : fieldSpots) {
      if (spots[c.x][c.y].IsEmpty()) moves.emplace_back(source.coordinate, c);
    }
    if (ai) break;
  }
  return moves;
}

std::vector<Move> MillsField::SlidingMoves() const {
  std::vector<Move> moves;
  moves.reserve(fieldSpots.size());
  const SpotStates own = StoneOf(blacksTurn);
  for (Coord c : fieldSpots) {
    const Spot& spot = spots[c.x][c.y];
    if (spot.state != own) continue;
    for (const Spot* neighbor : spot.neighbors) {
      if (neighbor->IsEmpty()) moves.emplace_back(c, neighbor->coordinate);
    }
  }
  return moves;
}

std::vector<Move> MillsField::JumpingMoves() const {
  std::vector<Move> moves;
  moves.reserve(3 * fieldSpots.size());
  const SpotStates own = StoneOf(blacksTurn);
  for (Coord from : fieldSpots) {
    if (spots[from.x][from.y].state != own) continue;
    for (Coord to : fieldSpots) {
      if (spots[to.x][to.y].IsEmpty()) moves.emplace_back(from, to);
    }
  }
  return moves;
}

// The opponent's stones outside mills; only when every one of them is in a mill, all of them.
std::vector<Move> MillsField::TakingMoves(bool ai) const {
  std::vector<Move> moves;
  moves.reserve(fieldSpots.size());
  const SpotStates theirs = StoneOf(!blacksTurn);
  const auto& bank = spots[GetBankCoordinate(blacksTurn)];
  for (bool takeMills : {false, true}) {
    for (Coord c : fieldSpots) {
      const Spot& stone = spots[c.x][c.y];
      if (stone.state != theirs || (!takeMills && stone.IsInMill())) continue;
      for (const Spot& slot : bank) {
        if (!slot.IsEmpty()) continue;
        moves.emplace_back(c, slot.coordinate);
        if (ai) break;
      }
    }
    if (!moves.empty()) break;
  }
  return moves;
}

std::vector<const Spot*> MillsField::GetFreeSpots() const {
  std::vector<const Spot*> free;
  for (Coord c : fieldSpots) {
    if (spots[c.x][c.y].IsEmpty()) free.push_back(&spots[c.x][c.y]);
  }
  return free;
}

std::vector<const Spot*> MillsField::GetSpotsByColor(bool black) const {
  std::vector<const Spot*> stones;
  for (Coord c : fieldSpots) {
    if (spots[c.x][c.y].IsColor(black)) stones.push_back(&spots[c.x][c.y]);
  }
  return stones;
}

const Spot* MillsField::GetFreeBankField(bool black) const {
  for (const Spot& slot : spots[GetBankCoordinate(black)]) {
    if (slot.IsEmpty()) return &slot;
  }
  return nullptr;
}

const Spot* MillsField::GetColorBankField(bool black) const {
  for (const Spot& slot : spots[GetBankCoordinate(black)]) {
    if (slot.IsColor(black)) return &slot;
  }
  return nullptr;
}

std::vector<const Spot*> MillsField::GetColorBankFields(bool black) const {
  std::vector<const Spot*> stones;
  for (const Spot& slot : spots[GetBankCoordinate(black)]) {
    if (slot.IsColor(black)) stones.push_back(&slot);
  }
  return stones;
}

}  // namespace tessaro
