#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generated/colour.h"

namespace tessaro::icons {

using tools::Colour;
using tools::Hex;

// A point of the picture: x across from the left, y down from the top, both 0..1 over the whole
// picture, so one drawing serves every size.
struct Point {
  double x = 0.0;
  double y = 0.0;
};

// The part of the picture a shape may cover; nothing outside it is looked at.
struct Box {
  Point from;
  Point to;
};

// A square picture, transparent until shapes are painted over it. A shape's edge is smoothed by
// sampling a grid of points in every pixel. Only + - * / and square roots are used, so the same
// drawing gives the same bytes on every run and every build.
class Canvas {
 public:
  explicit Canvas(int size);

  int size() const { return size_; }

  // Paints `colour` over the pixels of `box` as far as `inside` covers them.
  void Paint(const Box& box, const std::function<bool(Point)>& inside, Colour colour);
  void Disc(Point centre, double radius, Colour colour);
  // A stroke of width `width` from `from` to `to`, with round ends.
  void Line(Point from, Point to, double width, Colour colour);
  void RoundedSquare(Box box, double radius, Colour colour);

  // The picture as a PNG file.
  std::string Png() const;

 private:
  void Cover(int x, int y, double coverage, Colour colour);

  int size_;
  std::vector<Colour> pixels_;
};

}  // namespace tessaro::icons
