#pragma once

#include <vector>

#include "generated/generated_files.h"
#include "icons/canvas.h"

namespace tessaro::icons {

// The heart that reminders show, `size` pixels square: red, outlined darker, with a gleam.
Canvas Heart(int size);

// The game's icon, `size` pixels square: a wooden mills board, its three squares and their
// joining lines, a mill of white coins along the top and black coins about to answer.
Canvas GameIcon(int size);

// Every file the generator makes, below the packaging folder: the game's icon at the hicolor
// theme's sizes (icons/hicolor/<n>x<n>/apps/tessaro.png) and the heart (icons/heart.png).
std::vector<tools::OutputFile> IconFiles();

}  // namespace tessaro::icons
