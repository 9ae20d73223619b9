/*
 * Turns parsed script lines into calls on a match session and stops at the first that fails. One
 * callable object has an overload for each kind of action, and they share a convention: an empty
 * text means success, any other text is the reason that the failure line quotes. Taps, presses,
 * toggles and waits are handed to the session, while expectations read the live board without
 * running a frame. The closing report reads the same board, so it shows where the match stands
 * after the last line that ran.
 */
#include "script/script_runner.h"

#include <ostream>
#include <sstream>
#include <string>

#include "core/command_status.h"
#include "rules/mills_field.h"
#include "rules/notation.h"
#include "session/match_session.h"
#include "session/move_teller.h"

namespace tessaro::app {

namespace {

// Streamed rather than passed to std::to_string, so that a bound of 2.5 reads "2.5 s" and not
// "2.500000 s".
std::string SecondsText(float seconds) {
  std::ostringstream text;
  text << seconds << " s";
  return text.str();
}

// Carries out one action; what went wrong, or an empty text.
class ActionRunner {
 public:
  explicit ActionRunner(MatchSession& session) : session_(session) {}

  std::string operator()(const TapAction& tap) { return session_.Tap(tap.cell); }
  std::string operator()(const PressAction& press) { return session_.Press(press.button); }
  std::string operator()(const ToggleAction& toggle) {
    return session_.Toggle(toggle.toggle, toggle.on);
  }
  std::string operator()(const WaitAction& wait) {
    session_.Wait(wait.seconds);
    return {};
  }

  // The condition is tested before any frame runs, so this succeeds at once when a person is
  // already to move. A game that ends also stops the run, which saves waiting out the bound for a
  // turn that cannot come; the second look at PersonToMove tells the two cases apart.
  std::string operator()(const RunUntilTurnAction& run) {
    const bool stopped =
        session_.RunUntil([this] { return session_.PersonToMove() || session_.Over(); }, run.bound);
    if (stopped && session_.PersonToMove()) return {};
    if (stopped) return "the game ended (" + Standing() + ") before a person was to move";
    return "no person was asked for a move within " + SecondsText(run.bound) + " (" + Standing() +
           ")";
  }

  // Over also waits for moving coins, so a won game can still exceed the bound while its last coin
  // is in motion.
  std::string operator()(const RunUntilOverAction& run) {
    if (session_.RunUntil([this] { return session_.Over(); }, run.bound)) return {};
    return "the game was not over within " + SecondsText(run.bound) + " (" + Standing() + ")";
  }

  std::string operator()(const ExpectTurnAction& expect) {
    const MillsField* board = session_.board();
    if (board == nullptr) return NoMatch();
    if (board->blacksTurn == expect.black) return {};
    return std::string(SideName(board->blacksTurn)) + " to move";
  }

  std::string operator()(const ExpectPhaseAction& expect) {
    const MillsField* board = session_.board();
    if (board == nullptr) return NoMatch();
    if (board->currState == expect.phase) return {};
    return "the phase is " + std::string(PhaseName(board->currState));
  }

  // Compares the whole text, one character a point, so a script must give every point in the order
  // PointsText writes them.
  std::string operator()(const ExpectBoardAction& expect) {
    const MillsField* board = session_.board();
    if (board == nullptr) return NoMatch();
    const std::string points = PointsText(*board);
    if (points == expect.board) return {};
    return "the board is " + points;
  }

 private:
  static std::string NoMatch() { return "the scene runs no match"; }

  // How the game stands, for the messages of runs that gave up; it must cope with a missing board,
  // because a run can time out in a scene without a match.
  std::string Standing() {
    const MillsField* board = session_.board();
    return board != nullptr ? ResultText(*board, session_.Drawn()) : NoMatch();
  }

  MatchSession& session_;
};

}  // namespace

int RunScript(MatchSession& session, const std::vector<ScriptLine>& lines, std::ostream& failures) {
  ActionRunner runner(session);
  for (const ScriptLine& line : lines) {
    // The variant's type picks the overload, so a new kind of action does not compile until the
    // runner handles it.
    const std::string problem = std::visit(runner, line.action);
    if (!problem.empty()) {
      failures << "failed: line " << line.number << " " << Quoted(line.text) << ": " << problem
               << "\n";
      return kFailed;
    }
  }
  return 0;
}

void TellOutcome(MatchSession& session, std::ostream& out) {
  const MillsField* board = session.board();
  if (board == nullptr) {
    out << "result: the scene runs no match\n";
    return;
  }
  out << "record: " << RecordText(*board) << "\n";
  out << "result: " << ResultText(*board, session.Drawn()) << "\n";
}

}  // namespace tessaro::app
