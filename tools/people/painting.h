#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace tessaro::people {

using Colour = glm::vec3;  // red, green, blue in 0..1

// A small RGBA picture that the generator paints. Places are given as fractions of the picture
// (u across from the left, v down from the top), as the model's texture coordinates are, so a
// painter can follow where a piece lands on it.
class Picture {
 public:
  Picture(int size, Colour fill);

  int size() const { return size_; }
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }

  // Every pixel whose centre (u, v) passes `inside`, covered by `colour` with `opacity`.
  void Paint(const std::function<bool(glm::vec2 uv)>& inside, Colour colour,
             float opacity = 1.0f);
  // Every pixel's colour from its centre; ShadeWithin only those whose centres lie in the
  // rectangle from `from` to `to`.
  void Shade(const std::function<Colour(glm::vec2 uv, Colour was)>& shade);
  void ShadeWithin(glm::vec2 from, glm::vec2 to,
                   const std::function<Colour(glm::vec2 uv, Colour was)>& shade);
  void Rect(glm::vec2 from, glm::vec2 to, Colour colour, float opacity = 1.0f);
  // An ellipse of half sizes `radii` about `centre`.
  void Ellipse(glm::vec2 centre, glm::vec2 radii, Colour colour, float opacity = 1.0f);
  // Makes the pixels that pass `inside` see-through to `opacity` (lenses).
  void SeeThrough(const std::function<bool(glm::vec2 uv)>& inside, float opacity);
  // A faint grain, the same for the same seed.
  void Grain(float amount, std::uint32_t seed);

 private:
  glm::vec2 CentreOf(int x, int y) const;
  void Put(int x, int y, Colour colour, float opacity);
  Colour At(int x, int y) const;

  int size_;
  std::vector<std::uint8_t> rgba_;
};

// A number in [0, 1) hashed from two whole numbers: the painters' only source of variation.
float HashUnit(std::uint32_t a, std::uint32_t b);

Colour Mix(Colour a, Colour b, float t);
Colour Hex(std::uint32_t rgb);  // 0xRRGGBB

}  // namespace tessaro::people
