#include "ai/evaluation.h"

#include <array>
#include <string>

namespace tessaro {
namespace {

// Each product is formed in single precision and truncated toward zero on its own.
std::int32_t Weighted(float weight, int count) {
  return static_cast<std::int32_t>(weight * static_cast<float>(count));
}

// The sliding moves of the side to move. While placing, these are the moves its stones on the
// board would have; a pending take or jumping counts nothing.
int Mobility(const MillsField& board) {
  switch (board.currState) {
    case MillsState::placing:
    case MillsState::moving:
      return board.CountAvailableFieldMoves(true);
    default:
      return 0;
  }
}

}  // namespace

std::int32_t Evaluate(const MillsField& board, bool player, const Weights& weights,
                      engine::Log& log) {
  const bool over = board.currState == MillsState::gameover;
  if (player != board.blacksTurn) {
    log.Info(std::string("Player not equal in evaluate. Gameover=") + (over ? "True" : "False"));
  }
  if (over) return board.blackWins == player ? kWinScore : -kWinScore;

  const std::int32_t mobility = Weighted(weights.possibleMovesWeight, Mobility(board));
  const std::array<MillsField::StoneCount, 2> counts = board.CountStones();
  const MillsField::StoneCount& own = counts[player];
  const MillsField::StoneCount& other = counts[!player];
  const std::int32_t stones = Weighted(weights.leftStoneWeight, own.onBoard) -
                              Weighted(weights.leftStoneWeight, other.onBoard);
  const std::int32_t mills = Weighted(weights.numberOfMillsWeight, own.inMills) -
                             Weighted(weights.numberOfMillsWeight, other.inMills);
  return mobility + stones + mills;
}

}  // namespace tessaro
