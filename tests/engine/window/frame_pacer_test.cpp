#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace tessaro::engine {
namespace {

// At 60 frames a second and 0.4 of a core at rest.
TEST(FramePacer, WaitsOutTheCapAndAtRestKeepsDrawingWithinItsShareOfTheProcessor) {
  const struct {
    double wall, cpu;
    bool resting;
    double wait;
  } frames[] = {
      {0.004, 0.004, false, 1.0 / 60 - 0.004},    // a quick frame waits out the rest of its 60th
      {0.030, 0.030, false, 0.0},                 // a slow one goes on at once
      {0.004, 0.004, true, 1.0 / 60 - 0.004},     // cheap frames at rest: the cap alone
      {0.030, 0.080, true, 0.080 / 0.4 - 0.030},  // 80 ms of drawing spread over 200 ms
      {0.030, 1.000, true, 1.0 / FramePacer::kSlowestRate - 0.030},  // never below the slowest
  };
  for (const auto& frame : frames) {
    FramePacer pacer(60, 0.4);
    EXPECT_NEAR(pacer.WaitAfter(frame.wall, frame.cpu, frame.resting), frame.wait, 1e-9)
        << frame.wall << " " << frame.cpu << " " << frame.resting;
  }
  FramePacer uncapped(0, 0.0);
  EXPECT_EQ(uncapped.WaitAfter(0.001, 0.5, true), 0.0) << "no cap and no rest: flat out";
}

TEST(FramePacer, OneCostlyFrameAtRestDoesNotStallTheNext) {
  FramePacer pacer(60, 0.4);
  for (int i = 0; i < 50; ++i) pacer.WaitAfter(0.01, 0.01, true);
  const double wait = pacer.WaitAfter(0.01, 0.19, true);
  EXPECT_LT(wait, 0.19 / 0.4 / 4) << "a running mean, not the last frame alone";
  EXPECT_GT(wait, 0.01 / 0.4);
}

// Frames every tenth of a second; `stirs` says which frames the player touched or something moved.
TEST(FramePacer, RestsOnlyOnceNothingHasStirredForAWhile) {
  FramePacer pacer(60, 0.4);
  for (int frame = 0; frame < 100; ++frame) {
    EXPECT_FALSE(pacer.Rests(frame * 0.1, true)) << "a coin gliding at " << frame * 0.1 << " s";
  }
  const double stillFrom = 9.9;
  for (int frame = 1; frame < 40; ++frame) {
    const double now = stillFrom + frame * 0.1;
    EXPECT_EQ(pacer.Rests(now, false), now - stillFrom > FramePacer::kRestAfterSeconds) << now;
  }
  EXPECT_FALSE(pacer.Rests(14.0, true)) << "a stir ends the rest at once";
  FramePacer neverRests(60, 0.0);
  EXPECT_FALSE(neverRests.Rests(0.0, false));
  EXPECT_FALSE(neverRests.Rests(100.0, false));
}

TEST(FramePacer, DrawingTimeGrowsWithWork) {
  const double before = DrawingCpuSeconds();
  volatile double sink = 0.0;
  for (int i = 0; i < 20'000'000; ++i) sink = sink + i * 1e-9;
  EXPECT_GT(DrawingCpuSeconds(), before);
}

}  // namespace
}  // namespace tessaro::engine
