#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "engine/nav/nav_mesh_settings.h"
#include "nav_fixture.h"

namespace tessaro::engine {
namespace {

constexpr float kAgentRadius = 0.5f;  // the radius the mesh is built for

// A wall across the straight line from (-4, 0, 0) to (4, 0, 0): half a unit thick, from z = -5
// to z = 5, two units high.
class WalkAroundTest : public NavTest {
 protected:
  WalkAroundTest() { Source("Wall", NavMeshArea::obstacle, {0, 1, 0}, {0.5f, 2, 10}); }

  static bool InsideWall(const glm::vec3& point) {
    return std::abs(point.x) < 0.25f + kAgentRadius && std::abs(point.z) < 5.0f;
  }
  // Walks for `frames` frames, failing when the agent's object passes through the wall.
  void WalkClearOfTheWall(NavMeshAgent& agent, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      ASSERT_FALSE(InsideWall(agent.transform().position()))
          << "frame " << frame << " at x " << agent.transform().position().x << " z "
          << agent.transform().position().z;
    }
  }

  const glm::vec3 goal{4, 0, 0};
};

TEST_F(WalkAroundTest, AgentWalksAroundTheWallAndStopsAtItsDestination) {
  NavMeshAgent& agent = Agent("Walker", {-4, 0, 0});
  ASSERT_TRUE(agent.SetDestination(goal));
  // Around either end of the wall: at least from (-4, 0) to (0, 5.5) and on to (4, 0).
  EXPECT_GT(agent.remainingDistance(), 2.0f * std::hypot(4.0f, 5.5f) - 0.1f);

  WalkClearOfTheWall(agent, 300);  // 6 seconds at 3.5 units per second: 21 units
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  const glm::vec3 reached = agent.transform().position();
  EXPECT_LT(glm::distance(glm::vec2(reached.x, reached.z), glm::vec2(goal.x, goal.z)),
            kAgentRadius);
  EXPECT_NEAR(reached.y, 0.0f, 0.2f);  // on the ground
  Frames(10);
  EXPECT_EQ(agent.transform().position(), reached);
}

TEST_F(NavTest, TurnedObstacleBlocksAlongItsTurnedOutline) {
  // Ten units long along its own x axis, turned a quarter round: it runs along z.
  NavMeshSource& wall = Source("Wall", NavMeshArea::obstacle, {0, 1, 0}, {10, 2, 0.5f});
  wall.transform().SetEulerAngles({0, 90, 0});
  NavMeshAgent& agent = Agent("Walker", {-4, 0, 0});
  agent.SetDestination({4, 0, 0});
  EXPECT_GT(agent.remainingDistance(), 2.0f * std::hypot(4.0f, 5.5f) - 0.1f);
}

TEST_F(WalkAroundTest, AgentFacesTheWayItWalks) {
  NavMeshAgent& agent = Agent("Walker", {-4, 0, 0});
  agent.angularSpeed = 10000.0f;
  agent.SetDestination({-4, 0, -3});  // straight along -z
  Frames(5);
  const glm::vec3 forward = agent.transform().forward();
  EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
}

TEST_F(WalkAroundTest, SpeedZeroHoldsTheAgentAndKeepsItsWay) {
  NavMeshAgent& agent = Agent("Walker", {-4, 0, 0});
  agent.SetDestination(goal);
  Frames(20);
  const glm::vec3 held = agent.transform().position();
  const float remaining = agent.remainingDistance();
  agent.speed = 0.0f;
  Frames(50);
  EXPECT_EQ(agent.transform().position(), held);
  EXPECT_EQ(agent.remainingDistance(), remaining);
  agent.speed = 3.5f;
  WalkClearOfTheWall(agent, 300);
  EXPECT_FALSE(agent.hasPath());
}

TEST_F(WalkAroundTest, RemovingAndAddingAnAgentMidWalk) {
  NavMeshAgent& first = Agent("Walker", {-4, 0, 0});
  GameObject& walker = first.gameObject();
  first.SetDestination(goal);
  Frames(40);
  const glm::vec3 left = walker.transform().position();
  EXPECT_GT(glm::distance(left, glm::vec3(-4, 0, 0)), 1.0f);

  scene.DestroyImmediate(first);
  Frames(30);
  EXPECT_EQ(walker.transform().position(), left);  // left where it stood
  EXPECT_EQ(walker.GetComponent<NavMeshAgent>(), nullptr);

  auto* second = walker.AddComponent<NavMeshAgent>();
  EXPECT_TRUE(second->SetDestination(goal));
  EXPECT_LT(glm::distance(second->transform().position(), left), 0.2f);  // steps on where it is
  WalkClearOfTheWall(*second, 300);
  EXPECT_LT(glm::distance(walker.transform().position(), goal), kAgentRadius);
}

// A character that sits down takes its agent away and is put on a seat above the mesh in the
// same frame: the navigation pass of that frame must leave it there.
TEST_F(WalkAroundTest, AgentDestroyedAtTheEndOfTheFrameNoLongerMovesItsObject) {
  NavMeshAgent& agent = Agent("Walker", {-4, 0, 0});
  GameObject& walker = agent.gameObject();
  agent.SetDestination(goal);
  Frames(10);
  scene.Destroy(agent);
  const glm::vec3 seat{-2, 0.4f, 3};
  walker.transform().SetPosition(seat);
  Frames(5);
  EXPECT_EQ(walker.transform().position(), seat);
  EXPECT_EQ(walker.GetComponent<NavMeshAgent>(), &agent) << "still there until the frame ends";
  scene.FlushDestroys();
  EXPECT_EQ(walker.GetComponent<NavMeshAgent>(), nullptr);
}

TEST_F(NavTest, AgentMovedByHandWalksOnFromItsNewPlace) {
  NavMeshAgent& agent = Agent("Walker", {-4, 0, 0});
  agent.SetDestination({4, 0, 0});
  Frames(10);
  agent.transform().SetPosition({0, 0, 6});
  Frames(1);
  // From (0, 6) the rest of the way is about hypot(4, 6) long, less one frame of walking.
  EXPECT_NEAR(agent.remainingDistance(), std::hypot(4.0f, 6.0f) - 3.5f * kFrame, 0.2f);
}

TEST_F(NavTest, StoppingDistanceEndsTheWalkShortOfTheDestination) {
  NavMeshAgent& agent = Agent("Walker", {-4, 0, 0});
  agent.stoppingDistance = 2.0f;
  agent.SetDestination({4, 0, 0});
  Frames(200);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_NEAR(agent.transform().position().x, 2.0f, 3.5f * kFrame + 1e-3f);
}

TEST_F(NavTest, UnreachableDestinationLeadsToTheNearestReachablePoint) {
  // An island the agent cannot reach: the walk ends at the ground's edge facing it.
  Source("Island", NavMeshArea::walkable, {13, -0.5f, 0}, {4, 1, 4});
  NavMeshAgent& agent = Agent("Walker", {0, 0, 0});
  ASSERT_TRUE(agent.SetDestination({13, 0, 0}));
  Frames(300);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_NEAR(agent.transform().position().x, 10.0f - kAgentRadius, 0.3f);
}

TEST_F(NavTest, AgentOffTheMeshStandsStillUntilItIsPutOnIt) {
  NavMeshAgent& agent = Agent("Walker", {50, 0, 50});
  EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
  Frames(10);
  EXPECT_EQ(agent.transform().position(), glm::vec3(50, 0, 50));
  EXPECT_FALSE(agent.isOnNavMesh());

  agent.transform().SetPosition({3, 0.5f, 0});
  Frames(100);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(0, 0, 0)), 0.2f);
}

TEST_F(NavTest, ObstacleSwitchedOnLaterIsBakedIn) {
  NavMeshSource& wall = Source("Wall", NavMeshArea::obstacle, {0, 1, 0}, {0.5f, 2, 10});
  wall.SetEnabled(false);
  NavMeshAgent& agent = Agent("Walker", {-4, 0, 0});
  agent.SetDestination({4, 0, 0});
  EXPECT_NEAR(agent.remainingDistance(), 8.0f, 0.1f);
  wall.SetEnabled(true);
  Frames(1);
  EXPECT_GT(agent.remainingDistance(), 12.0f);
}

struct RadiusCase {
  std::optional<float> agentRadius;  // none: the engine's settings
  float closestToTheWall;            // where the walk ends
};

class BakeSettingsTest : public WalkAroundTest, public ::testing::WithParamInterface<RadiusCase> {};

// A point 0.3 in front of the wall's face: a thin agent gets there, one of the engine's width
// stops half a unit in front of the face.
TEST_P(BakeSettingsTest, SceneSettingsSetHowCloseAgentsComeToObstacles) {
  if (const std::optional<float> radius = GetParam().agentRadius) {
    GameObject& holder = scene.CreateObject("Navigation");
    holder.SetActive(false);
    holder.AddComponent<NavMeshSettings>()->settings.agentRadius = *radius;
    holder.SetActive(true);
  }
  NavMeshAgent& agent = Agent("Walker", {-4, 0, 0});
  agent.SetDestination({-0.25f - 0.3f, 0, 0});
  Frames(200);
  // The mesh is built on a grid of a third of the radius, so its edge may fall a cell short.
  const float radius = GetParam().agentRadius.value_or(kAgentRadius);
  const float gap = -0.25f - agent.transform().position().x;
  EXPECT_GE(gap, GetParam().closestToTheWall - 0.01f);
  EXPECT_LE(gap, GetParam().closestToTheWall + radius / 3.0f + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Radii, BakeSettingsTest,
                         ::testing::Values(RadiusCase{std::nullopt, kAgentRadius},
                                           RadiusCase{0.5f, 0.5f}, RadiusCase{0.25f, 0.3f}));

TEST_F(NavTest, SceneWithoutWalkableSourcesHasAnEmptyMesh) {
  Scene bare{"Bare"};
  bare.Begin();
  auto* agent = bare.CreateObject("Walker").AddComponent<NavMeshAgent>();
  EXPECT_TRUE(NavMeshWorld::Of(bare).mesh().empty());
  EXPECT_FALSE(agent->SetDestination({1, 0, 0}));
}

}  // namespace
}  // namespace tessaro::engine
