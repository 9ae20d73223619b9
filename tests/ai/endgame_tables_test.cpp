// The endgame tables, worked out for three stones against three (the quick part of the full
// tables), against the strong search and against themselves on random positions, and as a file.
#include "ai/endgame_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "ai/strong_search.h"

namespace tessaro {
namespace {

using Kind = EndgameTables::Value::Kind;

class ThreeAgainstThree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables_ = new EndgameTables(EndgameTables::Build(4, EndgameTables::kFewestStones));
  }
  static void TearDownTestSuite() { delete tables_; }

  // A position of three stones a side at random, nothing to place.
  static PackedBoard RandomPosition(std::mt19937& random) {
    PackedBoard board;
    for (bool black : {false, true}) {
      while (board.OnBoard(black) < 3) {
        const std::uint32_t point = 1u << (random() % 24);
        if ((board.Empty() & point) != 0) board.stones[black] |= point;
      }
    }
    board.blackToMove = random() % 2 == 1;
    return board;
  }

  static int ScoreOf(const EndgameTables::Value& value) {
    const int score = kMateScore - value.turns;
    return value.kind == Kind::win ? score : value.kind == Kind::loss ? -score : 0;
  }

  static EndgameTables* tables_;
};

EndgameTables* ThreeAgainstThree::tables_ = nullptr;

// Every value follows from the values after each turn: a win in n has a turn to a loss in n - 1,
// a loss in n only turns to wins, one of them in n - 1; a draw has no turn to a loss and one to a
// draw. And a search without the tables finds the same short wins and losses, and no end within
// its depth where the tables have none.
TEST_F(ThreeAgainstThree, AgreeWithTheValuesOneTurnOnAndWithTheSearch) {
  std::mt19937 random(2);
  for (int i = 0; i < 300; ++i) {
    const PackedBoard board = RandomPosition(random);
    const EndgameTables::Value value = *tables_->Probe(board);
    PackedMoves moves;
    board.GenerateMoves(moves);
    int bestWin = 1000, longestLoss = -1;
    bool draw = false;
    for (PackedMove move : moves) {
      PackedBoard child = board;
      child.Play(move);
      const EndgameTables::Value after =
          child.Lost() ? EndgameTables::Value{Kind::loss, 0} : *tables_->Probe(child);
      if (after.kind == Kind::loss) bestWin = std::min(bestWin, after.turns + 1);
      if (after.kind == Kind::win) longestLoss = std::max(longestLoss, after.turns + 1);
      draw = draw || after.kind == Kind::draw;
    }
    if (bestWin < 1000) {
      EXPECT_EQ(value, (EndgameTables::Value{Kind::win, bestWin})) << i;
    } else if (draw) {
      EXPECT_EQ(value.kind, Kind::draw) << i;
    } else {
      EXPECT_EQ(value, (EndgameTables::Value{Kind::loss, longestLoss})) << i;
    }
  }

  StrongSettings settings;
  settings.limits.depth = 5;
  settings.vary = false;
  settings.repetitionsDraw = false;
  settings.tableSizeLog2 = 16;
  int checked = 0;
  for (int i = 0; i < 60; ++i) {
    const PackedBoard board = RandomPosition(random);
    const EndgameTables::Value value = *tables_->Probe(board);
    const StrongResult searched = SearchStrong({board, {}}, settings, 1);
    if (value.kind != Kind::draw && value.turns <= 5) {
      EXPECT_EQ(searched.score, ScoreOf(value)) << i;
      ++checked;
    } else {
      EXPECT_LT(std::abs(searched.score), kMateBound) << i << ": no end within five turns";
    }
  }
  EXPECT_GT(checked, 10);
}

TEST_F(ThreeAgainstThree, LetTheStrongSearchPlayPerfectlyAtOnceWhereTheyHoldThePosition) {
  std::mt19937 random(4);
  PackedBoard placing = RandomPosition(random);
  placing.inHand[0] = 1;
  EXPECT_FALSE(EndgameTables::Covers(placing));
  EXPECT_FALSE(tables_->Holds(4, 3)) << "only three against three was worked out";
  EXPECT_FALSE(tables_->Probe(PackedBoard::Start()).has_value());
  StrongSettings settings;
  settings.endgames = tables_;
  settings.limits.depth = 30;
  for (int i = 0; i < 20; ++i) {
    const PackedBoard board = RandomPosition(random);
    const StrongResult result = SearchStrong({board, {}}, settings, 1);
    EXPECT_EQ(result.depth, 1);
    EXPECT_EQ(result.score, ScoreOf(*tables_->Probe(board))) << i;
  }
}

TEST_F(ThreeAgainstThree, AreReadBackFromTheirFileAndRefuseOthers) {
  const std::filesystem::path folder = ::testing::TempDir();
  const std::filesystem::path file = folder / "endgame_tables_test.tables";
  ASSERT_TRUE(tables_->Write(file));
  const EndgameTables::ReadResult read = EndgameTables::Read(file);
  ASSERT_TRUE(read.tables) << read.problem;
  std::mt19937 random(5);
  for (int i = 0; i < 50; ++i) {
    const PackedBoard board = RandomPosition(random);
    EXPECT_EQ(read.tables->Probe(board), tables_->Probe(board));
  }

  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
  EXPECT_EQ(EndgameTables::Read(file).problem, "is cut short or damaged");
  std::ofstream(file, std::ios::trunc) << "not tables";
  EXPECT_EQ(EndgameTables::Read(file).problem, "does not hold endgame tables");
  std::filesystem::remove(file);
  EXPECT_EQ(EndgameTables::Read(file).problem, "cannot be read");
}

}  // namespace
}  // namespace tessaro
