#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "rules/mills_field.h"

// The board as bit masks, for the hot queries. A cell bit numbers the cells that hold stones:
// bits 0-23 are the field points in field point order, bits 24-32 the nine slots of white's bank
// row and bits 33-41 those of black's. In field point order the points of every line across the
// board are a run of three bits (3i, 3i + 1, 3i + 2); in column order (column by column, top to
// bottom) the lines down the board are. A board keeps, per colour, its stones in cell bits, its
// points again in column order, the lines it fills and its count of stones on the points
// (MillsField::Masks). The tables are worked out from the point and connection tables when
// compiling.
namespace tessaro::board_masks {

inline constexpr int kPointCount = static_cast<int>(MillsField::fieldSpots.size());
inline constexpr int kCellBitCount = kPointCount + 2 * MillsField::kBankSlots;
inline constexpr std::uint64_t kPoints = (std::uint64_t{1} << kPointCount) - 1;

constexpr int FirstSlotBit(bool black) {
  return kPointCount + (black ? MillsField::kBankSlots : 0);
}
constexpr std::uint64_t BankRowBits(bool black) {
  return ((std::uint64_t{1} << MillsField::kBankSlots) - 1) << FirstSlotBit(black);
}

// The number of set bits in each byte. std::popcount calls a library routine on the baseline
// x86-64 target; this stays inline.
constexpr std::uint64_t BitsPerByte(std::uint64_t bits) {
  bits = bits - ((bits >> 1) & 0x5555555555555555u);
  bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
  return (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0fu;
}

constexpr int CountBits(std::uint64_t bits) {
  return static_cast<int>((BitsPerByte(bits) * 0x0101010101010101u) >> 56);
}

// The bits set in each of two 32-bit masks, counted together.
constexpr std::array<int, 2> CountBitsOfEach(std::uint32_t first, std::uint32_t second) {
  const std::uint64_t bytes = BitsPerByte(first | std::uint64_t{second} << 32);
  return {static_cast<int>(((bytes & 0xffffffffu) * 0x01010101u) >> 24 & 0xff),
          static_cast<int>(((bytes >> 32) * 0x01010101u) >> 24 & 0xff)};
}

constexpr std::uint64_t LowestBit(std::uint64_t bits) {
  return bits & (~bits + 1);
}

// Calls visit(bit) for every set bit, lowest first.
template <class Visit>
void ForEachBit(std::uint64_t bits, Visit&& visit) {
  for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

namespace detail {

constexpr int PointBit(Coord cell) {
  for (int i = 0; i < kPointCount; ++i) {
    if (MillsField::fieldSpots[i] == cell) return i;
  }
  return -1;
}

// The neighbour of point p in a direction (0-3: left, up, right, down), or -1 at a line end.
constexpr int NeighbourBit(int p, int direction) {
  return PointBit(MillsField::spotConnections[p][direction + 1]);
}

}  // namespace detail

// The bit of every grid cell; -1 for the fillers.
inline constexpr std::array<std::array<std::int8_t, MillsField::kGridSize>, MillsField::kGridSize>
    kCellBits = [] {
      std::array<std::array<std::int8_t, MillsField::kGridSize>, MillsField::kGridSize> bits{};
      for (auto& row : bits) row.fill(-1);
      for (int i = 0; i < kPointCount; ++i) {
        bits[MillsField::fieldSpots[i].x][MillsField::fieldSpots[i].y] =
            static_cast<std::int8_t>(i);
      }
      for (bool black : {false, true}) {
        for (int slot = 0; slot < MillsField::kBankSlots; ++slot) {
          bits[MillsField::GetBankCoordinate(black)][slot] =
              static_cast<std::int8_t>(FirstSlotBit(black) + slot);
        }
      }
      return bits;
    }();

// The grid cell of every bit.
inline constexpr std::array<Coord, kCellBitCount> kBitCells = [] {
  std::array<Coord, kCellBitCount> cells{};
  for (int x = 0; x < MillsField::kGridSize; ++x) {
    for (int y = 0; y < MillsField::kGridSize; ++y) {
      if (kCellBits[x][y] >= 0) cells[kCellBits[x][y]] = Coord{x, y};
    }
  }
  return cells;
}();

// The slides from every point in the order left, up, right, down, line ends left out: each move
// with the bit of its target, and all targets as one mask.
struct SlidesFrom {
  std::array<Move, 4> moves{};
  std::array<std::int8_t, 4> targets{};
  int count = 0;
  std::uint32_t reach = 0;
};
inline constexpr std::array<SlidesFrom, kPointCount> kSlidesFrom = [] {
  std::array<SlidesFrom, kPointCount> all{};
  for (int p = 0; p < kPointCount; ++p) {
    for (int d = 0; d < 4; ++d) {
      const int q = detail::NeighbourBit(p, d);
      if (q < 0) continue;
      SlidesFrom& slides = all[p];
      slides.moves[slides.count] = Move(MillsField::fieldSpots[p], MillsField::fieldSpots[q]);
      slides.targets[slides.count++] = static_cast<std::int8_t>(q);
      slides.reach |= 1u << q;
    }
  }
  return all;
}();

// The column-order bit of every cell bit; none for a bank slot.
inline constexpr std::array<std::uint32_t, kCellBitCount> kColumnBits = [] {
  std::array<std::uint32_t, kCellBitCount> bits{};
  int next = 0;
  for (int y = 0; y < MillsField::kGridSize; ++y) {
    for (int x = 0; x < MillsField::kGridSize; ++x) {
      const int p = detail::PointBit(Coord{x, y});
      if (p >= 0) bits[p] = 1u << next++;
    }
  }
  return bits;
}();

// A mask of points in column order.
constexpr std::uint32_t InColumns(std::uint32_t points) {
  std::uint32_t columns = 0;
  for (int p = 0; p < kPointCount; ++p) columns |= (points >> p & 1) != 0 ? kColumnBits[p] : 0;
  return columns;
}

// The first two points of every run of three, which have a neighbour next in the run.
inline constexpr std::uint32_t kRunHeads = 0x6db6db;

namespace detail {

// Whether the neighbours of every point toward `next` are the next bit of a run of three in the
// given order, and those back the bit before.
constexpr bool LinesAreRuns(int back, int next, bool columns) {
  const auto bit = [&](int p) {
    return p < 0 ? 0u : columns ? kColumnBits[p] : std::uint32_t{1} << p;
  };
  for (int p = 0; p < kPointCount; ++p) {
    const std::uint32_t self = bit(p);
    const std::uint32_t ahead = (self & kRunHeads) != 0 ? self << 1 : 0;
    const std::uint32_t behind = (self & kRunHeads << 1) != 0 ? self >> 1 : 0;
    if (bit(NeighbourBit(p, next)) != ahead || bit(NeighbourBit(p, back)) != behind) return false;
  }
  return true;
}

}  // namespace detail

static_assert(detail::LinesAreRuns(0, 2, false), "lines across are runs in field point order");
static_assert(detail::LinesAreRuns(1, 3, true), "lines down are runs in column order");

// Along the runs of one order, the stones with an empty point next in their run, and (in the
// high word) those with one before it.
constexpr std::uint64_t StonesBesideEmpty(std::uint32_t stones, std::uint32_t empty) {
  return (stones & (empty >> 1) & kRunHeads) |
         std::uint64_t{stones & (empty << 1) & (kRunHeads << 1)} << 32;
}

// The lines of the board: the eight across, then the eight down, each a mask of points in field
// point order. A set of lines is a 16-bit mask over this table.
inline constexpr int kLineCount = 16;
inline constexpr std::array<std::uint32_t, kLineCount> kLines = [] {
  std::array<std::uint32_t, kLineCount> lines{};
  for (int i = 0; i < kLineCount / 2; ++i) {
    lines[i] = 7u << 3 * i;
    for (int p = 0; p < kPointCount; ++p) {
      if ((kColumnBits[p] & 7u << 3 * i) != 0) lines[kLineCount / 2 + i] |= 1u << p;
    }
  }
  return lines;
}();

// The lines through each cell: one across and one down for a point. A bank slot has none; its
// entries hold a bit that no stone mask has, so that they never count as full.
struct CellLines {
  std::array<std::uint32_t, 2> points{1u << 31, 1u << 31};  // the stones of each line
  std::array<std::uint16_t, 2> ids{};                       // each line's bit in a set of lines
  std::uint16_t both = 0;
};
inline constexpr std::array<CellLines, kCellBitCount> kCellLines = [] {
  std::array<CellLines, kCellBitCount> cells{};
  for (int p = 0; p < kPointCount; ++p) {
    int found = 0;
    for (int i = 0; i < kLineCount; ++i) {
      if ((kLines[i] >> p & 1) == 0) continue;
      cells[p].points[found] = kLines[i];
      cells[p].ids[found++] = static_cast<std::uint16_t>(1u << i);
    }
    cells[p].both = cells[p].ids[0] | cells[p].ids[1];
  }
  return cells;
}();

// The lines that `stones` (one colour's points) fill.
constexpr std::uint16_t FullLines(std::uint32_t stones) {
  std::uint16_t full = 0;
  for (int i = 0; i < kLineCount; ++i) full |= (stones & kLines[i]) == kLines[i] ? 1u << i : 0u;
  return full;
}

// Of the lines through a cell, those that `stones` fill.
constexpr std::uint16_t FullLinesThrough(std::uint32_t stones, const CellLines& lines) {
  std::uint16_t full = 0;
  for (int i = 0; i < 2; ++i) {
    full |= (stones & lines.points[i]) == lines.points[i] ? lines.ids[i] : 0;
  }
  return full;
}

// What a move needs to know of every grid cell, in one place: its cell bit as a mask (none for a
// filler), its column-order bit (none but for a point), whether it is a point, and its lines.
struct CellMasks {
  std::uint64_t stone = 0;
  std::uint32_t column = 0;
  int onPoint = 0;
  CellLines lines;
};
inline constexpr auto kCellMasks = [] {
  std::array<std::array<CellMasks, MillsField::kGridSize>, MillsField::kGridSize> cells{};
  for (int x = 0; x < MillsField::kGridSize; ++x) {
    for (int y = 0; y < MillsField::kGridSize; ++y) {
      const int bit = kCellBits[x][y];
      if (bit < 0) continue;
      cells[x][y] = {std::uint64_t{1} << bit, kColumnBits[bit], bit < kPointCount ? 1 : 0,
                     kCellLines[bit]};
    }
  }
  return cells;
}();

// The points of a set of lines, looked up half a set at a time.
inline constexpr auto kPointsOfHalfLines = [] {
  std::array<std::array<std::uint32_t, 256>, 2> points{};
  for (int half = 0; half < 2; ++half) {
    for (int set = 0; set < 256; ++set) {
      for (int i = 0; i < 8; ++i) {
        if ((set >> i & 1) != 0) points[half][set] |= kLines[8 * half + i];
      }
    }
  }
  return points;
}();
constexpr std::uint32_t PointsOfLines(std::uint16_t lines) {
  return kPointsOfHalfLines[0][lines & 0xff] | kPointsOfHalfLines[1][lines >> 8];
}

// What a board's masks (MillsField::GetMasks) say.

// One colour's stones on the points, and those of them that stand in a mill.
constexpr std::uint32_t PointsOf(const MillsField::Masks& masks, bool black) {
  return static_cast<std::uint32_t>(masks.stones[black] & kPoints);
}

constexpr std::uint32_t MillStones(const MillsField::Masks& masks, bool black) {
  return PointsOfLines(masks.fullLines[black]);
}

constexpr std::uint32_t EmptyPoints(const MillsField::Masks& masks) {
  return static_cast<std::uint32_t>(~(masks.stones[0] | masks.stones[1]) & kPoints);
}

// The stones of a side with an empty neighbour, along the lines across and (in `columns`) down.
struct Slides {
  std::uint64_t across = 0;
  std::uint64_t down = 0;
};
constexpr Slides SlidesOf(const MillsField::Masks& masks, bool black) {
  const std::uint32_t taken = masks.columns[0] | masks.columns[1];
  return {StonesBesideEmpty(PointsOf(masks, black), EmptyPoints(masks)),
          StonesBesideEmpty(masks.columns[black], ~taken & static_cast<std::uint32_t>(kPoints))};
}

// The slides of a side: one per stone and empty neighbour.
constexpr int CountSlides(const MillsField::Masks& masks, bool black) {
  const Slides slides = SlidesOf(masks, black);
  return CountBits(slides.across) + CountBits(slides.down);
}

// The slots of a side's bank row (0-8) that hold one of its own stones.
constexpr std::uint32_t OwnBankSlots(const MillsField::Masks& masks, bool black) {
  return static_cast<std::uint32_t>((masks.stones[black] & BankRowBits(black)) >>
                                    FirstSlotBit(black));
}

// The empty slots of a side's bank row (0-8).
constexpr std::uint32_t FreeBankSlots(const MillsField::Masks& masks, bool black) {
  const std::uint64_t taken = masks.stones[0] | masks.stones[1];
  return static_cast<std::uint32_t>((~taken & BankRowBits(black)) >> FirstSlotBit(black));
}

}  // namespace tessaro::board_masks
