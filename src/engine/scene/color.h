#pragma once

namespace tessaro::engine {

// An RGBA colour with float channels in 0..1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  bool operator==(const Color&) const = default;
};

}  // namespace tessaro::engine
