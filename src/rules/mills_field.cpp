/*
 * Sets up a board, copies positions into it and checks that its spots, links and masks agree. The
 * spots are the source of truth: the masks are derived from them in one place, which serves both
 * to refresh the stored masks and to verify them by a fresh recount. The fault finders return a
 * description of the first problem they meet, or an empty text, and leave the board as it is.
 */
#include "rules/mills_field.h"

#include "rules/board_masks.h"
#include "rules/notation.h"

namespace tessaro {

namespace {

// Every field point lies on one line across and one line down; 24 points with 4 links each,
// minus the 64 links of the 32 adjacent pairs of the 16 lines.
constexpr int kSentinelCount = 32;

constexpr const char* kDirectionNames[] = {"left", "up", "right", "down"};

// The stone masks the spots of a board spell out.
std::array<std::uint64_t, 2> StonesOfSpots(const MillsField& field) {
  std::array<std::uint64_t, 2> stones{};
  for (int bit = 0; bit < board_masks::kCellBitCount; ++bit) {
    const Coord cell = board_masks::kBitCells[bit];
    const SpotStates state = field.spots[cell.x][cell.y].state;
    if (state == SpotStates::white || state == SpotStates::black) {
      // The comparison is false for white and true for black, which gives index 0 or 1.
      stones[state == SpotStates::black] |= std::uint64_t{1} << bit;
    }
  }
  return stones;
}

// All the masks the spots of a board spell out.
MillsField::Masks MasksOfSpots(const MillsField& field) {
  MillsField::Masks masks;
  masks.stones = StonesOfSpots(field);
  for (bool black : {false, true}) {
    // The three masks below derive from the points alone, so bank stones show up only in the stone
    // masks.
    const auto points = static_cast<std::uint32_t>(masks.stones[black] & board_masks::kPoints);
    masks.columns[black] = board_masks::InColumns(points);
    masks.fullLines[black] = board_masks::FullLines(points);
    masks.onPoints[black] = board_masks::CountBits(points);
  }
  return masks;
}

std::string MaskDifference(const char* mask, bool black, std::uint64_t differ) {
  // Only the lowest differing cell is named. The caller must pass a differ other than zero, whose
  // trailing zero count of 64 would match no cell.
  return "the " + std::string(mask) + " mask of " + std::string(SideName(black)) +
         " differs from the spots at " +
         PointText(board_masks::kBitCells[std::countr_zero(differ)]) +
         " (spots written without RecountStones?)";
}

std::string ConservationFault(const MillsField& field) {
  for (bool black : {false, true}) {
    int stones = 0;
    for (Coord point : MillsField::fieldSpots) stones += field.GetSpot(point)->IsColor(black);
    // Both bank rows are searched for each colour, because a taken stone moves to the taker's row
    // and still counts towards its nine.
    for (bool bank : {false, true}) {
      for (const Spot& slot : field.spots[MillsField::GetBankCoordinate(bank)]) {
        stones += slot.IsColor(black);
      }
    }
    if (stones != 9) {
      return std::string(SideName(black)) + " has " + std::to_string(stones) +
             " stones on the points and in the banks, not 9";
    }
  }
  return {};
}

std::string LinkFault(const MillsField& field) {
  for (const auto& row : MillsField::spotConnections) {
    const Spot& point = *field.GetSpot(row[0]);
    for (int d = 0; d < 4; ++d) {
      const Spot* neighbor = point.neighbors[d];
      const auto back = Spot::GetOppositeDirection(static_cast<NeighDirs>(d));
      // A missing link must end in a non-null spot that is not valid; a real one must point to the
      // neighbour, whose opposite link must return here.
      const bool leadsBack =
          row[d + 1] == MillsField::kNone
              ? neighbor != nullptr && !neighbor->IsValid()
              : neighbor == field.GetSpot(row[d + 1]) && neighbor->GetNeighbor(back) == &point;
      if (!leadsBack) {
        return "the " + std::string(kDirectionNames[d]) + " link of " + PointText(row[0]) +
               " does not lead to its neighbour and back";
      }
    }
  }
  return {};
}

}  // namespace

MillsField::MillsField() {
  for (Coord c : fieldSpots) spots[c.x][c.y] = Spot(c);

  // The links hold pointers into this vector, so it must not reallocate while it grows; 24 * 4 -
  // 64 = 32 entries are reserved up front.
  sentinels_.reserve(kSentinelCount);
  for (const auto& row : spotConnections) {
    std::array<Spot*, 4> links{};
    for (int d = 0; d < 4; ++d) {
      const Coord neighbor = row[d + 1];
      if (neighbor.x == -1) {
        Spot& sentinel = sentinels_.emplace_back();
        sentinel.state = SpotStates::invalid;
        links[d] = &sentinel;
      } else {
        links[d] = &spots[neighbor.x][neighbor.y];
      }
    }
    spots[row[0].x][row[0].y].SetNeighbors(links[0], links[1], links[2], links[3]);
  }

  for (bool black : {false, true}) {
    const int row = GetBankCoordinate(black);
    for (int slot = 0; slot < kBankSlots; ++slot) {
      spots[row][slot] = Spot(Coord{row, slot});
      spots[row][slot].state = black ? SpotStates::black : SpotStates::white;
    }
  }
  // The states above were written directly, so the masks are filled only now.
  RecountStones();
}

void MillsField::SetByOtherField(const MillsField& otherMillsField) {
  currState = otherMillsField.currState;
  blackWins = otherMillsField.blackWins;
  blacksTurn = otherMillsField.blacksTurn;
  blackJumping = otherMillsField.blackJumping;
  whiteJumping = otherMillsField.whiteJumping;
  for (int x = 0; x < kGridSize; ++x) {
    // Only the state is copied, so the links go on pointing at this board's own spots.
    for (int y = 0; y < kGridSize; ++y) spots[x][y].state = otherMillsField.spots[x][y].state;
  }
  RecountStones();
}

void MillsField::RecountStones() {
  masks_ = MasksOfSpots(*this);
}

std::string MillsField::StoneMaskFault() const {
  const std::array<std::uint64_t, 2> counted = StonesOfSpots(*this);
  for (bool black : {false, true}) {
    // Reads masks_ directly, because GetMasks runs this very check where checks are on and would
    // call back into it.
    if (const std::uint64_t differ = counted[black] ^ masks_.stones[black]) {
      return MaskDifference("stone", black, differ);
    }
  }
  return {};
}

std::string MillsField::MaskFault() const {
  // The stones come first because the other masks follow from them, and a wrong stone is the more
  // direct thing to report.
  if (std::string fault = StoneMaskFault(); !fault.empty()) return fault;
  const Masks counted = MasksOfSpots(*this);
  for (bool black : {false, true}) {
    // Named by the field point order bit of the first point that differs.
    const std::uint32_t columns = counted.columns[black] ^ masks_.columns[black];
    for (int p = 0; p < board_masks::kPointCount; ++p) {
      if ((board_masks::kColumnBits[p] & columns) != 0) {
        return MaskDifference("column", black, std::uint64_t{1} << p);
      }
    }
    const std::uint16_t lines = counted.fullLines[black] ^ masks_.fullLines[black];
    if (lines != 0) return MaskDifference("mill", black, board_masks::PointsOfLines(lines));
    if (counted.onPoints[black] != masks_.onPoints[black]) {
      return std::string(SideName(black)) + " has " + std::to_string(counted.onPoints[black]) +
             " stones on the points, not the " + std::to_string(masks_.onPoints[black]) +
             " counted";
    }
  }
  return {};
}

std::string MillsField::BoardFault() const {
  // All three checks run before the loop starts, since the list is built first; the earliest
  // non-empty text in this order is returned.
  for (const std::string& fault : {ConservationFault(*this), MaskFault(), LinkFault(*this)}) {
    if (!fault.empty()) return fault;
  }
  return {};
}

int MillsField::GetNumberOfStonesInMills(bool black) const {
  return CountStones()[black].inMills;
}

std::array<MillsField::StoneCount, 2> MillsField::CountStones() const {
  const Masks& masks = GetMasks();
  // A stone is a single bit in the mill mask however many full lines cross it, so counting bits
  // cannot count it twice.
  const auto inMills = board_masks::CountBitsOfEach(board_masks::MillStones(masks, false),
                                                    board_masks::MillStones(masks, true));
  return {{{masks.onPoints[0], inMills[0]}, {masks.onPoints[1], inMills[1]}}};
}

}  // namespace tessaro
