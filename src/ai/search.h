#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ai/ai_response_queue.h"
#include "ai/random_bools.h"
#include "ai/weights.h"
#include "engine/runtime/log.h"
#include "rules/mills_field.h"
#include "rules/move.h"
#include "rules/move_list.h"

namespace tessaro {

// The root window of every search.
inline constexpr std::int32_t kSearchWindow = 100000;

// A new board set from `board` with SetByOtherField: the position, without history or listeners.
std::shared_ptr<MillsField> MakeSearchBoard(const MillsField& board);

// One fixed-depth negamax search with alpha-beta pruning on a board of its own. It shares only
// the random table (and the log) with the opponent that started it, so it can run on any thread
// and outlive that opponent. Scores are from the view of the side to move at each node.
class Search {
 public:
  Search(std::shared_ptr<MillsField> board, std::int32_t fullDepth, const Weights& weights,
         std::shared_ptr<RandomBools> randomBools, engine::Log& log);

  // The thinking task's search: MiniMaxStarter for the board's side to move, at fullDepth, with
  // the full window.
  void CalcMove(std::int32_t currentThinkId, AiResponseQueue& responseQueue);

  // Searches the root for `player`, appends exactly one AiMove (the best move, or the move from
  // (-1, -1) to (-1, -1) when there is none) and returns the best score. Among equal scores the
  // first move of the root's list wins.
  std::int32_t MiniMaxStarter(bool player, std::int32_t depth, std::int32_t alpha,
                              std::int32_t beta, std::int32_t thinkId,
                              AiResponseQueue& responseQueue);
  // The score of the current position for `player` within the window. A take after a mill costs
  // no ply.
  std::int32_t MiniMax(bool player, std::int32_t depth, std::int32_t alpha, std::int32_t beta);
  // The computer's reduced legal moves, reversed when the next random bit says so. `player` is
  // not used: the board knows whose turn it is.
  std::vector<Move> GetPossibleMoves(bool player);
  // The same, in place of what the list held; the search's own form, which allocates nothing.
  void GetPossibleMoves(bool player, MoveList& moves);
  void ExecuteMove(const Move& move);
  void UndoMove();
  std::int32_t Evaluate(bool player);

  // ExecuteMove calls so far.
  std::int64_t Nodes() const { return nodes_; }
  const MillsField& Board() const { return *board_; }

 private:
  std::shared_ptr<MillsField> board_;
  std::int32_t fullDepth_;
  Weights weights_;
  std::shared_ptr<RandomBools> randomBools_;
  engine::Log* log_;
  std::int64_t nodes_ = 0;
};

}  // namespace tessaro
