#pragma once

#include <vector>

#include "generated/generated_files.h"

namespace tessaro::textures {

// Every file the generator makes, below the scenes folder: textures/board-top.png (the board's
// inlaid top), textures/board-edge.png (the maple of its edge and the banks),
// textures/table.png (the table's wood) and textures/coin-emblem.png.
std::vector<tools::OutputFile> TextureFiles();

}  // namespace tessaro::textures
