#include "ai/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "ai/evaluation.h"
#include "ai/fixed_bits.h"
#include "engine/runtime/random.h"
#include "positions.h"
#include "rules/notation.h"

namespace tessaro {
namespace {

using testing::Build;
using testing::Play;
using testing::Position;

struct Outcome {
  Move move;
  int score = 0;
  int counter = 0;
};

// Searches `board` (unchanged: the search runs on its own copy) at `depth` for the side to move,
// with a table whose bits are `bits`.
class SearchRun {
 public:
  SearchRun(const MillsField& board, std::vector<bool> bits)
      : source_(std::move(bits)),
        table_(std::make_shared<RandomBools>(source_)),
        search_(MakeSearchBoard(board), 4, Weights{}, table_, log_) {}

  Outcome Run(int depth) {
    AiResponseQueue queue;
    const bool player = search_.Board().blacksTurn;
    const int score =
        search_.MiniMaxStarter(player, depth, -kSearchWindow, kSearchWindow, 7, queue);
    EXPECT_EQ(queue.Count(), 1u);
    const std::optional<AiMove> result = queue.TryDequeue();
    EXPECT_EQ(result->id, 7);
    return {result->move, score, table_->randomBoolCounter};
  }

  Search& search() { return search_; }

 private:
  engine::Log log_{"test", false};
  FixedBits source_;
  std::shared_ptr<RandomBools> table_;
  Search search_;
};

// The search board is back in the position it was copied from, with an empty history.
void ExpectRestored(SearchRun& run, const MillsField& original) {
  EXPECT_EQ(testing::Snap(run.search().Board()), testing::Snap(original));
  EXPECT_TRUE(run.search().Board().history.empty());
}

const std::vector<bool> kNoReversal = testing::BitsWithOnesAt({});
const std::vector<bool> kRootReversed = testing::BitsWithOnesAt({1});

Move M(const char* from, const char* to) {
  return Move(*ParsePoint(from), *ParsePoint(to));
}
Move Place(int slot, const char* to) {
  return Move(Coord(7, slot), *ParsePoint(to));
}

// White's only stone that can move is on a7, and only to a4.
const Position kOneMove{.white = "a7 d7 b6 c5", .black = "d6 b4 d5 c4 g7"};
// White jumps with three stones; whatever it does, black's g4 closes a7-d7-g7 or a1-d1-g1 next
// and takes white's third stone.
const Position kLostForWhite{
    .white = "b6 f2 d3", .black = "a7 d7 a1 d1 g4", .currState = MillsState::jumping};
Position LostForWhiteBlackToMove() {
  Position p = kLostForWhite;
  p.blacksTurn = true;
  p.currState = MillsState::moving;
  return p;
}

TEST(Search, FindsTheOnlyMoveAfterTheFullSearch) {
  auto board = Build(kOneMove);
  ASSERT_EQ(board->GetAvailableMoves(true).size(), 1u);
  SearchRun run(*board, kNoReversal);
  const Outcome outcome = run.Run(4);
  EXPECT_EQ(outcome.move, M("a7", "a4"));
  EXPECT_GT(run.search().Nodes(), 1);
  ExpectRestored(run, *board);
}

TEST(Search, AmongEqualRootsTakesTheFirstOrAfterAReversalTheLast) {
  // One ply from the start every placement scores 5: black has no stone to slide yet.
  MillsField start;
  struct Case {
    std::vector<bool> bits;
    Move expected;
  };
  for (const Case& c : {Case{kNoReversal, Place(0, "a7")}, Case{kRootReversed, Place(0, "g1")}}) {
    SearchRun run(start, c.bits);
    const Outcome outcome = run.Run(1);
    EXPECT_EQ(outcome.move, c.expected);
    EXPECT_EQ(outcome.score, 5);
    EXPECT_EQ(outcome.counter, 1);  // only the root asked for moves
  }
}

TEST(Search, WhenEveryMoveLosesTakesTheFirstOfTheRootList) {
  auto board = Build(kLostForWhite);
  struct Case {
    std::vector<bool> bits;
    Move expected;
  };
  for (const Case& c : {Case{kNoReversal, M("b6", "g7")}, Case{kRootReversed, M("f2", "g1")}}) {
    SearchRun run(*board, c.bits);
    const Outcome outcome = run.Run(4);
    EXPECT_EQ(outcome.move, c.expected);
    EXPECT_EQ(outcome.score, -10000);
    ExpectRestored(run, *board);
  }
}

TEST(Search, PrefersAnImmediateWinToAnyMoveThatDoesNotWin) {
  // One ply: only closing a mill and taking white's third stone wins. The first winning move in
  // engine order is g4-g7; after a reversal it is g4-g1.
  auto board = Build(LostForWhiteBlackToMove());
  struct Case {
    std::vector<bool> bits;
    Move expected;
  };
  for (const Case& c : {Case{kNoReversal, M("g4", "g7")}, Case{kRootReversed, M("g4", "g1")}}) {
    SearchRun run(*board, c.bits);
    const Outcome outcome = run.Run(1);
    EXPECT_EQ(outcome.move, c.expected);
    EXPECT_EQ(outcome.score, 10000);
  }
}

TEST(Search, ScoresAWinThreePliesDeepLikeAnImmediateOne) {
  // Four plies: a7-a4 leaves two threats (d7-a7 and g4-g1), so it wins too, on the third ply; as
  // the first move of the list it is chosen over the immediate win.
  auto board = Build(LostForWhiteBlackToMove());
  SearchRun run(*board, kNoReversal);
  const Outcome outcome = run.Run(4);
  EXPECT_EQ(outcome.move, M("a7", "a4"));
  EXPECT_EQ(outcome.score, 10000);
}

TEST(Search, SearchesTheTakesWhenTheRootIsStealing) {
  // White has closed a7-d7-g7; black's b6-d6-f6 is a mill, so b4 and f4 are the candidates. Slot 0
  // of white's bank already holds a black stone, so a take goes to slot 1.
  auto board = Build({.white = "a7 d7 g7",
                      .black = "b6 d6 f6 b4 f4",
                      .currState = MillsState::stealing,
                      .whiteToPlace = 6,
                      .blackToPlace = 3});
  SearchRun run(*board, kNoReversal);
  EXPECT_EQ(run.search().GetPossibleMoves(false),
            (std::vector<Move>{Move(*ParsePoint("b4"), Coord(7, 1)),
                               Move(*ParsePoint("f4"), Coord(7, 1))}));
  const Outcome outcome = run.Run(4);
  EXPECT_EQ(outcome.move.to, Coord(7, 1));
  EXPECT_TRUE(outcome.move.from == *ParsePoint("b4") || outcome.move.from == *ParsePoint("f4"));
  ExpectRestored(run, *board);
}

TEST(Search, EvaluatesAMillClosedOnTheLastPlyAfterItsTake) {
  // White's g7 closes a7-d7-g7; one ply deep the take still follows, so the position scored is
  // the one without a black stone: for black 2 - 5 - 6 = -9 - 5, i.e. 14 for white. Scored before
  // the take it would be 11.
  auto board = Play("a7 b6 d7 f6");
  SearchRun run(*board, kNoReversal);
  const Outcome outcome = run.Run(1);
  EXPECT_EQ(outcome.move, Place(2, "g7"));
  EXPECT_EQ(outcome.score, 14);
  ExpectRestored(run, *board);
}

TEST(Search, ReportsTheMoveFromNowhereWhenTheRootHasNoMove) {
  // Every white stone is blocked, but no one has ended the game.
  Position blocked = kOneMove;
  blocked.black += " a4";
  auto board = Build(blocked);
  SearchRun run(*board, kNoReversal);
  const Outcome outcome = run.Run(4);
  EXPECT_EQ(outcome.move, Move(Coord(-1, -1), Coord(-1, -1)));
  EXPECT_EQ(outcome.score, -kSearchWindow);
}

TEST(Search, ReversesEachMoveListWhenItsBitIsTrue) {
  MillsField start;
  const std::vector<Move> engineOrder = start.GetAvailableMoves(true);
  std::vector<Move> reversed(engineOrder.rbegin(), engineOrder.rend());
  SearchRun run(start, testing::BitsWithOnesAt({2}));
  EXPECT_EQ(run.search().GetPossibleMoves(false), engineOrder);  // bit 1
  EXPECT_EQ(run.search().GetPossibleMoves(true), reversed);      // bit 2
  EXPECT_EQ(run.search().GetPossibleMoves(false), engineOrder);  // bit 3
}

// Plain negamax without pruning, with the same rule for takes: the value alpha-beta must find.
int Negamax(MillsField& board, bool player, int depth, engine::Log& log) {
  if (board.blacksTurn != player) {
    const bool over = board.currState == MillsState::gameover;
    return -Negamax(board, !player, over ? 0 : depth + 1, log);
  }
  if (board.currState == MillsState::gameover || depth <= 0) {
    return Evaluate(board, player, Weights{}, log);
  }
  int best = -kSearchWindow;
  for (const Move& move : board.GetAvailableMoves(true)) {
    board.DoMove(move, true);
    best = std::max(best, -Negamax(board, !player, depth - 1, log));
    board.Undo(true);
  }
  return best;
}

TEST(Search, FindsTheUnprunedValueWhateverTheBitsBelowTheRoot) {
  const std::unique_ptr<MillsField> positions[] = {
      Play("d6 d2 b4 f4 d5 d3"),
      Play("a7 a1 d7 d1 g7"),
      Build({.white = "a7 d7 b6 f6 d5 c4 e3", .black = "g7 a4 b4 d6 f4 d3 g1"}),
      Build(kLostForWhite),
  };
  engine::Log log("test", false);
  for (const auto& position : positions) {
    MillsField copy;
    copy.SetByOtherField(*position);
    const int expected = Negamax(copy, copy.blacksTurn, 3, log);
    std::optional<Move> firstChoice;
    for (std::uint32_t seed = 0; seed < 6; ++seed) {
      engine::Random random(seed);
      std::vector<bool> bits;
      for (int i = 0; i < RandomBools::randomBoolsLength; ++i)
        bits.push_back(random.Value() > 0.5f);
      bits[1] = false;  // the root keeps the engine's order
      SearchRun run(*position, bits);
      const Outcome outcome = run.Run(3);
      EXPECT_EQ(outcome.score, expected) << "seed " << seed;
      if (!firstChoice) firstChoice = outcome.move;
      EXPECT_EQ(outcome.move, *firstChoice) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace tessaro
