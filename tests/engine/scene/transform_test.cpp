/*
 * Checks how an object's world placement is composed from its own local values and its parent's,
 * and how setting a world value is solved back into local ones. The fixture's parent sits at x 10,
 * turned 90 degrees about y and doubled in size, so applying scale, rotation and translation in
 * the wrong order changes the expected numbers. Further tests cover reparenting, LookAt and the
 * conversion between Euler angles and quaternions.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/maths/rotation.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {
namespace {

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
  // Each component may differ by less than 1e-4, which absorbs the float rounding of the
  // rotations.
  if (glm::all(glm::epsilonEqual(actual, expected, 1e-4f))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

class TransformTest : public ::testing::Test {
 protected:
  TransformTest() {
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({0, 0, 1});
  }
  Scene scene{"Test"};
  // Members are built in declaration order, so the scene must stay above the objects it creates,
  // and the parent above the child that names it.
  GameObject& parent = scene.CreateObject("Parent");
  GameObject& child = scene.CreateObject("Child", &parent);
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParent) {
  // The parent turns +Z to +X and doubles: the child's local (0, 0, 1) lands 2 along +X.
  EXPECT_TRUE(Near(child.transform().position(), {12, 0, 0}));
  EXPECT_TRUE(Near(child.transform().forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(child.transform().right(), {0, 0, -1}));
  EXPECT_TRUE(Near(child.transform().up(), {0, 1, 0}));
  EXPECT_TRUE(Near(child.transform().lossyScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(child.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 0}));
}

TEST_F(TransformTest, SettingWorldValuesSolvesForLocalOnes) {
  // Seen from the parent at x 10, the target lies 4 along world +Z, which is the parent's -X;
  // divided by its scale of 2, that is local x -2.
  child.transform().SetPosition({10, 0, 4});
  EXPECT_TRUE(Near(child.transform().localPosition(), {-2, 0, 0}));
  // This equals the parent's own rotation, so no local turn is left over.
  child.transform().SetRotation(Euler(0, 90, 0));
  EXPECT_TRUE(Near(child.transform().localEulerAngles(), {0, 0, 0}));
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementUnlessAskedNotTo) {
  GameObject& other = scene.CreateObject("Other");
  other.transform().SetLocalPosition({0, 5, 0});
  other.transform().SetLocalEulerAngles({0, 0, 90});
  const glm::vec3 before = child.transform().position();
  const glm::vec3 forwardBefore = child.transform().forward();
  child.SetParent(&other);
  EXPECT_TRUE(Near(child.transform().position(), before));
  EXPECT_TRUE(Near(child.transform().forward(), forwardBefore));
  EXPECT_TRUE(Near(child.transform().lossyScale(), {2, 2, 2}));

  // A root has no parent to compose with, so its world and local positions must agree.
  child.SetParent(nullptr, false);
  EXPECT_EQ(scene.roots().back(), &child);
  EXPECT_TRUE(Near(child.transform().position(), child.transform().localPosition()));
}

TEST_F(TransformTest, AParentCannotMoveBelowItsOwnDescendant) {
  // The move would close a loop in the hierarchy, so it must leave both links as they were.
  parent.SetParent(&child);
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTargetWithUpTowardsWorldUp) {
  GameObject& eye = scene.CreateObject("Eye");
  eye.transform().SetPosition({0, 0, -5});
  eye.transform().LookAt({5, 0, -5});
  EXPECT_TRUE(Near(eye.transform().forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(eye.transform().up(), {0, 1, 0}));
  eye.transform().LookAt({0, 10, -5});  // straight up: still a valid rotation
  EXPECT_TRUE(Near(eye.transform().forward(), {0, 1, 0}));
  eye.transform().LookAt(eye.transform().position());  // no direction: unchanged
  EXPECT_TRUE(Near(eye.transform().forward(), {0, 1, 0}));
}

TEST(EulerAngles, ReadBackAsTheyWereSet) {
  const glm::vec3 cases[] = {{0, 0, 0},    {30, 0, 0},    {0, 45, 0},  {0, 0, 60},
                             {10, 20, 30}, {350, 200, 5}, {89, 10, 0}, {180, -90, -90}};
  for (const glm::vec3& degrees : cases) {
    const glm::quat rotation = Euler(degrees);
    const glm::quat back = Euler(RotationToEuler(rotation));
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(rotation, back)), 1.0f, 1e-5f)
        << degrees.x << ", " << degrees.y << ", " << degrees.z;
  }
  EXPECT_TRUE(Near(RotationToEuler(Euler(10, 20, 30)), {10, 20, 30}));
  // Angles are read back as positive degrees: -10 returns as 350.
  EXPECT_TRUE(Near(RotationToEuler(Euler(-10, 0, 0)), {350, 0, 0}));
}

}  // namespace
}  // namespace tessaro::engine
