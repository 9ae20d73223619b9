#include "engine/render/light.h"

namespace tessaro::engine {

std::span<const EnumEntry> EnumEntries(LightType) {
  static constexpr EnumEntry kEntries[] = {{"directional", 0}, {"point", 1}, {"spot", 2}};
  return kEntries;
}

}  // namespace tessaro::engine
