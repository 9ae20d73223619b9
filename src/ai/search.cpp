#include "ai/search.h"

#include <algorithm>
#include <utility>

#include "ai/evaluation.h"

namespace tessaro {

std::shared_ptr<MillsField> MakeSearchBoard(const MillsField& board) {
  auto copy = std::make_shared<MillsField>();
  copy->SetByOtherField(board);
  return copy;
}

Search::Search(std::shared_ptr<MillsField> board, std::int32_t fullDepth, const Weights& weights,
               std::shared_ptr<RandomBools> randomBools, engine::Log& log)
    : board_(std::move(board)),
      fullDepth_(fullDepth),
      weights_(weights),
      randomBools_(std::move(randomBools)),
      log_(&log) {
  // A ply adds at most two history entries (a move and the take after a mill), so the search
  // never grows the history as it goes.
  const auto plies = static_cast<std::size_t>(std::max(fullDepth_, 0));
  board_->history.reserve(board_->history.size() + 2 * plies);
}

void Search::CalcMove(std::int32_t currentThinkId, AiResponseQueue& responseQueue) {
  MiniMaxStarter(board_->blacksTurn, fullDepth_, -kSearchWindow, kSearchWindow, currentThinkId,
                 responseQueue);
}

std::int32_t Search::MiniMaxStarter(bool player, std::int32_t depth, std::int32_t alpha,
                                    std::int32_t beta, std::int32_t thinkId,
                                    AiResponseQueue& responseQueue) {
  Move best;  // from (-1, -1) to (-1, -1)
  MoveList moves;
  GetPossibleMoves(player, moves);
  for (const Move& move : moves) {
    ExecuteMove(move);
    const std::int32_t score = -MiniMax(!player, depth - 1, -beta, -alpha);
    UndoMove();
    if (score <= alpha) continue;  // an equal score never replaces the best so far
    alpha = score;
    best = move;
    if (alpha >= beta) break;
  }
  responseQueue.Enqueue(AiMove{best, thinkId});
  return alpha;
}

std::int32_t Search::MiniMax(bool player, std::int32_t depth, std::int32_t alpha,
                             std::int32_t beta) {
  const bool over = board_->currState == MillsState::gameover;
  if (board_->blacksTurn != player) {
    // Over: the rules handed the turn to the winner, who evaluates. Not over: the side that just
    // closed a mill takes, at the depth of the move that closed it.
    return -MiniMax(!player, over ? 0 : depth + 1, -beta, -alpha);
  }
  if (over || depth <= 0) return Evaluate(player);
  MoveList moves;
  GetPossibleMoves(player, moves);
  for (const Move& move : moves) {
    ExecuteMove(move);
    const std::int32_t score = -MiniMax(!player, depth - 1, -beta, -alpha);
    UndoMove();
    if (score > alpha) {
      alpha = score;
      if (score >= beta) return score;
    }
  }
  return alpha;
}

std::vector<Move> Search::GetPossibleMoves(bool player) {
  MoveList moves;
  GetPossibleMoves(player, moves);
  return {moves.begin(), moves.end()};
}

void Search::GetPossibleMoves(bool /*player*/, MoveList& moves) {
  board_->GetAvailableMoves(true, moves);
  if (randomBools_->GetRandomInt(1) > 0) std::reverse(moves.begin(), moves.end());
}

void Search::ExecuteMove(const Move& move) {
  ++nodes_;
  board_->DoMove(move, true);
}

void Search::UndoMove() {
  board_->Undo(true);
}

std::int32_t Search::Evaluate(bool player) {
  return tessaro::Evaluate(*board_, player, weights_, *log_);
}

}  // namespace tessaro
