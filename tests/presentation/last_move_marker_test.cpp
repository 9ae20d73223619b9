/*
 * Checks a LastMoveMarker, which shows a ring at a fixed offset from the marked coin and hides it
 * while nothing is marked. The tests mark or clear, move the coins directly through their
 * transforms, and step frames by hand. Mark places the ring at once, and later frames keep it with
 * the coin.
 */
#include "presentation/last_move_marker.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using testing::SceneRunner;

// A marker with its ring, and two coins standing apart.
class LastMoveMarkerTest : public ::testing::Test {
 protected:
  LastMoveMarkerTest()
      : holder(runner.Create("LastMove")),
        ring(runner.Create("Ring", &holder)),
        marker(*holder.AddComponent<LastMoveMarker>()),
        first(runner.Create("First")),
        second(runner.Create("Second")) {
    // Set before the scene begins, so that the marker can hide its ring without a Mark, as the
    // first test expects.
    marker.ring = ring;
    marker.offset = {0.0f, -0.1f, 0.0f};
    first.transform().SetPosition({1.0f, 0.5f, 2.0f});
    second.transform().SetPosition({-3.0f, 0.5f, 0.0f});
    runner.Begin();
    runner.Frame();
  }

  glm::vec3 RingAt() const { return ring.transform().position(); }

  // Order matters in these members: the runner creates all the objects, and the ring is created as
  // a child of `holder`.
  SceneRunner runner;
  engine::GameObject& holder;
  engine::GameObject& ring;
  LastMoveMarker& marker;
  engine::GameObject& first;
  engine::GameObject& second;
};

TEST_F(LastMoveMarkerTest, HidesItsRingUntilACoinIsMarked) {
  EXPECT_FALSE(ring.activeSelf());
  marker.Mark(&first);
  EXPECT_TRUE(ring.activeSelf());
  // The coin's height 0.5 less the offset 0.1 gives 0.4, with no frame run since Mark.
  EXPECT_EQ(RingAt(), glm::vec3(1.0f, 0.4f, 2.0f));
}

TEST_F(LastMoveMarkerTest, FollowsTheMarkedCoinWhileItGlidesAndMovesOnToTheNext) {
  marker.Mark(&first);
  first.transform().SetPosition({2.0f, 1.5f, 2.0f});
  runner.Frame();
  EXPECT_EQ(RingAt(), glm::vec3(2.0f, 1.4f, 2.0f));
  marker.Mark(&second);
  // A ring still tied to the first coin would turn up at (5, 0.4, 5) after the next frame.
  first.transform().SetPosition({5.0f, 0.5f, 5.0f});
  runner.Frame();
  EXPECT_EQ(RingAt(), glm::vec3(-3.0f, 0.4f, 0.0f));
  EXPECT_EQ(marker.marked(), &second);
}

TEST_F(LastMoveMarkerTest, ClearingOrMarkingNothingHidesTheRingAndItStaysPut) {
  for (const bool byClear : {true, false}) {
    marker.Mark(&first);
    if (byClear) {
      marker.Clear();
    } else {
      marker.Mark(nullptr);
    }
    EXPECT_FALSE(ring.activeSelf()) << byClear;
    EXPECT_EQ(marker.marked(), nullptr);
    first.transform().SetPosition({7.0f, 0.5f, 7.0f});
    runner.Frame();
    EXPECT_EQ(RingAt(), glm::vec3(1.0f, 0.4f, 2.0f)) << byClear;
    // Puts the coin back so that the second pass marks it at the same place and expects the same
    // ring position.
    first.transform().SetPosition({1.0f, 0.5f, 2.0f});
  }
}

}  // namespace
}  // namespace tessaro
