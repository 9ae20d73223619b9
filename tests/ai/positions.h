#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/mills_field.h"

namespace tessaro::testing {

// A position written by hand: the stones on the board in notation ("a7 d7"), the stones each
// side still has to place, the phase and the side to move. Every other stone of a side lies in
// the opponent's bank row as a taken stone, so each colour still has nine stones in the grid.
struct Position {
  std::string white;
  std::string black;
  bool blacksTurn = false;
  MillsState currState = MillsState::moving;
  int whiteToPlace = 0;
  int blackToPlace = 0;
};

std::unique_ptr<MillsField> Build(const Position& position);

// The board after a record of moves from a new game; fails the test on a bad record.
std::unique_ptr<MillsField> Play(const std::string& record);

// The position: phase, flags and all 81 states.
struct Snapshot {
  MillsState currState;
  bool blacksTurn, blackWins, blackJumping, whiteJumping;
  std::vector<SpotStates> states;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};
Snapshot Snap(const MillsField& board);

// A text of 107 '0' characters with '1' at the given positions.
std::vector<bool> BitsWithOnesAt(std::vector<int> positions);

}  // namespace tessaro::testing
