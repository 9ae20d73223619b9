// The strong level's packed board against the rules engine, turn for turn over random games: the
// same turns (each closing move with each take the rules then offer), the same position after
// each, the same end of the game, and keys that follow the position.
#include "ai/packed_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "positions.h"
#include "rules/notation.h"

namespace tessaro {
namespace {

int PointOf(Coord cell) {
  const auto& points = MillsField::fieldSpots;
  return static_cast<int>(std::find(points.begin(), points.end(), cell) - points.begin());
}

// The packed turn that a rules move (and the take after it, if any) makes.
PackedMove TurnOf(const Move& first, const Move* take) {
  const int takeOf = take != nullptr ? PointOf(take->from) : PackedMove::kNone;
  if (MillsField::IsBankField(first.to)) return PackedMove::TakeOnly(PointOf(first.from));
  const int from = MillsField::IsBankField(first.from) ? PackedMove::kHand : PointOf(first.from);
  return PackedMove(from, PointOf(first.to), takeOf);
}

// Every turn the rules offer on `board`: each first move, and after a closing one each take.
std::set<std::uint16_t> RulesTurns(const MillsField& board) {
  std::set<std::uint16_t> turns;
  for (const Move& first : board.GetAvailableMoves(true)) {
    MillsField played;
    played.SetByOtherField(board);
    played.DoMove(first, true);
    const bool closes = played.currState == MillsState::stealing &&
                        board.currState != MillsState::stealing;
    if (!closes) {
      turns.insert(TurnOf(first, nullptr).code());
      continue;
    }
    for (const Move& take : played.GetAvailableMoves(true)) {
      turns.insert(TurnOf(first, &take).code());
    }
  }
  return turns;
}

// The rules board after a packed turn, played as the rules moves it stands for.
void PlayOnRules(MillsField& board, PackedMove move) {
  board.DoMove(FirstRulesMove(board, move), true);
  if (move.Takes() && !move.IsTakeOnly()) board.DoMove(TakeRulesMove(board, move), true);
}

void ExpectSameTurns(const MillsField& board, int game, int turn) {
  const PackedBoard packed = PackedBoard::Of(board);
  PackedMoves moves;
  packed.GenerateMoves(moves);
  std::set<std::uint16_t> generated;
  for (PackedMove move : moves) generated.insert(move.code());
  ASSERT_EQ(generated, RulesTurns(board)) << "game " << game << ", turn " << turn;

  for (PackedMove move : moves) {
    PackedBoard after = packed;
    after.Play(move);
    MillsField played;
    played.SetByOtherField(board);
    PlayOnRules(played, move);
    const bool over = played.currState == MillsState::gameover;
    ASSERT_EQ(after.Lost(), over) << "game " << game << ", turn " << turn;
    if (over) {
      // The rules hand a finished game to the winner: compare the stones from the loser's side.
      played.blacksTurn = !played.blackWins;
      played.currState = MillsState::moving;
    }
    ASSERT_EQ(after, PackedBoard::Of(played)) << "game " << game << ", turn " << turn;
  }
}

TEST(PackedBoard, StartsAsTheRulesBoardDoes) {
  const MillsField board;
  EXPECT_EQ(PackedBoard::Start(), PackedBoard::Of(board));
  PackedMoves moves;
  PackedBoard::Start().GenerateMoves(moves);
  EXPECT_EQ(moves.count, 24);
  EXPECT_EQ(moves.moves[0], PackedMove(PackedMove::kHand, 0));
}

TEST(PackedBoard, GivesTheRulesTurnsAndPositionsOverRandomGames) {
  std::mt19937 random(15);
  for (int game = 0; game < 60; ++game) {
    MillsField board;
    for (int turn = 0; turn < 160 && board.currState != MillsState::gameover; ++turn) {
      ExpectSameTurns(board, game, turn);
      if (::testing::Test::HasFatalFailure()) return;
      const std::vector<Move> moves = board.GetAvailableMoves(true);
      board.DoMove(moves[random() % moves.size()], true);
    }
  }
}

// A closing turn offers one take per stone outside mills; only when all of them stand in mills
// may a mill be broken.
TEST(PackedBoard, TakesStonesInMillsOnlyWhenNoOtherIsLeft) {
  const std::unique_ptr<MillsField> outside =
      testing::Build({.white = "a7 d7 b6", .black = "a1 d1 g1 g4", .currState = MillsState::moving});
  const PackedBoard some = PackedBoard::Of(*outside);
  EXPECT_EQ(some.Takeable(), 1u << PointOf(*ParsePoint("g4")));

  const std::unique_ptr<MillsField> allInMills =
      testing::Build({.white = "a7 d7 b6", .black = "a1 d1 g1", .currState = MillsState::moving});
  EXPECT_EQ(PackedBoard::Of(*allInMills).Takeable(), PackedBoard::Of(*allInMills).stones[1]);
}

TEST(PackedBoard, KeysFollowThePositionAndNotTheWayThere) {
  // The same stones reached in two orders of placements.
  PackedBoard first = PackedBoard::Start();
  PackedBoard second = PackedBoard::Start();
  for (int to : {0, 5, 9, 20}) first.Play(PackedMove(PackedMove::kHand, to));
  for (int to : {9, 20, 0, 5}) second.Play(PackedMove(PackedMove::kHand, to));
  EXPECT_EQ(first.key, second.key);
  EXPECT_EQ(first, second);
  PackedBoard third = first;
  third.Play(PackedMove(PackedMove::kHand, 1));
  EXPECT_NE(third.key, first.key);
}

}  // namespace
}  // namespace tessaro
