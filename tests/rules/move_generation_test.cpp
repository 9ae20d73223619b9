/*
 * Checks the move generator phase by phase: placements, slides, jumps and takes. The lists are
 * compared whole, so the order of the moves is part of what is fixed here, not just their set. The
 * flag passed to GetAvailableMoves asks for the shorter AI list, which names one bank slot where
 * the full list names every usable one. Slides and jumps involve no bank slot, and there both
 * lists agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/mills_field.h"
#include "test_positions.h"

namespace tessaro {
namespace {

using testing::Arrange;
using testing::At;
using testing::Points;
using testing::Put;

// Keeps the order of the targets, because the expected lists are compared element by element.
std::vector<Move> From(Coord source, const std::vector<Coord>& targets) {
  std::vector<Move> moves;
  for (Coord target : targets) moves.emplace_back(source, target);
  return moves;
}

std::vector<Coord> AllPoints() {
  return std::vector<Coord>(MillsField::fieldSpots.begin(), MillsField::fieldSpots.end());
}

TEST(MoveGeneration, NewBoardOffersOneBankStoneOrEverySlot) {
  MillsField field;
  EXPECT_EQ(field.GetAvailableMoves(true), From({7, 0}, AllPoints()));
  const std::vector<Move> full = field.GetAvailableMoves(false);
  // Nine slots times 24 points give 216 moves, grouped by slot: slot 2, for example, fills indices
  // 48 to 71.
  ASSERT_EQ(full.size(), 216u);
  for (int slot = 0; slot < 9; ++slot) {
    const std::vector<Move> block(full.begin() + 24 * slot, full.begin() + 24 * (slot + 1));
    EXPECT_EQ(block, From({7, slot}, AllPoints())) << slot;
  }
}

TEST(MoveGeneration, PlacementsComeFromTheSlotsStillHoldingStones) {
  MillsField field;
  field.DoMove(Move({7, 0}, At("a7")), true);
  field.DoMove(Move({8, 0}, At("g1")), true);
  field.DoMove(Move({7, 3}, At("d7")), true);
  field.DoMove(Move({8, 1}, At("d1")), true);
  std::vector<Coord> free = AllPoints();
  // Erasing keeps the remaining points in board order, as the comparison needs.
  std::erase_if(free, [](Coord c) {
    return c == At("a7") || c == At("d7") || c == At("g1") || c == At("d1");
  });
  // White has spent slots 0 and 3, so the AI list uses slot 1, the lowest one still filled. The
  // full list uses the seven remaining slots with 20 free points each, 140 moves.
  EXPECT_EQ(field.GetAvailableMoves(true), From({7, 1}, free));
  std::vector<Move> expected;
  for (int slot : {1, 2, 4, 5, 6, 7, 8}) {
    const std::vector<Move> block = From({7, slot}, free);
    expected.insert(expected.end(), block.begin(), block.end());
  }
  EXPECT_EQ(field.GetAvailableMoves(false), expected);
}

TEST(MoveGeneration, SlidesGoStoneByStoneLeftUpRightDownToEmptyNeighbours) {
  MillsField alone;
  Arrange(alone, "d6", "", false, MillsState::moving);
  EXPECT_EQ(alone.GetAvailableMoves(true), From(At("d6"), Points("b6 d7 f6 d5")));

  MillsField hemmed;
  // Black on d7 removes the upward slide and leaves the order of the other three unchanged.
  Arrange(hemmed, "d6", "d7 g4 a1 d1", false, MillsState::moving);
  EXPECT_EQ(hemmed.GetAvailableMoves(true), From(At("d6"), Points("b6 f6 d5")));
  EXPECT_EQ(hemmed.GetAvailableMoves(false), hemmed.GetAvailableMoves(true));

  MillsField pair;
  // Stones are visited in board order, not in the order they were put down, so d7 comes before d6.
  // Each blocks the other: d7 has no slide down and d6 none up.
  Arrange(pair, "d6 d7", "", false, MillsState::moving);
  EXPECT_EQ(pair.GetAvailableMoves(true),
            (std::vector<Move>{Move(At("d7"), At("a7")), Move(At("d7"), At("g7")),
                               Move(At("d6"), At("b6")), Move(At("d6"), At("f6")),
                               Move(At("d6"), At("d5"))}));
}

TEST(MoveGeneration, JumpsGoStoneByStoneToEveryEmptyPoint) {
  MillsField field;
  Arrange(field, "g1 a7 d5", "b6 f2", false, MillsState::jumping);
  std::vector<Coord> free = AllPoints();
  std::erase_if(free, [&](Coord c) { return !field.GetSpot(c)->IsEmpty(); });
  ASSERT_EQ(free.size(), 19u);
  std::vector<Move> expected;
  // The stones were arranged as g1 a7 d5 but are listed in board order. Five of the 24 points are
  // taken, so each stone has 19 targets.
  for (Coord stone : Points("a7 d5 g1")) {
    const std::vector<Move> block = From(stone, free);
    expected.insert(expected.end(), block.begin(), block.end());
  }
  EXPECT_EQ(field.GetAvailableMoves(true), expected);
  EXPECT_EQ(field.GetAvailableMoves(false), expected);
}

// White takes; black's stones are given, and white's bank row has the given slots empty.
struct TakeCase {
  const char* name;
  const char* black;
  bool ai;
  // Listed in ascending order, since the expected moves are built in this order.
  std::vector<int> emptySlots;
  const char* candidates;  // the stones offered, in order
};

void PrintTo(const TakeCase& c, std::ostream* os) {
  *os << c.name;
}

class TakeTest : public ::testing::TestWithParam<TakeCase> {};

TEST_P(TakeTest, StonesOutsideMillsFirstThenAll) {
  const TakeCase& c = GetParam();
  MillsField field;
  // White's three stones form no mill and only occupy points; white has the turn on a new board.
  Put(field, "b4 d5 e3", false);
  Put(field, c.black, true);
  field.currState = MillsState::stealing;
  for (int slot = 0; slot < 9; ++slot) {
    const bool empty =
        std::find(c.emptySlots.begin(), c.emptySlots.end(), slot) != c.emptySlots.end();
    field.GetSpot({7, slot})->state = empty ? SpotStates::empty : SpotStates::white;
  }
  // Slot states were written directly, so the stone counts have to be brought up to date before
  // moves are generated.
  field.RecountStones();
  std::vector<Move> expected;
  for (Coord stone : Points(c.candidates)) {
    for (int slot : c.emptySlots) {
      expected.emplace_back(stone, Coord{7, slot});
      // Which empty slot receives the stone makes no difference to the play, so the AI list keeps
      // only the first: in MillIsSpared that is the single move g1 to {7, 2}.
      if (c.ai) break;
    }
  }
  EXPECT_EQ(field.GetAvailableMoves(c.ai), expected);
  field.currState = MillsState::gameover;
  // A finished game still yields takes from the generator, so callers have to check for gameover
  // before they ask for moves.
  EXPECT_EQ(field.GetAvailableMoves(c.ai), expected);
}

// A stone in a mill is offered only when no stone stands outside one. EverySlot gives four stones
// times three slots, 12 moves. Without an empty slot there is no take at all, because the stone
// would have nowhere to go.
INSTANTIATE_TEST_SUITE_P(
    Takes, TakeTest,
    ::testing::Values(TakeCase{"MillIsSpared", "a7 d7 g7 g1", true, {2, 5}, "g1"},
                      TakeCase{"OnlyMills", "a7 d7 g7", true, {2, 5}, "a7 d7 g7"},
                      TakeCase{"EverySlot", "a7 d7 g4 g1", false, {0, 1, 4}, "a7 d7 g4 g1"},
                      TakeCase{"EverySlotOfMills", "a7 d7 g7", false, {0, 1, 4}, "a7 d7 g7"},
                      TakeCase{"NoFreeSlot", "a7 g1", true, {}, ""},
                      TakeCase{"NothingToTake", "", false, {3}, ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MoveGeneration, FieldMovesAreSlidesDuringPlacingAndTaking) {
  MillsField field;
  Put(field, "d6", false);
  field.blacksTurn = false;
  EXPECT_EQ(field.GetAvailableFieldMoves(true), From(At("d6"), Points("b6 d7 f6 d5")));
  // Asking for slides must leave the real phase as it was, here and in the stealing case below.
  EXPECT_EQ(field.currState, MillsState::placing);
  field.currState = MillsState::stealing;
  EXPECT_EQ(field.GetAvailableFieldMoves(false), From(At("d6"), Points("b6 d7 f6 d5")));
  EXPECT_EQ(field.currState, MillsState::stealing);
  field.currState = MillsState::jumping;
  EXPECT_EQ(field.GetAvailableFieldMoves(true), field.GetAvailableMoves(true));
}

TEST(MoveGeneration, BankQueries) {
  MillsField field;
  // Both bank rows are full on a new board, so there is no empty slot to return.
  EXPECT_EQ(field.GetFreeBankField(true), nullptr);
  EXPECT_EQ(field.GetColorBankField(false), field.GetSpot({7, 0}));
  field.DoMove(Move({7, 0}, At("a7")), true);
  field.GetSpot({8, 4})->state = SpotStates::white;  // a white stone taken by black
  field.RecountStones();
  EXPECT_EQ(field.GetFreeBankField(false), field.GetSpot({7, 0}));
  EXPECT_EQ(field.GetColorBankField(false), field.GetSpot({7, 1}));
  std::vector<const Spot*> black = field.GetColorBankFields(true);
  EXPECT_EQ(black.size(), 8u);
  // Slot 4 of black's row now holds a white stone and is passed over, so the fifth entry is slot
  // 5.
  EXPECT_EQ(black[4], field.GetSpot({8, 5}));
  Put(field, "d7 d6 d5 d3 d2 d1 a4 b4", false);
  EXPECT_EQ(field.GetColorBankField(false), nullptr);
  EXPECT_TRUE(field.GetColorBankFields(false).empty());
  EXPECT_EQ(field.GetFreeSpots().size(), 15u);
  EXPECT_EQ(field.GetSpotsByColor(false).front(), field.GetSpot(At("a7")));
  // The white stone lying in black's row is not counted: a7 and the eight stones put down above
  // make nine, which leaves 15 of the 24 points free.
  EXPECT_EQ(field.GetSpotsByColor(false).size(), 9u);
}

}  // namespace
}  // namespace tessaro
