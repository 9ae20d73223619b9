#include <vector>

#include "rules/field_points.h"
#include "rules/mills_field.h"

namespace tessaro {

namespace {

// Each generator hands the legal moves of the side to move, in engine order, to add(from, to):
// the same walk either builds the list or only counts it.

template <class Add>
void AddPlacingMoves(const MillsField& field, bool ai, Add& add) {
  for (const Spot& source : field.spots[MillsField::GetBankCoordinate(field.blacksTurn)]) {
    if (!source.IsColor(field.blacksTurn)) continue;
    for (Coord c : MillsField::fieldSpots) {
      if (field.spots[c.x][c.y].IsEmpty()) add(source.coordinate, c);
    }
    if (ai) break;
  }
}

template <class Add>
void AddSlidingMoves(const MillsField& field, Add& add) {
  const SpotStates own = StoneOf(field.blacksTurn);
  ForEachFieldPoint(field, [&](const Spot& stone) {
    if (stone.state != own) return;
    for (const Spot* neighbor : stone.neighbors) {
      if (neighbor->IsEmpty()) add(stone.coordinate, neighbor->coordinate);
    }
  });
}

template <class Add>
void AddJumpingMoves(const MillsField& field, Add& add) {
  const SpotStates own = StoneOf(field.blacksTurn);
  for (Coord from : MillsField::fieldSpots) {
    if (field.spots[from.x][from.y].state != own) continue;
    for (Coord to : MillsField::fieldSpots) {
      if (field.spots[to.x][to.y].IsEmpty()) add(from, to);
    }
  }
}

// The opponent's stones outside mills; only when every one of them is in a mill, all of them.
template <class Add>
void AddTakingMoves(const MillsField& field, bool ai, Add& add) {
  const SpotStates theirs = StoneOf(!field.blacksTurn);
  const auto& bank = field.spots[MillsField::GetBankCoordinate(field.blacksTurn)];
  bool added = false;
  for (bool takeMills : {false, true}) {
    for (Coord c : MillsField::fieldSpots) {
      const Spot& stone = field.spots[c.x][c.y];
      if (stone.state != theirs || (!takeMills && stone.IsInMill())) continue;
      for (const Spot& slot : bank) {
        if (!slot.IsEmpty()) continue;
        add(c, slot.coordinate);
        added = true;
        if (ai) break;
      }
    }
    if (added) return;
  }
}

template <class Add>
void AddMovesInPhase(const MillsField& field, MillsState phase, bool ai, Add&& add) {
  switch (phase) {
    case MillsState::placing:
      return AddPlacingMoves(field, ai, add);
    case MillsState::moving:
      return AddSlidingMoves(field, add);
    case MillsState::jumping:
      return AddJumpingMoves(field, add);
    case MillsState::stealing:
    case MillsState::gameover:
      return AddTakingMoves(field, ai, add);
  }
}

std::vector<Move> ListMoves(const MillsField& field, MillsState phase, bool ai) {
  std::vector<Move> moves;
  moves.reserve(phase == MillsState::jumping ? 3 * MillsField::fieldSpots.size()
                                             : MillsField::fieldSpots.size());
  AddMovesInPhase(field, phase, ai, [&](Coord from, Coord to) { moves.emplace_back(from, to); });
  return moves;
}

int CountMoves(const MillsField& field, MillsState phase, bool ai) {
  int count = 0;
  AddMovesInPhase(field, phase, ai, [&](Coord, Coord) { ++count; });
  return count;
}

// While placing or taking, the field moves are the slides the stones on the board would have.
MillsState FieldMovesPhase(MillsState phase) {
  const bool slides = phase == MillsState::placing || phase == MillsState::stealing;
  return slides ? MillsState::moving : phase;
}

}  // namespace

std::vector<Move> MillsField::GetAvailableMoves(bool ai) const {
  return ListMoves(*this, currState, ai);
}

std::vector<Move> MillsField::GetAvailableFieldMoves(bool ai) const {
  return ListMoves(*this, FieldMovesPhase(currState), ai);
}

int MillsField::CountAvailableMoves(bool ai) const {
  return CountMoves(*this, currState, ai);
}

int MillsField::CountAvailableFieldMoves(bool ai) const {
  return CountMoves(*this, FieldMovesPhase(currState), ai);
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
