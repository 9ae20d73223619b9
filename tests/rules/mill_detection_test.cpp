#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/closed_mill.h"
#include "rules/mills_field.h"
#include "test_positions.h"

namespace tessaro {
namespace {

using testing::At;
using testing::Points;
using testing::Put;

std::vector<Coord> MillPoints(const ClosedMill& mill) {
  std::vector<Coord> points;
  for (const Spot* spot : mill.spots) points.push_back(spot->coordinate);
  return points;
}

struct MillCase {
  const char* white;
  const char* black;
  const char* asked;
  const char* expected;  // the mill's three points in order, or "" for none
};

void PrintTo(const MillCase& c, std::ostream* os) {
  *os << "white " << c.white << ", black " << c.black << ", asked " << c.asked;
}

class GetMillTest : public ::testing::TestWithParam<MillCase> {};

TEST_P(GetMillTest, ReportsTheFirstMillInProbeOrder) {
  const MillCase& c = GetParam();
  MillsField field;
  Put(field, c.white, false);
  Put(field, c.black, true);
  const Spot* spot = field.GetSpot(At(c.asked));
  const std::optional<ClosedMill> mill = spot->GetMill();
  const std::vector<Coord> expected = Points(c.expected);
  EXPECT_EQ(spot->IsInMill(), !expected.empty());
  if (expected.empty()) {
    EXPECT_FALSE(mill.has_value());
  } else {
    ASSERT_TRUE(mill.has_value());
    EXPECT_EQ(MillPoints(*mill), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Mills, GetMillTest,
    ::testing::Values(
        // Top row: end of a line running left, middle (left first), end of a line running right.
        MillCase{"a7 d7 g7", "", "g7", "a7 d7 g7"}, MillCase{"a7 d7 g7", "", "d7", "a7 d7 g7"},
        MillCase{"a7 d7 g7", "", "a7", "g7 d7 a7"},
        // A vertical cross line: middle, top end (line running down), bottom end (running up).
        MillCase{"", "d7 d6 d5", "d6", "d7 d6 d5"}, MillCase{"", "d7 d6 d5", "d7", "d5 d6 d7"},
        MillCase{"", "d7 d6 d5", "d5", "d7 d6 d5"},
        // A stone in two mills reports the horizontal one first.
        MillCase{"a7 d7 g7 a4 a1", "", "a7", "g7 d7 a7"},
        MillCase{"a7 d7 g7 a4 a1", "", "a4", "a7 a4 a1"},
        MillCase{"a1 d1 g1 g4 g7", "", "g1", "a1 d1 g1"},
        MillCase{"", "b6 d6 f6 d7 d5", "d6", "b6 d6 f6"},
        // An opponent's stone breaks the line; no line passes the centre.
        MillCase{"a7 d7", "g7", "a7", ""}, MillCase{"d5 d3 c4 e4", "", "d5", ""},
        MillCase{"d5 d3 c4 e4", "", "c4", ""}, MillCase{"b4 c4", "", "c4", ""}));

TEST(MillDetection, SpotsWithoutNeighboursAreNeverInAMill) {
  MillsField field;
  const Spot* slot = field.GetSpot({7, 0});
  EXPECT_FALSE(slot->IsInMill());
  EXPECT_FALSE(slot->GetMill().has_value());
  EXPECT_FALSE(slot->IsMillCenter(NeighDirs::left));
  const Spot* filler = field.GetSpot({3, 3});
  EXPECT_FALSE(filler->IsInMill());
  EXPECT_FALSE(filler->IsMillCenter(NeighDirs::up));
  EXPECT_FALSE(filler->GetMillCenter(NeighDirs::up).has_value());
  const Spot* sentinel = field.GetSpot(At("a7"))->GetNeighbor(NeighDirs::left);
  EXPECT_FALSE(sentinel->IsMillCenter(NeighDirs::left));
  EXPECT_FALSE(sentinel->IsMillStarting(NeighDirs::left));
  EXPECT_FALSE(sentinel->GetMillStarting(NeighDirs::right).has_value());
}

TEST(MillDetection, EmptyLinesSatisfyTheCentreTestButHoldNoMill) {
  MillsField field;
  const Spot* middle = field.GetSpot(At("d7"));
  EXPECT_TRUE(middle->IsMillCenter(NeighDirs::left));
  EXPECT_FALSE(middle->IsInMill());
  EXPECT_FALSE(middle->GetMill().has_value());
  // The corner's line ends in a sentinel, which no state matches.
  EXPECT_FALSE(field.GetSpot(At("a7"))->IsMillCenter(NeighDirs::left));
  EXPECT_FALSE(field.GetSpot(At("a7"))->IsMillStarting(NeighDirs::left));
}

TEST(MillDetection, StonesInMillsCountOnceEach) {
  MillsField field;
  Put(field, "b6 d6 f6 b4", true);
  Put(field, "a7 d7", false);
  EXPECT_EQ(field.GetNumberOfStonesInMills(true), 3);
  EXPECT_EQ(field.GetNumberOfStonesInMills(false), 0);
  Put(field, "b2", true);
  EXPECT_EQ(field.GetNumberOfStonesInMills(true), 5);
}

TEST(MillDetection, AMillIsASnapshot) {
  MillsField field;
  Put(field, "a7 d7 g7", false);
  ClosedMill mill = *field.GetSpot(At("a7"))->GetMill();
  field.GetSpot(At("d7"))->state = SpotStates::empty;
  EXPECT_EQ(mill.spots[1], field.GetSpot(At("d7")));
  mill.SetSpot(1, field.GetSpot(At("d6")));
  mill.SetSpot(3, nullptr);  // out of range: ignored
  EXPECT_EQ(MillPoints(mill), Points("g7 d6 a7"));
}

}  // namespace
}  // namespace tessaro
