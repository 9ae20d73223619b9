#include "icons/icons.h"

#include <string>

namespace tessaro::icons {
namespace {

// The heart curve (x² + y² − 1)³ ≤ x² y³, about 2.3 wide and 2.2 high, y up, centred on `middle`
// and shrunk by `scale`.
bool InHeart(Point p, Point middle, double scale) {
  const double x = (p.x - middle.x) * 2.5 / scale;
  const double y = (middle.y - p.y) * 2.5 / scale + 0.1;
  const double ring = x * x + y * y - 1.0;
  return ring * ring * ring <= x * x * y * y * y;
}

void PaintHeart(Canvas& canvas, double scale, Colour colour) {
  const Point middle{0.5, 0.5};
  canvas.Paint(
      {{0.0, 0.0}, {1.0, 1.0}}, [=](Point p) { return InHeart(p, middle, scale); }, colour);
}

// The points of one of the board's squares, `half` from the middle to a side.
struct Square {
  double half;
  double Near() const { return 0.5 - half; }
  double Far() const { return 0.5 + half; }
};
constexpr Square kOuter{0.34};
constexpr Square kMiddle{0.23};
constexpr Square kInner{0.12};

constexpr double kLineWidth = 0.026;
const Colour kInk = Hex(0x3b2412);

void PaintSquare(Canvas& canvas, Square square) {
  const double near = square.Near();
  const double far = square.Far();
  canvas.Line({near, near}, {far, near}, kLineWidth, kInk);
  canvas.Line({far, near}, {far, far}, kLineWidth, kInk);
  canvas.Line({far, far}, {near, far}, kLineWidth, kInk);
  canvas.Line({near, far}, {near, near}, kLineWidth, kInk);
  for (const double x : {near, 0.5, far}) {
    for (const double y : {near, 0.5, far}) {
      if (x != 0.5 || y != 0.5) canvas.Disc({x, y}, kLineWidth * 1.3, kInk);
    }
  }
}

void PaintBoard(Canvas& canvas) {
  canvas.RoundedSquare({{0.03, 0.03}, {0.97, 0.97}}, 0.14, Hex(0x7a4a22));
  canvas.RoundedSquare({{0.06, 0.06}, {0.94, 0.94}}, 0.11, Hex(0xd39a55));
  for (const Square square : {kOuter, kMiddle, kInner}) PaintSquare(canvas, square);
  // The lines joining the squares at the middle of each side.
  canvas.Line({0.5, kOuter.Near()}, {0.5, kInner.Near()}, kLineWidth, kInk);
  canvas.Line({0.5, kOuter.Far()}, {0.5, kInner.Far()}, kLineWidth, kInk);
  canvas.Line({kOuter.Near(), 0.5}, {kInner.Near(), 0.5}, kLineWidth, kInk);
  canvas.Line({kOuter.Far(), 0.5}, {kInner.Far(), 0.5}, kLineWidth, kInk);
}

// A coin seen from above: a rim, its face and a gleam towards the top left.
void PaintCoin(Canvas& canvas, Point at, bool black) {
  constexpr double kRadius = 0.066;
  canvas.Disc(at, kRadius, black ? Hex(0x0d0d0d) : Hex(0x9c927e));
  canvas.Disc(at, kRadius * 0.8, black ? Hex(0x2e2e2e) : Hex(0xf4eee0));
  canvas.Disc({at.x - kRadius * 0.3, at.y - kRadius * 0.3}, kRadius * 0.28,
              black ? Hex(0x6a6a6a, 0.8) : Hex(0xffffff, 0.9));
}

}  // namespace

Canvas Heart(int size) {
  Canvas canvas(size);
  PaintHeart(canvas, 0.95, Hex(0x8e0f1c));
  PaintHeart(canvas, 0.82, Hex(0xe0283a));
  canvas.Disc({0.33, 0.36}, 0.06, Hex(0xffffff, 0.55));
  return canvas;
}

Canvas GameIcon(int size) {
  Canvas canvas(size);
  PaintBoard(canvas);
  for (const double x : {kOuter.Near(), 0.5, kOuter.Far()}) {
    PaintCoin(canvas, {x, kOuter.Near()}, false);
  }
  PaintCoin(canvas, {kMiddle.Far(), 0.5}, false);
  PaintCoin(canvas, {kOuter.Near(), kOuter.Far()}, true);
  PaintCoin(canvas, {kMiddle.Near(), 0.5}, true);
  PaintCoin(canvas, {0.5, kMiddle.Far()}, true);
  return canvas;
}

std::vector<tools::OutputFile> IconFiles() {
  std::vector<tools::OutputFile> files;
  for (const int size : {48, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    files.push_back({"icons/hicolor/" + folder + "/apps/tessaro.png", GameIcon(size).Png()});
  }
  files.push_back({"icons/heart.png", Heart(128).Png()});
  return files;
}

}  // namespace tessaro::icons
