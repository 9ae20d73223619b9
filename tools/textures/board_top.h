#pragma once

#include "textures/picture.h"
#include "textures/wood.h"

namespace tessaro::textures {

// The woods of the board scene: the board's pale maple, the walnut of its inlays and the darker
// wood of the table.
extern const WoodKind kMaple;
extern const WoodKind kWalnut;
extern const WoodKind kTableWood;

// The top of the board, `side` pixels square, covering the whole plate (kBoardSide units): maple
// whose edge darkens a little, with walnut inlaid along the three squares, the four lines across
// them and a frame near the edge, and a walnut point with a brass pin at each of the 24 points.
// Point (row, column) lies at x = column - 3 across from the left and 3 - row up from the middle.
constexpr double kBoardSide = 7.6;
Picture BoardTop(int side);

}  // namespace tessaro::textures
