// Exact results of depth-4 searches from fixed positions with one fixed bit table: the move,
// the score, the nodes searched and the random bits used. How fast the search runs may change;
// what it finds, how much of the tree it visits and how the evaluation scores may not.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/evaluation.h"
#include "ai/fixed_bits.h"
#include "ai/search.h"
#include "positions.h"
#include "rules/notation.h"

namespace tessaro {
namespace {

// Both the Search constructor and the starting call take this depth. Another value means new
// expected moves, scores, node counts and counters throughout the file.
constexpr int kDepth = 4;

// Each move list takes one bit that decides whether it is reversed, and the order of moves affects
// both pruning and the choice among equal moves. Changing a single bit can therefore change the
// results below.
const char* const kBits =
    "1100001010110100000010101110101110110111100111111011010001001101000100111101101000001111010110"
    "1010100010011";

// The parsed text is used unchecked, so kBits may hold only zeros and ones. The local source can
// go once the table is built, because the constructor draws all the bits. The counter is set
// afterwards, and the first read takes the position after it: a counter of 0 starts at position 1.
std::shared_ptr<RandomBools> FixedTable(std::int32_t counter) {
  FixedBits source(*FixedBits::Parse(kBits));
  auto table = std::make_shared<RandomBools>(source);
  table->randomBoolCounter = counter;
  return table;
}

struct Found {
  Move move;
  std::int32_t score = 0;
  std::int64_t nodes = 0;
};

// The thinking task's search of `board` for its side to move, on a copy.
Found SearchFor(const MillsField& board, std::shared_ptr<RandomBools> table, engine::Log& log) {
  // Moving the pointer hands over only this function's share of the table. The caller's own
  // pointer still refers to the same table and sees the counter advance.
  Search search(MakeSearchBoard(board), kDepth, Weights{}, std::move(table), log);
  AiResponseQueue queue;
  // The score comes back as the return value, seen from the side to move, while the chosen move
  // arrives only through the queue. The search runs on the calling thread, so the answer can be
  // taken as soon as the call returns.
  const std::int32_t score =
      search.MiniMaxStarter(board.blacksTurn, kDepth, -kSearchWindow, kSearchWindow, 1, queue);
  const std::optional<AiMove> result = queue.TryDequeue();
  EXPECT_TRUE(result.has_value());
  // An empty queue has already failed the test above; the default move keeps the function from
  // reading an absent result.
  return {result ? result->move : Move(), score, search.Nodes()};
}

// The expected values belong together: they hold for this record, this starting counter, kBits and
// kDepth. Score is for the side to move, whichever colour that is.
struct GoldenCase {
  const char* name;
  const char* record;
  std::int32_t counter;  // the table's position before the search
  const char* move;
  std::int32_t score;
  std::int64_t nodes;
  // The counter wraps at 107, so this gives the bits used only up to a multiple of 107. Going from
  // 42 to 21 means 86 bits, or 86 plus some full rounds; the node count helps to tell such
  // searches apart.
  std::int32_t counterAfter;
  // Each score is from its own side's view, and the two need not be opposites: one case below has
  // 7 for white and 5 for black.
  std::int32_t whiteScore;  // Evaluate for each side, before the search
  std::int32_t blackScore;
};

// The cases cover placing, moving, jumping and taking, with either side to move. The starting
// counters differ as well, so the searches read different stretches of the table; the one at 106
// wraps at once and reads position 0 first. A score of 10000 is a win found within the depth.
const GoldenCase kCases[] = {
    {"both sides jumping, three against three",
     "a4 b2 d2 f6 g1 d3 a7 e4 g4 f2 f4 d6 d7 c5 c4 d1 b4 xb2 e5 d2-b2 d3-e3 xg4 c4-c3 d1-a1 g1-d1 "
     "d6-d5 xd7 b2-d2 f6-d6 c3-c4 xf2 e3-d3 d1-g1 d6-f6 d2-f2 d5-d6 g1-g4 d3-c3 b4-b2 d6-d7 g4-g7 "
     "f6-d6 g7-g4 c3-d3 f2-d2 d3-c3 d2-f2 c3-d3 f4-f6 d3-e3 xa4 g4-g1 c5-d5 xc4 b2-b4 d7-g7 g1-d1 "
     "d6-b6 b4-b2 b6-d6 f2-d2 e3-d3 d2-f2 d6-b6 f2-f4 d5-d6 f4-f2 a1-a4 d1-d2 xa4 d3-e3 xa7 f6-f4 "
     "e3-d3 d2-d1 d6-f6 d1-a1 d3-c3 a1-d1 b6-d6 f2-d2 d6-d7 d2-f2 d7-d6 d1-d2 xe5 d6-b6 f4-g4 "
     "f6-f4 d2-d3 g7-d7 d3-e3 d7-g7 e3-d3 e4-e3 b2-d2 c3-c4 d2-d1 b6-d6 f2-d2 xc4 f4-f6 d3-c3 "
     "f6-f4 d2-b2 d6-d7 d1-a1 f4-f6 b2-b4 f6-d6 c3-d3 d6-f6 a1-d1 e3-e4 d3-c3 d7-a7 g4-g1 e4-f4 "
     "b4-a4 f4-f2 a4-a1 xf6 a7-f4 a1-a4 f2-d7 c3-c4 f4-d2 c4-c3 d7-f2 g1-g4 f2-f6 d1-g1 g7-f2 "
     "c3-c4 f6-g7 c4-b4 g7-e3 b4-c4 e3-b2 xg1 g4-g7",
     0, "f2-b4", 10000, 69145, 64, -6, 6},
    {"black jumping against nine",
     "f4 d1 g1 c4 c5 b4 g7 e4 d5 b2 g4 xb2 b6 f6 d6 f2 xe4 a1 e5 xb6 e4 f2-d2 b4-b2 g7-d7 c4-c3 "
     "d2-d3 e4-e3 f4-e4 d6-b6 f6-f4 xa1 b2-b4 d7-g7 xe3 b4-a4 e4-e3 a4-a1 e5-e4 xa1",
     5, "d1-e5", -40, 7807, 49, 40, -40},
    {"white jumping against nine",
     "d2 g4 c5 g1 d7 b2 a7 e3 c3 f2 d5 g7 xd5 a1 d3 d1 e4 d5 e5 xa7 d7-d6 f2-f4 xd6 c3-c4 g7-d7 "
     "c4-c3 d7-g7 xa1 d1-a1 f4-f2 c5-c4 g4-f4 a1-a4 g1-g4 xd5 d2-d1 f4-f6 c4-b4 d3-d2 xa4",
     17, "b4-f4", -42, 2806, 31, -42, 42},
    {"black to move against a jumping white",
     "d2 g4 c5 g1 d7 b2 a7 e3 c3 f2 d5 g7 xd5 a1 d3 d1 e4 d5 e5 xa7 d7-d6 f2-f4 xd6 c3-c4 g7-d7 "
     "c4-c3 d7-g7 xa1 d1-a1 f4-f2 c5-c4 g4-f4 a1-a4 g1-g4 xd5 d2-d1 f4-f6 c4-b4 d3-d2 xa4 c3-a7",
     42, "f2-f4", 10000, 208, 21, -32, 52},
    {"black moving, five white against nine",
     "a7 c5 g7 e3 b6 e5 d6 c3 c4 g1 a1 d3 xa7 g4 f2 d2 e4 xb6 d1 f6 a1-a4 e4-f4 xa4 d6-d5 f4-e4 "
     "xd1 g4-f4",
     63, "f6-d6", 34, 192, 13, -27, 33},
    {"black's first slide", "b4 g7 e5 a1 a7 d2 a4 b2 f2 c5 e4 d7 f4 c4 d3 g4 g1 e3 e5-d5", 88,
     "d7-d6", 5, 503, 87, 4, 4},
    {"white moving, four against five",
     "c4 e4 f6 d1 b6 d7 d2 f4 b4 f2 g7 g1 d3 g4 xb6 a4 xd7 a1 xf6 d7 e3 c4-c5 f4-f6 c5-c4 xe3 "
     "g4-f4 xd2 d3-e3 f2-d2 e3-d3 g1-g4 xd3 a4-a7 xd1 d2-f2 xc4 a7-a4 g4-g1 a4-a7 xe4 f4-g4",
     100, "a7-a4", -5, 1270, 31, 7, 5},
    {"white moving, six against eight",
     "e5 f2 e3 g4 b4 g1 d2 f6 b2 d7 d1 b6 c3 d6 xe5 a7 d5 xb2 g7 e4 d2-d3 xe4 g4-f4 xa7", 106,
     "e3-e4", -1, 1183, 42, -9, 27},
    {"white's first slide", "b4 g7 e5 a1 a7 d2 a4 b2 f2 c5 e4 d7 f4 c4 d3 g4 g1 e3", 1, "e5-d5", 8,
     178, 81, 5, 5},
    {"placing after a take", "b4 e3 a1 d2 a4 c4 g1 d1 g7 d5 a7 xc4", 30, "d3", -5, 4643, 68, 24,
     -8},
    {"placing, sixteen stones down", "b4 g7 e5 a1 a7 d2 a4 b2 f2 c5 e4 d7 f4 c4 d3 g4", 71, "f6", 7,
     4107, 63, 6, 6},
    {"the last placements", "a7 b6 a1 d2 c4 g4 e5 d7 a4 xd7 b2 b4 xg4 f2 xe5 g7 f6 d7 xf6 c3", 99,
     "d3", 23, 1643, 46, 22, -14},
    {"black takes after the last placement",
     "g7 a4 e5 g4 b2 e4 d3 d5 a7 f6 b6 c4 d2 c3 a1 e3 g1 b4", 12, "xd2", 28, 1715, 65, -6, 6},
    {"black takes while placing", "b6 c5 f2 c4 d3 c3", 54, "xf2", 7, 3336, 36, -6, 6},
    {"white takes while moving", "e3 g1 f2 d5 b2 a1 d6 f6 b4 a7 d7 c4 c5 c3 f4 e4 d3 b6 d3-d2", 77,
     "xd5", 29, 559, 41, 6, -6},
    {"white takes while placing", "f6 c4 d6 b2 b6", 3, "xc4", 14, 2035, 86, 11, -11},
    {"a new game", "", 25, "d2", 6, 6104, 60, 0, 0},
    {"black's first placement", "f4", 60, "b4", -1, 14964, 45, 5, -5},
    {"white's third placement", "f4 d7 b2 f2", 91, "b4", 8, 9018, 38, 5, 5},
    {"six placements", "d6 d2 b4 f4 d5 d3", 45, "d7", 18, 9464, 54, 9, 9},
    {"moving, nine against nine",
     "a7 f2 d7 g7 a1 a4 g1 d1 d6 d5 d2 f4 f6 b6 b4 e4 g4 c5 d2-d3 f2-d2 d3-c3", 8, "d2-d3", 20, 802,
     50, 8, 8},
    {"white jumping, black moving",
     "a7 d7 a1 a4 g1 d1 g4 g7 d2 c4 b4 c3 c5 e3 d3 d6 d5 f4 d2-f2 e3-e4 d3-d2 c3-d3 b4-b2 xd1 "
     "c4-b4 d2-d1 xd3 b4-b6 d1-d2 xb6 a4-b4 d2-d1 xb4 d6-b6 d1-d2 xd7",
     38, "f4-f6", -42, 1831, 14, 37, -25},
};

TEST(SearchGolden, FindsTheSameMoveScoreAndTreeAsEver) {
  engine::Log log("test", false);
  for (const GoldenCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<MillsField> board = testing::Play(c.record);
    // The token is matched against the board before the search, which yields a full move with both
    // of its ends. Comparing that as well as the text catches a stone taken from or put into the
    // wrong bank slot, which the text does not show.
    const std::optional<Move> expected = MatchToken(*board, c.move).move;
    ASSERT_TRUE(expected.has_value()) << c.move;
    // A new table for each case keeps the cases independent of their order and of each other's bit
    // use.
    std::shared_ptr<RandomBools> table = FixedTable(c.counter);
    const Found found = SearchFor(*board, table, log);
    EXPECT_EQ(MoveText(found.move), c.move);
    EXPECT_EQ(found.move, *expected);
    EXPECT_EQ(found.score, c.score);
    EXPECT_EQ(found.nodes, c.nodes);
    EXPECT_EQ(table->randomBoolCounter, c.counterAfter);
  }
}

// Covers the evaluation without any search or random bits. If the search test fails while this one
// passes, the scores of these starting boards still hold, and the cause is more likely in the
// search, its move order or its use of bits.
TEST(SearchGolden, EvaluatesEachSideAsEver) {
  engine::Log log("test", false);
  for (const GoldenCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<MillsField> board = testing::Play(c.record);
    EXPECT_EQ(Evaluate(*board, false, Weights{}, log), c.whiteScore);
    EXPECT_EQ(Evaluate(*board, true, Weights{}, log), c.blackScore);
  }
}

// Thousands of positions of every phase, one search after the other on one table.
TEST(SearchGolden, PlaysTheSameGameAgainstItself) {
  engine::Log log("test", false);
  // One table serves the whole game, so each search starts where the last one stopped reading. A
  // single extra or missing bit shifts every later search, and one early difference can change the
  // rest of the record.
  std::shared_ptr<RandomBools> table = FixedTable(0);
  MillsField board;
  std::string record;
  std::int64_t nodes = 0;
  // The search plays both sides. A move that closes a mill and the take after it are separate
  // rounds, each with its own search and its own token in the record.
  while (board.currState != MillsState::gameover) {
    const Found found = SearchFor(board, table, log);
    // A search without a move reports one from outside the grid. Stopping here keeps that move off
    // the board, and the message shows the game so far.
    ASSERT_TRUE(found.move.from.IsInGrid()) << record;
    record += (record.empty() ? "" : " ") + MoveText(found.move);
    nodes += found.nodes;
    board.DoMove(found.move, false);
  }
  EXPECT_EQ(record,
            "d2 d6 d1 d3 d7 c4 a7 f4 g7 xd3 d3 a1 g1 a4 xg1 g1 f2 b2 b6 e3 a4-b4 c4-c3 xd1 g7-g4 "
            "d6-f6 g4-g7 xb2 g1-g4 d2-b2 xf4 g4-g1 b4-a4 xf6 c3-c4 a4-b4 xd3 c4-a4 a1-d1 g1-d2 "
            "b4-c4 a4-b4 a7-a4 b4-a7 b6-b4 xa7");
  EXPECT_FALSE(board.blackWins);
  // The sum over all searches also catches a change in pruning that leaves every chosen move the
  // same.
  EXPECT_EQ(nodes, 261109);
  EXPECT_EQ(table->randomBoolCounter, 9);
}

}  // namespace
}  // namespace tessaro
