#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/coord.h"

namespace tessaro::app {

// The places a script names: a board point in board notation ("d6"), or a bank slot, "w0"-"w8"
// for white's bank and "b0"-"b8" for black's. Where a slot's name is also a point's (b2, b4, b6)
// it names the point; a slot may always be written with a colon, "b:2".
std::optional<Coord> ParseCell(std::string_view text);

// The name ParseCell reads as this point or slot: "d6", "w3", "b:4"; "(x, y)" for other cells.
std::string CellText(Coord cell);

}  // namespace tessaro::app
