/*
 * Rasterises simple shapes into a square grid of colours and hands the grid to the PNG writer.
 * Disc, Line and RoundedSquare each come down to a bounding box and an inside test, which Paint
 * does the work for. Paint counts the sample points of a pixel that pass the test, and Cover lays
 * the colour over that pixel by their share. Pixels change in place, so a later shape lies over an
 * earlier one.
 */
#include "icons/canvas.h"

#include <algorithm>

namespace tessaro::icons {
namespace {

constexpr int kSamples = 6;  // per pixel and axis

double Squared(double value) {
  return value * value;
}

}  // namespace

Canvas::Canvas(int size)
    : size_(size), pixels_(static_cast<std::size_t>(size) * size, Colour{0, 0, 0, 0}) {}

void Canvas::Paint(const Box& box, const std::function<bool(Point)>& inside, Colour colour) {
  const auto first = [this](double at) {
    return std::clamp(static_cast<int>(at * size_), 0, size_);
  };
  // One past the last pixel touched. At size 48 a box from 0.03 to 0.97 gives 1 and 47, so pixels
  // 1 to 46 are sampled; the clamp keeps an edge at 1.0 from reaching pixel 48.
  const auto last = [this](double at) {
    return std::clamp(static_cast<int>(at * size_) + 1, 0, size_);
  };
  for (int y = first(box.from.y); y < last(box.to.y); ++y) {
    for (int x = first(box.from.x); x < last(box.to.x); ++x) {
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Point sample{(x + (sx + 0.5) / kSamples) / size_,
                             (y + (sy + 0.5) / kSamples) / size_};
          if (inside(sample)) ++covered;
        }
      }
      if (covered > 0) Cover(x, y, covered / double(kSamples * kSamples), colour);
    }
  }
}

void Canvas::Disc(Point centre, double radius, Colour colour) {
  Paint(
      {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}},
      [=](Point p) { return Squared(p.x - centre.x) + Squared(p.y - centre.y) <= Squared(radius); },
      colour);
}

void Canvas::Line(Point from, Point to, double width, Colour colour) {
  const double half = width / 2.0;
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  // The squared length, which is what the projection below divides by; a stroke of no length
  // becomes a dot.
  const double length = dx * dx + dy * dy;
  const Box box{{std::min(from.x, to.x) - half, std::min(from.y, to.y) - half},
                {std::max(from.x, to.x) + half, std::max(from.y, to.y) + half}};
  Paint(
      box,
      [=](Point p) {
        // The nearest point of the stroke's middle line, as a share of its length.
        const double along =
            length > 0.0
                ? std::clamp(((p.x - from.x) * dx + (p.y - from.y) * dy) / length, 0.0, 1.0)
                : 0.0;
        return Squared(p.x - from.x - along * dx) + Squared(p.y - from.y - along * dy) <=
               Squared(half);
      },
      colour);
}

void Canvas::RoundedSquare(Box box, double radius, Colour colour) {
  Paint(
      box,
      [=](Point p) {
        // The nearest point of the box shrunk by `radius`: sides stay straight and corners turn
        // round. std::clamp needs `radius` to be at most half the box's side.
        const double nearX = std::clamp(p.x, box.from.x + radius, box.to.x - radius);
        const double nearY = std::clamp(p.y, box.from.y + radius, box.to.y - radius);
        return Squared(p.x - nearX) + Squared(p.y - nearY) <= Squared(radius);
      },
      colour);
}

void Canvas::Cover(int x, int y, double coverage, Colour colour) {
  Colour& pixel = pixels_[static_cast<std::size_t>(y) * size_ + x];
  // Colours are stored unmultiplied, hence the division by `total`: half coverage of an opaque
  // colour on an empty pixel keeps the colour and gives alpha 0.5.
  const double alpha = colour.a * coverage;
  const double kept = pixel.a * (1.0 - alpha);
  const double total = alpha + kept;
  if (total <= 0.0) return;
  pixel = {(colour.r * alpha + pixel.r * kept) / total, (colour.g * alpha + pixel.g * kept) / total,
           (colour.b * alpha + pixel.b * kept) / total, total};
}

std::string Canvas::Png() const {
  return tools::PngFile(size_, size_, pixels_);
}

}  // namespace tessaro::icons
