/*
 * Puts a match into words, both as it happens and on request. Following a board adds listeners
 * that send one line for each move or undo, while the free functions read a board's history, state
 * and points without changing it. The listeners hold the output weakly, so boards that outlive the
 * teller stay silent.
 */
#include "session/move_teller.h"

#include "rules/board_text.h"
#include "rules/notation.h"

namespace tessaro::app {

MoveTeller::MoveTeller(Tell tell) : tell_(std::make_shared<Tell>(std::move(tell))) {}

void MoveTeller::Follow(const std::shared_ptr<MillsField>& board) {
  // Held weakly, the followed board is not kept alive. Returning here for the same board matters,
  // since a second set of listeners would tell each move twice.
  if (!board || board == followed_.lock()) return;
  // A separate flag is needed because the earlier board may be gone by now, leaving the weak
  // reference as empty as at the start.
  if (followedAny_) (*tell_)("new match");
  followed_ = board;
  followedAny_ = true;
  const std::weak_ptr<Tell> tell = tell_;
  MillsField* field = board.get();
  // The board owns its listeners; they never outlive it, so they may name it.
  board->onMoveDone.AddListener([tell, field](Move move) {
    const std::shared_ptr<Tell> out = tell.lock();
    // The mover is read from the state saved with the move, not from the board's current turn. The
    // history's length serves as the move's number, so with three entries the line starts "3. ".
    const MillsField::LastState* last = field->GetLastState();
    if (!out || last == nullptr) return;
    (*out)(std::to_string(field->history.size()) + ". " + std::string(SideName(last->blacksTurn)) +
           " " + MoveText(move));
  });
  board->onUndo.AddListener([tell, field](Move move) {
    if (const std::shared_ptr<Tell> out = tell.lock()) {
      (*out)("undo: " + std::string(SideName(field->blacksTurn)) + " " + MoveText(move));
    }
  });
}

std::string RecordText(const MillsField& board) {
  std::string record;
  for (const MillsField::LastState& state : board.history) {
    if (!record.empty()) record += ' ';
    record += MoveText(state.lastMove);
  }
  return record;
}

// The draw is tested first because it is passed in separately: a drawn match would otherwise be
// described by whatever state its board is in.
std::string ResultText(const MillsField& board, bool drawn) {
  if (drawn) return "draw";
  if (board.currState == MillsState::gameover) {
    return std::string(SideName(board.blackWins)) + " wins";
  }
  return "not over: " + std::string(SideName(board.blacksTurn)) + " to move (" +
         std::string(PhaseName(board.currState)) + ")";
}

std::string PointsText(const MillsField& board) {
  std::string points;
  for (Coord point : MillsField::fieldSpots) points += StoneChar(*board.GetSpot(point));
  return points;
}

}  // namespace tessaro::app
