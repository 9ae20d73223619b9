#pragma once

namespace tessaro {

// The weights of the evaluation's three features; fixed once the computer opponent is made.
struct Weights {
  float leftStoneWeight = 5.0f;      // per stone of a side on the 24 board points
  float possibleMovesWeight = 1.0f;  // per legal move of the side to move
  float numberOfMillsWeight = 2.0f;  // per stone of a side that stands in a mill
};

}  // namespace tessaro
