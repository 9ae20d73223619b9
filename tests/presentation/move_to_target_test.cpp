/*
 * Exercises MoveToTarget, which carries its object along a curve from where it stood to wherever
 * its target is now, and reports the end through moveDone. The fixture's mover has 10 units to go
 * in one second, so with quarter-second frames the tests can state positions exactly. A movement
 * starts through MoveToObject, StartMove, or a `move` flag set before the scene begins. `ended`
 * collects the reports, so tests can count endings as well as check places.
 */
#include "presentation/move_to_target.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/maths/animation_curve.h"
#include "engine/platform/application.h"
#include "tests/game_support/board_parts.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using engine::AnimationCurve;
using testing::AddMover;
using testing::SceneRunner;

// Quarter-second frames keep the normalised times exact.
constexpr float kStep = 0.25f;

// A mover at the origin with a one-second straight movement towards a target at x = 10.
class MoveToTargetTest : public ::testing::Test {
 protected:
  MoveToTargetTest()
      : mover(AddMover(runner.Create("Mover"), 1.0f)), target(runner.Create("Target")) {
    target.transform().SetPosition({10.0f, 0.0f, 0.0f});
    mover.moveDone.AddListener([this](engine::GameObject* object) { ended.push_back(object); });
    runner.Begin();
  }

  float X() const { return mover.transform().position().x; }
  void Frame() { runner.Frame(kStep); }

  SceneRunner runner;
  MoveToTarget& mover;
  engine::GameObject& target;
  std::vector<engine::GameObject*> ended;
};

TEST_F(MoveToTargetTest, GlidesAlongTheCurveAndReportsItsOwnObjectOnceAtTheEnd) {
  mover.MoveToObject(&target);
  for (const float expected : {2.5f, 5.0f, 7.5f}) {
    Frame();
    EXPECT_FLOAT_EQ(X(), expected);
    EXPECT_TRUE(mover.move);
  }
  Frame();
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_FALSE(mover.move);
  EXPECT_EQ(mover.currTime, 0.0f);
  // One frame beyond the end, so that a second report would show in the list.
  Frame();
  EXPECT_EQ(ended, std::vector<engine::GameObject*>{&mover.gameObject()});
}

TEST_F(MoveToTargetTest, KeepsFramesSmoothWhileItMovesAndNotAfter) {
  engine::Application& application = engine::Application::Shared();
  // The request is kept in the shared Application; this drops one left over from earlier activity
  // before the standing mover is checked.
  application.TakeSmoothFramesRequest();
  Frame();
  EXPECT_FALSE(application.TakeSmoothFramesRequest()) << "standing still";
  mover.MoveToObject(&target);
  for (int frame = 0; frame < 4; ++frame) {
    Frame();
    EXPECT_TRUE(application.TakeSmoothFramesRequest()) << "frame " << frame;
  }
  ASSERT_FALSE(mover.move);
  Frame();
  EXPECT_FALSE(application.TakeSmoothFramesRequest()) << "arrived";
}

TEST_F(MoveToTargetTest, TargetAtTheObjectsOwnPlaceEndsInTheFirstFrame) {
  target.transform().SetPosition({0.0f, 0.0f, 0.0f});
  mover.MoveToObject(&target);
  Frame();
  // The second frame would reveal a repeated report.
  Frame();
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(MoveToTargetTest, EndsWhenTimeIsUpWithoutSnappingOntoTheTarget) {
  // The curve stops at 0.5, so when the second is up the object is at x = 5, half way, and has to
  // stay there.
  mover.smooth = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
  mover.MoveToObject(&target);
  runner.Frames(3, kStep);
  EXPECT_TRUE(ended.empty());
  Frame();
  EXPECT_EQ(ended.size(), 1u);
  EXPECT_FLOAT_EQ(X(), 5.0f);
  Frame();
  EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(MoveToTargetTest, CurveValuesAboveOneCarryTheObjectPastTheTarget) {
  mover.smooth = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.2f);
  mover.MoveToObject(&target);
  Frame();
  // At a quarter of the time the curve gives 0.25 * 1.2 = 0.3, hence x = 3 instead of the 2.5 of
  // the plain line.
  EXPECT_FLOAT_EQ(X(), 3.0f);
}

// Within 0.01 of the target the movement ends before its time is up.
TEST_F(MoveToTargetTest, EndsEarlyOnlyWithinArrivalDistance) {
  struct Case {
    float blend;
    bool ends;
  };
  // A flat curve puts the object at its final blend in the first frame: 0.9991 gives x = 9.991,
  // 0.009 short, and ends; 0.998 gives 9.98, 0.02 short, and goes on.
  for (const Case& c : {Case{0.9991f, true}, Case{0.998f, false}}) {
    ended.clear();
    mover.transform().SetPosition({0.0f, 0.0f, 0.0f});
    mover.smooth = AnimationCurve::Linear(0.0f, c.blend, 1.0f, c.blend);
    mover.MoveToObject(&target);
    Frame();
    EXPECT_EQ(ended.size(), c.ends ? 1u : 0u) << "blend " << c.blend;
  }
}

TEST_F(MoveToTargetTest, FollowsATargetThatMoves) {
  mover.MoveToObject(&target);
  Frame();
  target.transform().SetPosition({20.0f, 0.0f, 0.0f});
  Frame();
  EXPECT_FLOAT_EQ(X(), 10.0f) << "half way between the start and the target's new place";
}

TEST_F(MoveToTargetTest, StartMoveDuringAMovementRestartsFromWhereTheObjectIs) {
  mover.MoveToObject(&target);
  runner.Frames(2, kStep);
  mover.StartMove();
  Frame();
  // The restart takes x = 5 as its new start and the full second again: 5 + 0.25 * (10 - 5) =
  // 6.25.
  EXPECT_FLOAT_EQ(X(), 6.25f);
  // Three of these frames finish the restarted movement; the fourth shows that no further report
  // follows.
  runner.Frames(4, kStep);
  EXPECT_EQ(ended.size(), 1u) << "the interrupted movement never reports its end";
}

TEST_F(MoveToTargetTest, ListenerMayStartTheNextMovementFromInsideMoveDone) {
  engine::GameObject& next = runner.Create("Next");
  next.transform().SetPosition({10.0f, 0.0f, 10.0f});
  bool sentOn = false;
  mover.moveDone.AddListener([&](engine::GameObject*) {
    // std::exchange returns the old value, so only the first ending sends the mover on. Without it
    // the arrival at `next` would start yet another movement.
    if (!std::exchange(sentOn, true)) mover.MoveToObject(&next);
  });
  mover.MoveToObject(&target);
  runner.Frames(4, kStep);
  // The first movement has just ended, yet `move` is true: the mover's own ending must not undo a
  // start made by a listener.
  EXPECT_TRUE(mover.move);
  Frame();
  EXPECT_FLOAT_EQ(mover.transform().position().z, 2.5f);
  runner.Frames(3, kStep);
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_FLOAT_EQ(mover.transform().position().z, 10.0f);
}

TEST_F(MoveToTargetTest, MoveSetInTheSceneStartsAtSceneStart) {
  SceneRunner other;
  MoveToTarget& preset = AddMover(other.Create("Preset"), 1.0f);
  engine::GameObject& goal = other.Create("Goal");
  goal.transform().SetPosition({4.0f, 0.0f, 0.0f});
  preset.target = &goal;
  // Only the fields are set, with no call to MoveToObject, so the start of the scene has to begin
  // the movement. One frame then covers a quarter of 4.
  preset.move = true;
  other.Begin();
  other.Frame(kStep);
  EXPECT_FLOAT_EQ(preset.transform().position().x, 1.0f);
}

// Sound handling of odd data: nothing is left moving for ever and no position becomes NaN.
TEST_F(MoveToTargetTest, ZeroDurationOrAVanishedTargetEndsTheMovementAtOnce) {
  // With no duration there is no fraction of time to compute, so the mover has to arrive and
  // report within a single frame.
  mover.time = 0.0f;
  mover.MoveToObject(&target);
  Frame();
  EXPECT_FLOAT_EQ(X(), 10.0f);
  EXPECT_EQ(ended.size(), 1u);

  // A normal duration again, so that the second half depends on the missing target alone.
  mover.time = 1.0f;
  engine::GameObject& doomed = runner.Create("Doomed");
  mover.MoveToObject(&doomed);
  // The target goes after the movement has started but before its first frame. The end is still
  // reported, so a listener waiting for moveDone is not left hanging.
  runner.scene().DestroyImmediate(doomed);
  Frame();
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_FLOAT_EQ(X(), 10.0f) << "the object stays where it stood";
}

}  // namespace
}  // namespace tessaro
