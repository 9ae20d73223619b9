/*
 * Checks which collider a ray reports, and at what distance, as layers, length limits, enabled
 * states and shapes change. Two boxes stand in line along +z, and most tests cast from the origin
 * through both with CastAlongZ. No test here steps the physics, so a change made to a transform or
 * collider must be seen by the very next cast.
 */
#include <gtest/gtest.h>

#include <limits>

#include "physics_fixture.h"

namespace tessaro::engine {
namespace {

// Infinity as the maximum distance leaves the ray without a limit.
constexpr float kFar = std::numeric_limits<float>::infinity();

class RaycastTest : public PhysicsTest {
 protected:
  // The boxes are made by their member initializers, which run after the base class has begun the
  // scene and before this body, so the layers can be set here.
  RaycastTest() {
    scene.SetLayerName(8, "InteractRaycast");
    near.gameObject().layer = 0;
    far.gameObject().layer = 8;
  }
  std::optional<RaycastHit> CastAlongZ(float maxDistance, std::uint32_t mask) {
    return world().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, maxDistance, mask);
  }

  // Two unit boxes straight ahead along +z: the near one (faces at 2.5, 3.5) on the default
  // layer, the far one (faces at 5.5, 6.5) on layer 8.
  BoxCollider& near = Box("Near", {0, 0, 3}, {1, 1, 1});
  BoxCollider& far = Box("Far", {0, 0, 6}, {1, 1, 1});
};

TEST_F(RaycastTest, ReturnsTheNearestHitWithPointNormalAndDistance) {
  const auto hit = CastAlongZ(kFar, ~0u);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, &near);
  // The box centre is at 3 and half its depth is 0.5, so the ray meets it at 2.5. The normal
  // points back towards the ray's origin, hence -1.
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->point.z, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
}

TEST_F(RaycastTest, MaskSelectsTheLayers) {
  struct Case {
    std::uint32_t mask;
    const Collider* expected;
  };
  // Bit n of the mask stands for layer n. With only bit 8 set the nearer box is passed over
  // instead of blocking the ray; no box is on layer 3, and an empty mask hits nothing.
  for (const Case& c :
       {Case{1u << 8, &far}, Case{1u << 0, &near}, Case{1u << 3, nullptr}, Case{0u, nullptr}}) {
    const auto hit = CastAlongZ(kFar, c.mask);
    EXPECT_EQ(hit ? hit->collider : nullptr, c.expected) << "mask " << c.mask;
  }
  const auto hit = CastAlongZ(kFar, 1u << 8);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);
}

TEST_F(RaycastTest, StopsAtTheMaximumDistance) {
  // The limits 2.4 and 2.6 lie on either side of the near face at 2.5. A ray with no length or no
  // direction gives no hit.
  EXPECT_FALSE(CastAlongZ(2.4f, ~0u).has_value());
  EXPECT_TRUE(CastAlongZ(2.6f, ~0u).has_value());
  EXPECT_FALSE(CastAlongZ(0.0f, ~0u).has_value());
  EXPECT_FALSE(world().Raycast(Ray{{0, 0, 0}, {0, 0, 0}}, kFar, ~0u).has_value());
}

TEST_F(RaycastTest, DisabledColliderOrInactiveObjectIsNotHitAtOnce) {
  near.SetEnabled(false);
  EXPECT_EQ(CastAlongZ(kFar, ~0u)->collider, &far);
  near.SetEnabled(true);
  EXPECT_EQ(CastAlongZ(kFar, ~0u)->collider, &near);
  near.gameObject().SetActive(false);
  EXPECT_EQ(CastAlongZ(kFar, ~0u)->collider, &far);
  // The box is gone at once, not at the end of a frame, and the `far` reference must not be used
  // after this.
  scene.DestroyImmediate(far.gameObject());
  EXPECT_FALSE(CastAlongZ(kFar, ~0u).has_value());
}

TEST_F(RaycastTest, SeesTransformsAndSettingsChangedSinceTheLastStep) {
  near.transform().SetPosition({0, 5, 3});  // out of the way
  EXPECT_EQ(CastAlongZ(kFar, ~0u)->collider, &far);
  // The centre stays at 6 and half the new depth is 1.5, so 6 - 1.5 = 4.5.
  far.size = {1, 1, 3};  // the near face comes to 4.5
  EXPECT_NEAR(CastAlongZ(kFar, ~0u)->distance, 4.5f, 1e-4f);
  far.gameObject().layer = 0;
  EXPECT_FALSE(CastAlongZ(kFar, 1u << 8).has_value());
  // Scale multiplies the size: 3 * 2 = 6 long, half of it is 3, and 6 - 3 = 3.
  far.transform().SetLocalScale({1, 1, 2});  // 6 long now: near face at 3
  EXPECT_NEAR(CastAlongZ(kFar, ~0u)->distance, 3.0f, 1e-4f);
}

TEST_F(RaycastTest, TellsWhichColliderOfABodyWasHit) {
  GameObject& pair = Place("Pair", {0, 0, -10});
  auto* front = pair.AddComponent<SphereCollider>();
  auto* back = pair.AddComponent<BoxCollider>();
  // The box sits above the sphere on the same object, so a ray from above meets the box first
  // while one along z at y = 0 reaches the sphere.
  back->center = {0, 3, 0};
  pair.AddComponent<RigidBody>()->isKinematic = true;
  EXPECT_EQ(world().Raycast(Ray{{0, 10, -10}, {0, -1, 0}}, kFar, ~0u)->collider, back);
  EXPECT_EQ(world().Raycast(Ray{{0, 0, -20}, {0, 0, 1}}, kFar, ~0u)->collider, front);
  // The box is now at z = -5 in the world, and the downward ray at z = -10 goes past it to the
  // sphere.
  back->center = {0, 3, 5};  // the body's second part moves out of the downward ray
  EXPECT_EQ(world().Raycast(Ray{{0, 10, -10}, {0, -1, 0}}, kFar, ~0u)->collider, front);
}

TEST_F(RaycastTest, RayFromInsideAColliderPassesOutOfIt) {
  // Starts at the centre of the near box, which is therefore not reported.
  const auto hit = world().Raycast(Ray{{0, 0, 3}, {0, 0, 1}}, kFar, ~0u);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, &far);
}

TEST_F(RaycastTest, TriggersAreHitToo) {
  near.isTrigger = true;
  EXPECT_EQ(CastAlongZ(kFar, ~0u)->collider, &near);
}

}  // namespace
}  // namespace tessaro::engine
