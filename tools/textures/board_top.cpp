/*
 * Paints the board's top from signed distances, measured in board units and negative inside a
 * shape. BoardTop turns a place in the picture into a point about the board's middle, and Coverage
 * turns distances into soft edges about a pixel wide. The layers go on in order: maple, the shade
 * beside the inlays, walnut, then brass, so a later one hides those below it.
 */
#include "textures/board_top.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessaro::textures {

const WoodKind kMaple{Hex(0xdcb27a), Hex(0x9c6a3c), 3.2, 0.55, 7};
const WoodKind kWalnut{Hex(0x4a2c18), Hex(0x24140a), 9.0, 0.35, 19};
const WoodKind kTableWood{Hex(0x7a4a2a), Hex(0x3e2212), 2.4, 0.7, 31};

namespace {

struct Point {
  double x = 0.0;
  double y = 0.0;
};

struct Segment {
  Point from;
  Point to;
};

constexpr double kLineHalfWidth = 0.045;
constexpr double kFrame = 3.5;  // from the middle to the frame inlay
constexpr double kFrameHalfWidth = 0.03;
constexpr double kPointRadius = 0.13;
// Smaller than kPointRadius, which leaves a walnut ring 0.085 wide round the pin.
constexpr double kPinRadius = 0.045;
const Colour kBrass = Hex(0xc8a050);

double DistanceToSegment(Point p, const Segment& s) {
  const double dx = s.to.x - s.from.x;
  const double dy = s.to.y - s.from.y;
  // Clamping measures points beyond an end to that end, which rounds the line's ends. For (1, 0)
  // to (3, 0), the point (4, 1) gives 1.5, clamped to 1, and a distance of √2. The ends must
  // differ.
  const double along =
      std::clamp(((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  const double ex = p.x - s.from.x - along * dx;
  const double ey = p.y - s.from.y - along * dy;
  return std::sqrt(ex * ex + ey * ey);
}

double DistanceTo(Point p, Point q) {
  return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
}

// The board's lines: the three squares, then the four lines joining them.
std::array<Segment, 16> BoardLines() {
  // Three squares of four sides and four joining lines fill the array exactly; its size must
  // change with the loops.
  std::array<Segment, 16> lines{};
  std::size_t next = 0;
  for (const double h : {3.0, 2.0, 1.0}) {
    lines[next++] = {{-h, -h}, {h, -h}};
    lines[next++] = {{h, -h}, {h, h}};
    lines[next++] = {{h, h}, {-h, h}};
    lines[next++] = {{-h, h}, {-h, -h}};
  }
  lines[next++] = {{0, -3}, {0, -1}};
  lines[next++] = {{0, 1}, {0, 3}};
  lines[next++] = {{-3, 0}, {-1, 0}};
  lines[next++] = {{1, 0}, {3, 0}};
  return lines;
}

std::array<Point, 24> BoardPoints() {
  std::array<Point, 24> points{};
  std::size_t next = 0;
  for (const double h : {3.0, 2.0, 1.0}) {
    for (const double x : {-h, 0.0, h}) {
      for (const double y : {-h, 0.0, h}) {
        // Leaves out the middle of the 3 by 3 grid, so each square gives 8 points.
        if (x != 0.0 || y != 0.0) points[next++] = {x, y};
      }
    }
  }
  return points;
}

// How far p lies outside the inlay (negative inside).
double InlayDistance(Point p) {
  static const std::array<Segment, 16> lines = BoardLines();
  static const std::array<Point, 24> points = BoardPoints();
  // The larger coordinate measures distance in squares about the middle: (3.6, 1) lies 0.1 - 0.03
  // = 0.07 outside the frame. Taking the minimum below joins all the shapes into one.
  double nearest = std::abs(std::max(std::abs(p.x), std::abs(p.y)) - kFrame) - kFrameHalfWidth;
  for (const Segment& line : lines) {
    nearest = std::min(nearest, DistanceToSegment(p, line) - kLineHalfWidth);
  }
  for (const Point& point : points) {
    nearest = std::min(nearest, DistanceTo(p, point) - kPointRadius);
  }
  return nearest;
}

double PinDistance(Point p) {
  static const std::array<Point, 24> points = BoardPoints();
  double nearest = 1e9;
  for (const Point& point : points) nearest = std::min(nearest, DistanceTo(p, point) - kPinRadius);
  return nearest;
}

// The share of a pixel `pixel` wide that a shape covers whose edge is `distance` away.
double Coverage(double distance, double pixel) {
  // An edge through the pixel's middle gives one half; half a pixel further out gives 0, further
  // in gives 1.
  return std::clamp(0.5 - distance / pixel, 0.0, 1.0);
}

Colour Darker(const Colour& c, double factor) {
  return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

}  // namespace

Picture BoardTop(int side) {
  const double pixel = kBoardSide / side;
  return Picture(side, side, [pixel](Place place) {
    // The picture's y runs downwards and the board's upwards, hence the reversed difference.
    const Point p{(place.x - 0.5) * kBoardSide, (0.5 - place.y) * kBoardSide};
    const double edge = kBoardSide * 0.5 - std::max(std::abs(p.x), std::abs(p.y));
    // Brightness rises from 0.86 at the rim to 1 at 0.3 units inwards; 0.15 units in, it is 0.93.
    Colour colour = Darker(Wood(kMaple, p.x, p.y), 0.86 + 0.14 * std::min(edge / 0.3, 1.0));
    // Serves both the shade and the walnut. The shade is full up to half a pixel outside the
    // inlay, where the walnut ends, and gone at 2.5 pixels.
    const double inlay = InlayDistance(p);
    // A narrow shade along each inlay, where the maple meets the groove it was set in.
    colour = Darker(colour, 1.0 - 0.2 * Coverage(inlay - 1.5 * pixel, 2.0 * pixel));
    colour = Mix(colour, Wood(kWalnut, p.x * 1.3, p.y * 1.3 + 10.0), Coverage(inlay, pixel));
    return Mix(colour, kBrass, Coverage(PinDistance(p), pixel));
  });
}

}  // namespace tessaro::textures
