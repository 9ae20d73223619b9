#pragma once

#include "textures/picture.h"

namespace tessaro::textures {

// The emblem on a coin's face, `side` pixels square, white on clear so that the coin's own
// material colours it: a fine ring inside the rim and a small mills board of three squares and
// the lines joining them, all faint enough to stay a detail.
Picture CoinEmblem(int side);

}  // namespace tessaro::textures
