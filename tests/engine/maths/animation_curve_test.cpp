/*
 * Checks animation curves: values between, on and beyond the keys, the order of keys, and keys
 * that share a time. A key lists its time, value, incoming slope and outgoing slope, and the
 * slopes are 0 where left out. Most values come from one table of curve, time and expected result,
 * while the tests after it build curves with unsorted, added or doubled keys.
 */
#include "engine/maths/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tessaro::engine {
namespace {

// An infinite outgoing slope makes a step: the curve holds the key's value until the next key's
// time.
constexpr float kStep = std::numeric_limits<float>::infinity();

struct CurveCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits and
  // underscores.
  std::string name;
  AnimationCurve curve;
  float time;
  float expected;
};

// Two segments that hold a straight line when their tangents agree with it, and a segment whose
// steep start overshoots its end value.
const AnimationCurve kPeak({{0.0f, 0.0f, 0.0f, 10.0f},
                            {1.0f, 10.0f, 10.0f, -5.0f},
                            {3.0f, 0.0f, -5.0f, 0.0f}});
// Slopes are per unit of time, so the span of 2 turns the starting slope 2 into 4 for the segment.
// At time 1.5, three quarters through, the start slope gives 4 * 0.046875 = 0.1875 and the end
// value 0.84375, together 1.03125.
const AnimationCurve kOvershoot({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});

class CurveValues : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, Evaluate) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveValues,
    testing::Values(
        CurveCase{"no_keys", AnimationCurve(), 0.7f, 0.0f},
        CurveCase{"one_key_before", AnimationCurve({{1.0f, 4.0f}}), -3.0f, 4.0f},
        CurveCase{"one_key_after", AnimationCurve({{1.0f, 4.0f}}), 9.0f, 4.0f},
        CurveCase{"linear_start", AnimationCurve::Linear(0, 0, 1, 1), 0.0f, 0.0f},
        CurveCase{"linear_quarter", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        CurveCase{"linear_end", AnimationCurve::Linear(0, 0, 1, 1), 1.0f, 1.0f},
        CurveCase{"linear_past_end", AnimationCurve::Linear(0, 0, 1, 1), 1.02f, 1.0f},
        CurveCase{"linear_before_start", AnimationCurve::Linear(0, 0, 1, 1), -0.5f, 0.0f},
        CurveCase{"linear_falling", AnimationCurve::Linear(2, 8, 4, 0), 3.0f, 4.0f},
        CurveCase{"ease_middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        CurveCase{"ease_quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        CurveCase{"ease_long_span", AnimationCurve::EaseInOut(0, 0, 4, 2), 1.0f, 0.3125f},
        CurveCase{"first_segment", kPeak, 0.5f, 5.0f},
        CurveCase{"on_middle_key", kPeak, 1.0f, 10.0f},
        CurveCase{"second_segment", kPeak, 2.0f, 5.0f},
        CurveCase{"tangent_scaled_by_span", kOvershoot, 1.0f, 1.0f},
        CurveCase{"overshoots_end_value", kOvershoot, 1.5f, 1.03125f},
        CurveCase{"step_holds_start",
                  AnimationCurve({{0.0f, 0.0f, 0.0f, kStep}, {1.0f, 1.0f, 0.0f, 0.0f}}), 0.99f,
                  0.0f},
        CurveCase{"step_reaches_key",
                  AnimationCurve({{0.0f, 0.0f, 0.0f, kStep}, {1.0f, 1.0f, 0.0f, 0.0f}}), 1.0f,
                  1.0f}),
    [](const testing::TestParamInfo<CurveCase>& test) { return test.param.name; });

TEST(AnimationCurve, KeysGivenOutOfOrderAreSorted) {
  const AnimationCurve curve({{1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}});
  EXPECT_EQ(curve.keys().front().time, 0.0f);
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurve, AddKeyJoinsTheRightSegment) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 0);
  curve.AddKey({1.0f, 3.0f, 0.0f, 0.0f});
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_EQ(curve.keys()[1].value, 3.0f);
  EXPECT_NEAR(curve.Evaluate(1.0f), 3.0f, 1e-6f);
  // The line was flat at 0 before, so a value above 0 here shows that the second half now starts
  // from the new key.
  EXPECT_GT(curve.Evaluate(1.5f), 0.0f);
}

TEST(AnimationCurve, KeysSharingATimeJumpWithoutDividingByZero) {
  // The two keys at time 1 span no time, so dividing by their distance would give no finite
  // number. They must also keep their given order, as the later one decides the value at exactly
  // 1.
  const AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}});
  EXPECT_NEAR(curve.Evaluate(0.999f), 0.0f, 1e-5f);
  EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
  // Steps of 0.125 are exact in binary, so the loop lands precisely on the shared time 1 and on
  // the end.
  for (float t = 0.0f; t <= 2.0f; t += 0.125f) EXPECT_TRUE(std::isfinite(curve.Evaluate(t)));
}

}  // namespace
}  // namespace tessaro::engine
