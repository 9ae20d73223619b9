/*
 * Pins down the board's data model: a 9 by 9 grid of spots holding the points, the two banks and
 * unused cells, with links between neighbouring points. The first tests read a fresh board and its
 * links. Later ones copy a board into another, or damage one on purpose and expect BoardFault, and
 * in checked builds DoMove, to name the damage.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rules/mills_field.h"
#include "test_positions.h"

namespace tessaro {
namespace {

using testing::At;
using testing::Put;

constexpr NeighDirs kDirs[] = {NeighDirs::left, NeighDirs::up, NeighDirs::right, NeighDirs::down};

// A sentinel stands where a line ends, so a point's link is never null. Its invalid state sets it
// apart from the filler cells of the grid, which are empty and share its default coordinate.
bool IsSentinel(const Spot* spot) {
  return spot != nullptr && spot->state == SpotStates::invalid && spot->coordinate == Coord{} &&
         spot->GetNeighbor(NeighDirs::left) == nullptr;
}

TEST(BoardModel, NewBoardHasFullBanksEmptyPointsAndWhiteToPlace) {
  MillsField field;
  // Row 7 is white's bank and row 8 is black's, with one stone in each of the nine slots.
  for (int slot = 0; slot < 9; ++slot) {
    EXPECT_EQ(field.GetSpot({7, slot})->state, SpotStates::white) << slot;
    EXPECT_EQ(field.GetSpot({8, slot})->state, SpotStates::black) << slot;
    EXPECT_EQ(field.GetSpot({7, slot})->coordinate, (Coord{7, slot}));
    EXPECT_EQ(field.GetSpot({8, slot})->GetNeighbor(NeighDirs::down), nullptr);
  }
  for (Coord point : MillsField::fieldSpots) {
    EXPECT_TRUE(field.GetSpot(point)->IsEmpty());
    EXPECT_EQ(field.GetSpot(point)->coordinate, point);
  }
  EXPECT_EQ(field.currState, MillsState::placing);
  EXPECT_FALSE(field.blacksTurn);
  EXPECT_FALSE(field.blackWins || field.blackJumping || field.whiteJumping);
  EXPECT_EQ(field.GetLastState(), nullptr);
}

TEST(BoardModel, CellsOffTheBoardAreFillersAndCellsOffTheGridAreNull) {
  MillsField field;
  // These lie inside the grid but are not points. IsValidSpot accepts them, so it can't be used to
  // tell whether a cell is on the board.
  for (Coord cell : {Coord{3, 3}, Coord{0, 1}, Coord{5, 2}, Coord{0, 7}, Coord{6, 8}}) {
    const Spot* filler = field.GetSpot(cell);
    ASSERT_NE(filler, nullptr);
    EXPECT_TRUE(filler->IsEmpty());
    EXPECT_EQ(filler->coordinate, Coord{});
    for (NeighDirs d : kDirs) EXPECT_EQ(filler->GetNeighbor(d), nullptr);
    EXPECT_TRUE(MillsField::IsValidSpot(filler));
  }
  for (Coord cell : {Coord{-1, -1}, Coord{-1, 0}, Coord{9, 0}, Coord{0, 9}, Coord{100, -7}}) {
    EXPECT_EQ(field.GetSpot(cell), nullptr) << cell.x << "," << cell.y;
  }
  EXPECT_FALSE(MillsField::IsValidSpot(nullptr));
}

TEST(BoardModel, CrossLinesStopBeforeTheCentre) {
  MillsField field;
  // All four links would lead to {3, 3}, which is not a point: going down from {2, 3} must end in
  // a sentinel, not in the filler stored there.
  EXPECT_TRUE(IsSentinel(field.GetSpot({2, 3})->GetNeighbor(NeighDirs::down)));
  EXPECT_TRUE(IsSentinel(field.GetSpot({4, 3})->GetNeighbor(NeighDirs::up)));
  EXPECT_TRUE(IsSentinel(field.GetSpot({3, 2})->GetNeighbor(NeighDirs::right)));
  EXPECT_TRUE(IsSentinel(field.GetSpot({3, 4})->GetNeighbor(NeighDirs::left)));
  EXPECT_FALSE(MillsField::IsValidSpot(field.GetSpot({2, 3})->GetNeighbor(NeighDirs::down)));
}

TEST(BoardModel, PointsHaveTwoThreeOrFourRealNeighbours) {
  MillsField field;
  const std::set<std::string> crossings = {"d6", "b4", "f4", "d2"};
  const std::set<std::string> corners = {"a7", "g7", "a1", "g1", "b6", "f6",
                                         "b2", "f2", "c5", "e5", "c3", "e3"};
  for (Coord point : MillsField::fieldSpots) {
    int real = 0;
    for (NeighDirs d : kDirs) {
      const Spot* neighbor = field.GetSpot(point)->GetNeighbor(d);
      ASSERT_NE(neighbor, nullptr);
      real += IsSentinel(neighbor) ? 0 : 1;
    }
    const std::string name = PointText(point);
    // Points outside both sets are the middles where a line ends against another, with three
    // neighbours. The sum 4 * 4 + 12 * 2 + 8 * 3 gives the 64 links counted in the next test.
    const int expected = crossings.count(name) ? 4 : corners.count(name) ? 2 : 3;
    EXPECT_EQ(real, expected) << name;
  }
}

TEST(BoardModel, LinksAreSymmetricAndEverySentinelIsItsOwn) {
  MillsField field;
  std::set<const Spot*> sentinels;
  int links = 0;
  for (Coord point : MillsField::fieldSpots) {
    const Spot* spot = field.GetSpot(point);
    for (NeighDirs d : kDirs) {
      const Spot* neighbor = spot->GetNeighbor(d);
      if (IsSentinel(neighbor)) {
        // Inserting a pointer already in the set fails, which exposes a sentinel shared by two
        // links.
        EXPECT_TRUE(sentinels.insert(neighbor).second) << "shared sentinel";
        continue;
      }
      ++links;
      EXPECT_EQ(neighbor, field.GetSpot(neighbor->coordinate));
      // Going back the opposite way must reach the starting spot itself, not an equal copy.
      EXPECT_EQ(neighbor->GetNeighbor(Spot::GetOppositeDirection(d)), spot);
      // Lines run along rows and columns only.
      const bool across = d == NeighDirs::left || d == NeighDirs::right;
      EXPECT_EQ(across ? neighbor->coordinate.x : neighbor->coordinate.y,
                across ? point.x : point.y);
    }
  }
  EXPECT_EQ(links, 64);  // 16 lines of three, two links each way
  // 24 points with four directions make 96 links, and 64 of them lead to real points.
  EXPECT_EQ(sentinels.size(), 32u);
}

TEST(BoardModel, OppositeDirections) {
  EXPECT_EQ(Spot::GetOppositeDirection(NeighDirs::left), NeighDirs::right);
  EXPECT_EQ(Spot::GetOppositeDirection(NeighDirs::right), NeighDirs::left);
  EXPECT_EQ(Spot::GetOppositeDirection(NeighDirs::up), NeighDirs::down);
  EXPECT_EQ(Spot::GetOppositeDirection(NeighDirs::down), NeighDirs::up);
}

TEST(BoardModel, BankRows) {
  EXPECT_TRUE(MillsField::IsBankField({7, 4}));
  EXPECT_TRUE(MillsField::IsBankField({8, 0}));
  EXPECT_FALSE(MillsField::IsBankField({6, 6}));
  EXPECT_EQ(MillsField::GetBankCoordinate(false), 7);
  EXPECT_EQ(MillsField::GetBankCoordinate(true), 8);
}

TEST(BoardModel, CopyTakesThePositionButKeepsItsOwnHistoryLinksAndEvents) {
  MillsField source;
  Put(source, "a7 d7", false);
  Put(source, "g1", true);
  // Each of these differs from a new board's value, so a field left out of the copy would show.
  source.currState = MillsState::jumping;
  source.blacksTurn = true;
  source.blackWins = true;
  source.blackJumping = true;
  source.whiteJumping = true;
  int sourceEvents = 0;
  source.onMoveDone.AddListener([&](const Move&) { ++sourceEvents; });

  MillsField copy;
  // Gives the copy a history of its own, which must survive even though the position it led to is
  // overwritten.
  copy.DoMove(Move({7, 0}, At("d6")), true);
  copy.SetByOtherField(source);

  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      EXPECT_EQ(copy.GetSpot({x, y})->state, source.GetSpot({x, y})->state) << x << "," << y;
    }
  }
  EXPECT_EQ(copy.currState, MillsState::jumping);
  EXPECT_TRUE(copy.blacksTurn && copy.blackWins && copy.blackJumping && copy.whiteJumping);
  ASSERT_NE(copy.GetLastState(), nullptr);
  EXPECT_EQ(copy.GetLastState()->lastMove, Move({7, 0}, At("d6")));
  // The link must lead to the copy's own a7. A pointer taken over from the source would tie the
  // two boards together.
  EXPECT_EQ(copy.GetSpot(At("d7"))->GetNeighbor(NeighDirs::left), copy.GetSpot(At("a7")));
  EXPECT_EQ(copy.onMoveDone.ListenerCount(), 0u);

  copy.GetSpot(At("a7"))->state = SpotStates::empty;
  EXPECT_EQ(source.GetSpot(At("a7"))->state, SpotStates::white);
  EXPECT_EQ(sourceEvents, 0);
}

// A board broken in one way, and what BoardFault says of it.
struct FaultCase {
  const char* name;
  void (*breakBoard)(MillsField&);
  // Searched for as plain text in one test and matched as a regular expression by EXPECT_DEATH in
  // the other, so it should hold no characters special to a pattern.
  const char* fault;
};

const FaultCase kFaultCases[] = {
    {"a stone moved by hand without a recount",
     [](MillsField& field) {
       // One stone leaves the bank and one appears on d6, so the total stays nine and only the
       // stored mask disagrees.
       field.GetSpot({7, 8})->state = SpotStates::empty;
       field.GetSpot(At("d6"))->state = SpotStates::white;
     },
     "the stone mask of white differs from the spots at d6"},
    {"a stone overwritten by a move that is not legal",
     [](MillsField& field) {
       field.DoMove(Move({7, 0}, At("d6")), true);
       // MoveStones puts black's stone on top of the white one without refusing. White keeps eight
       // in the bank and none on d6.
       field.MoveStones(Move({8, 0}, At("d6")));
     },
     "white has 8 stones on the points and in the banks, not 9"},
    {"a link that does not lead back",
     [](MillsField& field) {
       // The right link of a7 should reach d7. It now skips to g7, whose left link leads to d7 and
       // not back to a7.
       field.GetSpot(At("a7"))->SetNeighbor(NeighDirs::right, field.GetSpot(At("g7")));
     },
     "the right link of a7 does not lead to its neighbour and back"},
};

TEST(BoardModel, BoardFaultNamesWhatBroke) {
  MillsField field;
  EXPECT_EQ(field.BoardFault(), "");
  for (const FaultCase& c : kFaultCases) {
    SCOPED_TRACE(c.name);
    MillsField broken;
    c.breakBoard(broken);
    EXPECT_NE(broken.BoardFault().find(c.fault), std::string::npos) << broken.BoardFault();
  }
  // Spots written by hand are sound again once the board has recounted them.
  kFaultCases[0].breakBoard(field);
  field.RecountStones();
  EXPECT_EQ(field.BoardFault(), "");
}

TEST(BoardModelDeathTest, AMoveOnABrokenBoardStopsAndNamesTheFault) {
#ifndef TESSARO_CHECKS
  GTEST_SKIP() << "this build leaves the checks out";
#else
  for (const FaultCase& c : kFaultCases) {
    SCOPED_TRACE(c.name);
    // The board is built inside the statement because the death test runs it in a child process.
    // White's slot 1 is still filled and a7 still empty in every case, so the damage is what stops
    // the move.
    EXPECT_DEATH(
        {
          MillsField field;
          c.breakBoard(field);
          field.DoMove(Move({7, 1}, At("a7")), true);
        },
        c.fault);
  }
#endif
}

}  // namespace
}  // namespace tessaro
