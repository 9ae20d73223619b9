#include "textures/textures.h"

#include "textures/board_top.h"
#include "textures/coin_emblem.h"
#include "textures/wood.h"

namespace tessaro::textures {
namespace {

// A plank of `kind` `width` by `height` pixels, `length` units along its grain.
Picture Plank(const WoodKind& kind, int width, int height, double length) {
  const double across = length * height / width;
  return Picture(width, height, [&kind, length, across](Place place) {
    return Wood(kind, place.x * length, place.y * across);
  });
}

}  // namespace

std::vector<tools::OutputFile> TextureFiles() {
  return {
      {"textures/board-top.png", BoardTop(1024).Png()},
      {"textures/board-edge.png", Plank(kMaple, 512, 128, 7.6).Png()},
      {"textures/table.png", Plank(kTableWood, 512, 512, 14.0).Png()},
      {"textures/coin-emblem.png", CoinEmblem(256).Png()},
  };
}

}  // namespace tessaro::textures
