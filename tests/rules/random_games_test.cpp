/*
 * Plays seeded random games to their end or to a move limit, checks the position after each move,
 * then takes everything back and compares each step with a stored snapshot. The board's answers
 * about mills are checked against a separate table of lines, so a wrong neighbour link cannot
 * confirm itself. List, in-place and counting forms of move generation have to agree as well.
 * Games run on the live board, which lets the events of each move be compared too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "rules/mills_field.h"
#include "rules/move_list.h"
#include "test_positions.h"

namespace tessaro {
namespace {

using testing::EventLog;
using Events = std::vector<std::string>;

// Everything a move may change: the 81 states, the phase and the four flags.
struct Snapshot {
  // Indexed as x * 9 + y over the full nine by nine grid, so the bank rows are compared along with
  // the board.
  std::array<SpotStates, 81> states;
  MillsState phase;
  bool blacksTurn, blackWins, blackJumping, whiteJumping;
  // Compares every field, so state added here is covered by the undo check as soon as Take fills
  // it in.
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const MillsField& field) {
  Snapshot s{};
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) s.states[x * 9 + y] = field.GetSpot({x, y})->state;
  }
  s.phase = field.currState;
  s.blacksTurn = field.blacksTurn;
  s.blackWins = field.blackWins;
  s.blackJumping = field.blackJumping;
  s.whiteJumping = field.whiteJumping;
  return s;
}

// Counts bank rows and board together. A take moves the stone into the taker's row instead of
// removing it, so the total stays at nine per side throughout the game.
int StonesInGrid(const MillsField& field, bool black) {
  int count = 0;
  for (const auto& row : field.spots) {
    for (const Spot& spot : row) count += spot.IsColor(black) ? 1 : 0;
  }
  return count;
}

// The 16 lines of the board, written out independently of the neighbour links.
const std::vector<std::vector<Coord>>& Lines() {
  // Parsed on the first call and then reused, since the table is read for many points after every
  // move.
  static const std::vector<std::vector<Coord>> lines = [] {
    std::vector<std::vector<Coord>> parsed;
    for (const char* line : {"a7 d7 g7", "b6 d6 f6", "c5 d5 e5", "a4 b4 c4", "e4 f4 g4", "c3 d3 e3",
                             "b2 d2 f2", "a1 d1 g1", "a7 a4 a1", "b6 b4 b2", "c5 c4 c3", "d7 d6 d5",
                             "d3 d2 d1", "e5 e4 e3", "f6 f4 f2", "g7 g4 g1"}) {
      parsed.push_back(testing::Points(line));
    }
    return parsed;
  }();
  return lines;
}

bool InMillByLines(const MillsField& field, Coord point) {
  const SpotStates stone = field.GetSpot(point)->state;
  // Three empty points also share one state, so without this check an empty line would pass for a
  // mill.
  if (stone != SpotStates::white && stone != SpotStates::black) return false;
  for (const std::vector<Coord>& line : Lines()) {
    bool onLine = false, full = true;
    for (Coord p : line) {
      onLine = onLine || p == point;
      full = full && field.GetSpot(p)->state == stone;
    }
    if (onLine && full) return true;
  }
  return false;
}

void CheckPosition(const MillsField& field) {
  EXPECT_EQ(StonesInGrid(field, false), 9);
  EXPECT_EQ(StonesInGrid(field, true), 9);
  for (Coord point : MillsField::fieldSpots) {
    // ASSERT leaves only this function; the caller has to look for the failure itself.
    ASSERT_EQ(field.GetSpot(point)->IsInMill(), InMillByLines(field, point)) << PointText(point);
  }
  EXPECT_EQ(field.BoardFault(), "");
  const std::vector<Move> full = field.GetAvailableMoves(false);
  for (const Move& move : field.GetAvailableMoves(true)) {
    // The AI list may leave out equivalent bank slots but must not contain a move that the full
    // list lacks.
    EXPECT_NE(std::find(full.begin(), full.end(), move), full.end()) << move.DebugString();
  }
  MoveList inPlace;
  inPlace.Add(Move({0, 0}, {0, 3}));  // filled over, not added to
  for (bool ai : {false, true}) {
    // One list object serves both passes, so leftovers of the previous fill would show up in the
    // comparison.
    field.GetAvailableMoves(ai, inPlace);
    EXPECT_EQ(std::vector<Move>(inPlace.begin(), inPlace.end()), field.GetAvailableMoves(ai));
    EXPECT_EQ(field.CountAvailableMoves(ai), static_cast<int>(field.GetAvailableMoves(ai).size()));
    EXPECT_EQ(field.CountAvailableFieldMoves(ai),
              static_cast<int>(field.GetAvailableFieldMoves(ai).size()));
  }
  for (bool black : {false, true}) {
    const int inMills = static_cast<int>(std::count_if(
        MillsField::fieldSpots.begin(), MillsField::fieldSpots.end(), [&](Coord point) {
          return field.GetSpot(point)->IsColor(black) && InMillByLines(field, point);
        }));
    EXPECT_EQ(field.GetNumberOfStonesInMills(black), inMills) << black;
    EXPECT_EQ(field.CountStones()[black].onBoard, field.GetStonesLeft(black)) << black;
  }
  if (field.currState == MillsState::jumping) {
    // Jumping is tied to exactly three stones of the side to move; with fewer the game would be
    // over.
    EXPECT_EQ(field.GetStonesLeft(field.blacksTurn), 3);
    EXPECT_TRUE(field.blacksTurn ? field.blackJumping : field.whiteJumping);
  }
  if (field.currState == MillsState::gameover) {
    EXPECT_EQ(field.blacksTurn, field.blackWins);  // the winner holds the turn
  }
}

// The events one move must raise on the live board, judged from the position after it.
Events ExpectedEvents(const MillsField& after, bool closedMill) {
  // A closed mill is tested first because the same side then still has to take, and the end of the
  // game is decided only after that.
  if (closedMill) return {"mill", "move"};
  if (after.currState == MillsState::gameover) {
    return {"move", std::string("gameover ") + (after.blackWins ? "black" : "white")};
  }
  return {"move"};
}

void PlayAndTakeBack(unsigned seed) {
  std::mt19937 random(seed);
  MillsField field;
  EventLog log(field);
  std::vector<Snapshot> before;
  std::vector<Move> played;
  // Random sliding can go round in circles without end, so the length of a game needs a limit.
  constexpr int kMaxMoves = 400;
  while (field.currState != MillsState::gameover && played.size() < kMaxMoves) {
    // Moves are drawn from either list at random but always played live, so both kinds are tried
    // with events on.
    const bool ai = random() % 2 == 0;
    const std::vector<Move> moves = field.GetAvailableMoves(ai);
    ASSERT_FALSE(moves.empty()) << "no move in a running game, seed " << seed;
    const Move move = moves[random() % moves.size()];
    // Stored before the move is made, so before[i] is the position that taking back move i has to
    // restore.
    before.push_back(Take(field));
    played.push_back(move);
    // Emptied for each move, so that the comparison below sees the events of this move alone.
    log.entries.clear();
    log.mills.clear();
    field.DoMove(move, false);
    const bool closedMill = field.currState == MillsState::stealing;
    ASSERT_EQ(log.entries, ExpectedEvents(field, closedMill)) << "seed " << seed;
    if (closedMill) {
      bool includesTarget = false;
      for (const Spot* spot : log.mills[0].spots) {
        includesTarget = includesTarget || spot->coordinate == move.to;
        EXPECT_EQ(spot->state, field.GetSpot(move.to)->state);
      }
      EXPECT_TRUE(includesTarget);
    }
    CheckPosition(field);
  }

  // Moves taken back are logged in the same list as moves played, so the played ones have to go
  // first.
  log.moves.clear();
  // The test comes before the decrement, so the unsigned index stops correctly after 0: three
  // moves are undone as 2, 1, 0.
  for (std::size_t i = played.size(); i-- > 0;) {
    // Even indices are undone with the AI flag and raise no event, odd ones without it. After
    // three moves only played[1] is therefore expected in the log.
    ASSERT_TRUE(field.Undo(i % 2 == 0));
    ASSERT_EQ(Take(field), before[i]) << "after taking back move " << i << ", seed " << seed;
  }
  // With the history used up, Undo has to report that there was nothing left to take back.
  EXPECT_FALSE(field.Undo(false));
  // The moves handed to onUndo are those played, unchanged by being taken back.
  std::vector<Move> undone;
  for (std::size_t i = played.size(); i-- > 0;) {
    if (i % 2 == 1) undone.push_back(played[i]);
  }
  EXPECT_EQ(log.moves, undone);
}

TEST(RandomGames, EveryMoveKeepsTheStonesRaisesItsEventsAndTakesBackExactly) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    PlayAndTakeBack(seed);
    // A failed ASSERT returns only from the helper, so the loop has to stop itself or it would go
    // on through the remaining seeds.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace tessaro
