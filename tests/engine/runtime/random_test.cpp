/*
 * Checks seeded random draws by bounds, coverage and repeatability instead of by a stored list of
 * expected numbers. Every generator here has a fixed seed, so a pass or a failure repeats from run
 * to run. The colour conversion is tested alone against known corners of the hue circle, and the
 * random colour test then relies on it to turn hue limits into channel limits.
 */
#include "engine/runtime/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace tessaro::engine {
namespace {

// Advances the generator it is given, so two calls on one object return consecutive stretches of
// its sequence.
std::vector<float> Draw(Random& random, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Value());
  return values;
}

TEST(Random, SameSeedGivesSameSequenceAndSeedingRestarts) {
  Random a(42);
  Random b(42);
  const std::vector<float> first = Draw(a, 50);
  EXPECT_EQ(first, Draw(b, 50));
  // By now a has moved 50 draws on, so the next stretch must differ; Seed(42) below brings the
  // first one back.
  EXPECT_NE(first, Draw(a, 50));
  a.Seed(42);
  EXPECT_EQ(first, Draw(a, 50));
  Random other(43);
  EXPECT_NE(first, Draw(other, 50));
}

TEST(Random, ValueStaysInTheClosedUnitRangeAndCoversIt) {
  Random random(7);
  float low = 1.0f;
  float high = 0.0f;
  double sum = 0.0;
  constexpr int kDraws = 100000;
  for (float v : Draw(random, kDraws)) {
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);
    sum += v;
  }
  // Of 100,000 even draws about 100 fall below 0.001 and about 100 above 0.999, so missing either
  // edge points to a real gap in the range. The mean has a standard error near 0.001, well within
  // the 0.01 allowed.
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(Random, IntRangeExcludesTheTopAndHitsEveryValue) {
  Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(random.Range(5, 5), 5);
  // With no room between the bounds, or with the bounds reversed, the first argument comes back.
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, FloatRangeIncludesBothEnds) {
  Random random(11);
  for (int i = 0; i < 1000; ++i) {
    const float v = random.Range(-3.0f, 2.0f);
    ASSERT_GE(v, -3.0f);
    ASSERT_LE(v, 2.0f);
  }
  EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, InsideUnitSphereStaysInsideAndReachesEveryOctant) {
  Random random(5);
  std::set<int> octants;
  for (int i = 0; i < 1000; ++i) {
    const auto p = random.InsideUnitSphere();
    ASSERT_LE(p[0] * p[0] + p[1] * p[1] + p[2] * p[2], 1.0f);
    // Each coordinate's sign gives one bit: (+, -, +) becomes 1 + 0 + 4 = 5, so the eight octants
    // map to 0 to 7.
    octants.insert((p[0] > 0) + 2 * (p[1] > 0) + 4 * (p[2] > 0));
  }
  EXPECT_EQ(octants.size(), 8u);
}

TEST(HsvToRgb, ConvertsTheCornersOfTheColourCircle) {
  struct Case {
    float h, s, v;
    Rgba expected;
  };
  // Hue is counted in turns: 1/3 is green, and 1 wraps round to red. Zero saturation gives a grey
  // of the value whatever the hue, and zero value gives black.
  const Case cases[] = {
      {0.0f, 1.0f, 1.0f, {1, 0, 0, 1}},     {1.0f / 3, 1.0f, 1.0f, {0, 1, 0, 1}},
      {2.0f / 3, 1.0f, 1.0f, {0, 0, 1, 1}}, {1.0f / 6, 1.0f, 1.0f, {1, 1, 0, 1}},
      {1.0f, 1.0f, 1.0f, {1, 0, 0, 1}},     {0.5f, 0.0f, 0.25f, {0.25f, 0.25f, 0.25f, 1}},
      {0.75f, 0.5f, 0.0f, {0, 0, 0, 1}},    {5.0f / 6, 1.0f, 0.5f, {0.5f, 0, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    const Rgba rgb = HsvToRgb(c.h, c.s, c.v, 1.0f);
    EXPECT_NEAR(rgb.r, c.expected.r, 1e-5f) << c.h << " " << c.s << " " << c.v;
    EXPECT_NEAR(rgb.g, c.expected.g, 1e-5f) << c.h << " " << c.s << " " << c.v;
    EXPECT_NEAR(rgb.b, c.expected.b, 1e-5f) << c.h << " " << c.s << " " << c.v;
  }
}

TEST(Random, ColorHSVDrawsEachChannelFromItsRange) {
  Random random(9);
  for (int i = 0; i < 200; ++i) {
    // Full saturation and value with hues in the red-to-yellow sector: red is 1, blue is 0.
    const Rgba c = random.ColorHSV(0.0f, 1.0f / 6, 1.0f, 1.0f, 1.0f, 1.0f, 0.2f, 0.4f);
    ASSERT_NEAR(c.r, 1.0f, 1e-5f);
    ASSERT_NEAR(c.b, 0.0f, 1e-5f);
    // Green rises with the hue in this sector as 6 * hue: a hue of 1/12 gives 0.5.
    ASSERT_GE(c.g, 0.0f);
    ASSERT_LE(c.g, 1.0f);
    ASSERT_GE(c.a, 0.2f);
    ASSERT_LE(c.a, 0.4f);
  }
  EXPECT_EQ(random.ColorHSV().a, 1.0f);
}

}  // namespace
}  // namespace tessaro::engine
