/*
 * Holds a square picture as rows of 8-bit RGBA from the top and paints it by visiting pixels and
 * asking a callback about each centre. Colour changes go through Put, which blends with what At
 * reads and rounds back to bytes, so later calls cover earlier ones and their order matters. Alpha
 * starts opaque and only SeeThrough changes it. Variation comes from a hash of whole numbers, so
 * the same calls give the same picture.
 */
#include "people/painting.h"

#include <algorithm>
#include <cmath>

namespace tessaro::people {
namespace {

// Clamping comes first so that a colour pushed out of range by grain or scaling saturates instead
// of wrapping round. A channel of 0.5 gives 127.5, which rounds to 128.
std::uint8_t Byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}


// Unsigned arithmetic wraps by definition, so the result is the same on every platform. Changing a
// constant or a shift changes all grain.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

}  // namespace

Picture::Picture(int size, Colour fill)
    : size_(size), rgba_(static_cast<std::size_t>(size) * size * 4, 255) {
  for (std::size_t i = 0; i < rgba_.size(); i += 4) {
    rgba_[i] = Byte(fill.r);
    rgba_[i + 1] = Byte(fill.g);
    rgba_[i + 2] = Byte(fill.b);
  }
}

// Half a pixel is added to reach the centre: in a picture of size 4, the columns lie at 0.125,
// 0.375, 0.625 and 0.875.
glm::vec2 Picture::CentreOf(int x, int y) const {
  return {(static_cast<float>(x) + 0.5f) / size_, (static_cast<float>(y) + 0.5f) / size_};
}

Colour Picture::At(int x, int y) const {
  const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * size_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

// Neither this nor At checks its range, so x and y must lie in 0..size - 1. The alpha byte is left
// as it was.
void Picture::Put(int x, int y, Colour colour, float opacity) {
  const Colour mixed = Mix(At(x, y), colour, opacity);
  std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * size_ + x) * 4];
  p[0] = Byte(mixed.r);
  p[1] = Byte(mixed.g);
  p[2] = Byte(mixed.b);
}

void Picture::Paint(const std::function<bool(glm::vec2 uv)>& inside, Colour colour,
                    float opacity) {
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      if (inside(CentreOf(x, y))) Put(x, y, colour, opacity);
    }
  }
}

void Picture::Shade(const std::function<Colour(glm::vec2 uv, Colour was)>& shade) {
  ShadeWithin({0.0f, 0.0f}, {1.0f, 1.0f}, shade);
}

void Picture::ShadeWithin(glm::vec2 from, glm::vec2 to,
                          const std::function<Colour(glm::vec2 uv, Colour was)>& shade) {
  // The pixels whose centres (i + 0.5) / size lie in [from, to).
  const auto first = [this](float at) {
    // At size 100, a span from 0.25 to 0.5 covers pixels 25 to 49, so rectangles that share an
    // edge neither overlap nor leave a gap. The clamp lets a rectangle reach past the picture.
    return std::clamp(static_cast<int>(std::ceil(at * size_ - 0.5f)), 0, size_);
  };
  for (int y = first(from.y); y < first(to.y); ++y) {
    for (int x = first(from.x); x < first(to.x); ++x) {
      Put(x, y, shade(CentreOf(x, y), At(x, y)), 1.0f);
    }
  }
}

void Picture::Rect(glm::vec2 from, glm::vec2 to, Colour colour, float opacity) {
  ShadeWithin(from, to, [&](glm::vec2, Colour was) { return Mix(was, colour, opacity); });
}

void Picture::Ellipse(glm::vec2 centre, glm::vec2 radii, Colour colour, float opacity) {
  Paint(
      [&](glm::vec2 uv) {
        const glm::vec2 d = (uv - centre) / radii;
        return d.x * d.x + d.y * d.y <= 1.0f;
      },
      colour, opacity);
}

// Opacity replaces the alpha that was there, so repeated calls do not add up.
void Picture::SeeThrough(const std::function<bool(glm::vec2 uv)>& inside, float opacity) {
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      if (inside(CentreOf(x, y))) rgba_[(static_cast<std::size_t>(y) * size_ + x) * 4 + 3] = Byte(opacity);
    }
  }
}

void Picture::Grain(float amount, std::uint32_t seed) {
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      // The pixel's row-major index is the second hash input. An amount of 0.1 shifts by -0.05 up
      // to just under 0.05, equally in all three channels.
      const float shift = (HashUnit(seed, static_cast<std::uint32_t>(y * size_ + x)) - 0.5f) * amount;
      Put(x, y, At(x, y) + Colour(shift), 1.0f);
    }
  }
}

float HashUnit(std::uint32_t a, std::uint32_t b) {
  // Only the top 24 bits are kept because a float holds them exactly; the largest result is
  // 16777215 / 16777216, whereas a full 32-bit value could round up to 1.
  return static_cast<float>(Hash(a, b) >> 8) / 16777216.0f;
}

Colour Mix(Colour a, Colour b, float t) { return a + (b - a) * t; }

Colour Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

}  // namespace tessaro::people
