#pragma once

#include <string>
#include <string_view>

#include "engine/render/mesh_geometry.h"
#include "engine/window/font_atlas.h"

namespace tessaro::engine {

// The code points of UTF-8 text; a byte that does not start a well-formed sequence reads as a
// question mark.
std::u32string DecodeUtf8(std::string_view text);

// Text as quads on the XY plane, one per visible character, facing -Z: read the right way round
// by a viewer looking along +Z. Lines break at '\n', each centred on x = 0; the block of lines is
// centred on y = 0. `lineHeight` is the distance between baselines, in the mesh's units. Texture
// coordinates address the atlas with v growing downwards, as its rows do.
MeshGeometry TextGeometry(const FontAtlas& atlas, std::string_view text, float lineHeight);

}  // namespace tessaro::engine
