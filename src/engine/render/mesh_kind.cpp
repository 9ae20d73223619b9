/*
 * Gives the shapes their names as enum entries; each number must equal its enumerator's value, so
 * both lists change together.
 */
#include "engine/render/mesh_kind.h"

namespace tessaro::engine {

std::span<const EnumEntry> EnumEntries(MeshKind) {
  static constexpr EnumEntry kEntries[] = {
      {"box", 0},   {"sphere", 1}, {"cylinder", 2}, {"capsule", 3},
      {"plane", 4}, {"torus", 5},  {"limb", 6},     {"coin", 7},
  };
  return kEntries;
}

}  // namespace tessaro::engine
