// The strong search on positions where the right turn is known: a mill in one, a block, the
// fastest win, repetitions and the turns without a take, limits, variety, and legal turns only.
#include "ai/strong_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "positions.h"
#include "rules/notation.h"

namespace tessaro {
namespace {

using testing::Build;
using testing::Position;

int P(const char* point) {
  const Coord cell = *ParsePoint(point);
  const auto& points = MillsField::fieldSpots;
  return static_cast<int>(std::find(points.begin(), points.end(), cell) - points.begin());
}

StrongSettings AtDepth(int depth) {
  StrongSettings settings;
  settings.limits.depth = depth;
  settings.vary = false;
  settings.tableSizeLog2 = 16;
  return settings;
}

StrongResult Think(const Position& position, const StrongSettings& settings) {
  return SearchStrong({PackedBoard::Of(*Build(position)), {}}, settings, 1);
}

// White slides g4-g7 to close a7-d7-g7; black has nothing to stop it.
const Position kMillInOne{.white = "a7 d7 g4 b4 d2", .black = "a1 d1 f2 b2 d5 f4"};
// Black's next placement on f6 would close b6-d6-f6; white has no mill of its own to threaten.
const Position kMustBlock{.white = "a7 g1",
                          .black = "d6 b6",
                          .currState = MillsState::placing,
                          .whiteToPlace = 7,
                          .blackToPlace = 7};
// Black has two ways to close a mill with g4 and take white's third stone at once; white, to
// move, jumps, and whatever it does black still closes one of them.
const Position kJumpingWhite{
    .white = "b6 f2 d3", .black = "a7 d7 a1 d1 g4", .currState = MillsState::jumping};

TEST(StrongSearch, ClosesAMillInOne) {
  const StrongResult result = Think(kMillInOne, AtDepth(4));
  EXPECT_EQ(result.move.from(), P("g4"));
  EXPECT_EQ(result.move.to(), P("g7"));
  EXPECT_TRUE(result.move.Takes());
}

TEST(StrongSearch, BlocksAMillTheOpponentWouldCloseNext) {
  const StrongResult result = Think(kMustBlock, AtDepth(6));
  EXPECT_EQ(result.move, PackedMove(PackedMove::kHand, P("f6")));
}

TEST(StrongSearch, WinsAtOnceWhereItCanAndLosesAsLateAsItCan) {
  Position blackToMove = kJumpingWhite;
  blackToMove.blacksTurn = true;
  blackToMove.currState = MillsState::moving;
  const StrongResult win = Think(blackToMove, AtDepth(6));
  EXPECT_EQ(win.score, kMateScore - 1);
  EXPECT_EQ(win.move.from(), P("g4"));
  EXPECT_TRUE(win.move.Takes());
  EXPECT_EQ(win.depth, 1) << "a win in one is not searched deeper";

  const StrongResult loss = Think(kJumpingWhite, AtDepth(6));
  EXPECT_EQ(loss.score, -(kMateScore - 2));
}

// White is three stones down. It has just slid a4-a7 back, black d5-c5 back: playing a7-a4 again
// brings back a position of the game, which scores as a draw, better than anything else.
TEST(StrongSearch, ScoresARepetitionAsADraw) {
  const Position down{.white = "a7 g1 d2 e3", .black = "d6 b6 f6 c5 f4 g4 c3"};
  const PackedBoard start = PackedBoard::Of(*Build(down));
  const PackedMove out(P("a7"), P("a4"));
  const PackedMove sideways(P("c5"), P("d5"));
  std::vector<std::uint64_t> earlier;
  PackedBoard board = start;
  for (PackedMove move : {out, sideways, PackedMove(P("a4"), P("a7")), PackedMove(P("d5"), P("c5"))}) {
    earlier.push_back(board.key);
    board.Play(move);
  }
  ASSERT_EQ(board, start);
  const StrongResult result = SearchStrong({board, earlier}, AtDepth(2), 1);
  EXPECT_EQ(result.move, out);
  EXPECT_EQ(result.score, 0);

  const StrongResult fresh = SearchStrong({start, {}}, AtDepth(2), 1);
  EXPECT_LT(fresh.score, -100) << "without the repetition white is simply worse";
}

// The root of a game holds the positions since the last take, as they were played.
TEST(StrongSearch, TheRootOfAGameRemembersItsTurnsSinceTheLastTake) {
  std::mt19937 random(8);
  MillsField board;
  std::vector<std::uint64_t> played;
  for (int move = 0; move < 120 && board.currState != MillsState::gameover; ++move) {
    const SearchRoot root = RootOf(board);
    ASSERT_EQ(root.earlier, played) << "move " << move;
    EXPECT_EQ(root.board.sinceTake, static_cast<int>(played.size()));
    const std::vector<Move> moves = board.GetAvailableMoves(true);
    const Move next = moves[random() % moves.size()];
    const bool take = board.currState == MillsState::stealing;
    if (!take) played.push_back(PackedBoard::Of(board).key);
    board.DoMove(next, true);
    if (take) played.clear();
  }
}

TEST(StrongSearch, DrawsAfterTheTurnsWithoutATakeOnlyUnderTheDrawRules) {
  PackedBoard board = PackedBoard::Of(*Build({.white = "a7 g1 d2 e3",
                                              .black = "d6 b6 f6 c5 f4 g4 c3"}));
  board.sinceTake = 49;
  struct Case {
    bool drawRules;
    bool draw;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    StrongSettings settings = AtDepth(3);
    settings.drawRules = c.drawRules;
    const StrongResult result = SearchStrong({board, {}}, settings, 1);
    EXPECT_EQ(result.score == 0, c.draw) << "draw rules " << c.drawRules;
  }
}

TEST(StrongSearch, StopsAtItsDepthOrItsNodes) {
  const PackedBoard start = PackedBoard::Start();
  EXPECT_EQ(SearchStrong({start, {}}, AtDepth(3), 1).depth, 3);
  StrongSettings fewNodes = AtDepth(40);
  fewNodes.limits.nodes = 20000;
  const StrongResult cut = SearchStrong({start, {}}, fewNodes, 1);
  EXPECT_LT(cut.depth, 40);
  EXPECT_TRUE(cut.move);
  EXPECT_LE(cut.nodes, 20000 + 1024);
}

TEST(StrongSearch, VariesAmongEqualMovesOnlyWhenAsked) {
  StrongSettings varied = AtDepth(2);
  varied.vary = true;
  std::set<std::uint16_t> seen, fixed;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    seen.insert(SearchStrong({PackedBoard::Start(), {}}, varied, seed).move.code());
    fixed.insert(SearchStrong({PackedBoard::Start(), {}}, AtDepth(2), seed).move.code());
  }
  EXPECT_GT(seen.size(), 1u);
  EXPECT_EQ(fixed.size(), 1u);
}

TEST(StrongSearch, OverlooksAMillOnlyWhenToldTo) {
  StrongSettings blind = AtDepth(4);
  blind.overlookMills = true;
  EXPECT_FALSE(Think(kMillInOne, blind).move.Takes());
}

// Over the positions of random games, every turn chosen is one the board offers.
TEST(StrongSearch, ChoosesOnlyLegalTurns) {
  std::mt19937 random(3);
  StrongSettings settings = AtDepth(3);
  settings.vary = true;
  for (int game = 0; game < 12; ++game) {
    MillsField board;
    for (int move = 0; move < 60 && board.currState != MillsState::gameover; ++move) {
      const PackedBoard packed = PackedBoard::Of(board);
      PackedMoves legal;
      packed.GenerateMoves(legal);
      const StrongResult result = SearchStrong({packed, {}}, settings, random());
      ASSERT_NE(std::find(legal.begin(), legal.end(), result.move), legal.end());
      const std::vector<Move> rules = board.GetAvailableMoves(true);
      ASSERT_NE(std::find(rules.begin(), rules.end(), FirstRulesMove(board, result.move)),
                rules.end());
      board.DoMove(rules[random() % rules.size()], true);
    }
  }
}

}  // namespace
}  // namespace tessaro
