#include "app/move_json.h"

#include <string>

#include "rules/notation.h"

namespace tessaro::app {

namespace {

std::string CoordJson(Coord c) {
  return "[" + std::to_string(c.x) + "," + std::to_string(c.y) + "]";
}

}  // namespace

// Notation is plain ASCII letters, digits, 'x' and '-', so the text needs no escaping.
std::string MoveJson(const Move& move) {
  return "{\"from\":" + CoordJson(move.from) + ",\"to\":" + CoordJson(move.to) + ",\"text\":\"" +
         MoveText(move) + "\"}";
}

}  // namespace tessaro::app
