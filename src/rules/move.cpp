/*
 * Formats a move as readable text, each cell as its row and column in parentheses.
 */
#include "rules/move.h"

#include <string>

namespace tessaro {

namespace {

std::string CoordText(Coord c) {
  return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

}  // namespace

std::string Move::DebugString() const {
  return "Move From: " + CoordText(from) + " To: " + CoordText(to);
}

}  // namespace tessaro
