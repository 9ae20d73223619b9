#pragma once

#include <cstdint>

namespace tessaro {

// A cell of the 9x9 grid: x is the row counted from the top, y the column counted from the left.
// Rows 0-6 and columns 0-6 hold the 24 board points, row 7 is white's bank and row 8 black's bank
// (columns 0-8 being the nine slots). (-1, -1) stands for no cell.
struct Coord {
  std::int32_t x = -1;
  std::int32_t y = -1;

  constexpr Coord() = default;
  constexpr Coord(std::int32_t row, std::int32_t column) : x(row), y(column) {}

  // True for every cell of the 9x9 grid, false for (-1, -1) and anything else outside it.
  constexpr bool IsInGrid() const { return x >= 0 && x < 9 && y >= 0 && y < 9; }

  friend constexpr bool operator==(Coord a, Coord b) = default;
};

}  // namespace tessaro
