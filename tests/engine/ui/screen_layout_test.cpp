// Where controls land on screens of other sizes and densities.
#include "engine/ui/screen_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaro::engine {
namespace {

struct PlacedCase {
  ScreenAnchor anchor;
  ScreenLayout layout;
  Rect placed;
};

TEST(ScreenLayout, ARectangleIsScaledAndMeasuredFromItsAnchor) {
  const Rect rect{10, 20, 100, 40};
  const ScreenLayout reference;
  const ScreenLayout half{640, 360, 0.5f};
  const std::vector<PlacedCase> cases = {
      {ScreenAnchor::topLeft, reference, {10, 20, 100, 40}},
      {ScreenAnchor::topRight, reference, {1170, 20, 100, 40}},
      {ScreenAnchor::bottomLeft, reference, {10, 660, 100, 40}},
      {ScreenAnchor::bottomRight, half, {585, 330, 50, 20}},
      {ScreenAnchor::top, reference, {600, 20, 100, 40}},  // x: from the middle
      {ScreenAnchor::bottom, half, {300, 330, 50, 20}},
  };
  for (const PlacedCase& c : cases) {
    EXPECT_EQ(Placed(rect, c.anchor, c.layout), c.placed) << static_cast<int>(c.anchor);
  }
}

TEST(ScreenLayout, TheScaleFollowsTheDrawableWithinBoundsAndDenseScreensKeepTextLegible) {
  EXPECT_FLOAT_EQ(InterfaceScale(1280, 720, 96), 1.0f);
  EXPECT_FLOAT_EQ(InterfaceScale(2560, 1440, 96), 2.0f);
  EXPECT_FLOAT_EQ(InterfaceScale(800, 600, 96), 0.625f);  // the narrower side decides
  EXPECT_FLOAT_EQ(InterfaceScale(320, 200, 96), 0.5f);    // never below half
  EXPECT_FLOAT_EQ(InterfaceScale(20000, 20000, 96), 4.0f);
  // A small window on a screen of twice the density keeps the reference size.
  EXPECT_FLOAT_EQ(InterfaceScale(640, 360, 192), 1.0f);
  EXPECT_FLOAT_EQ(InterfaceScale(640, 360, 0), 0.5f);  // a display that tells nothing
}

}  // namespace
}  // namespace tessaro::engine
