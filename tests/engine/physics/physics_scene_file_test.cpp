/*
 * Checks that physics components read from scene JSON get the values written there, and that a
 * value out of range is refused with an error naming the problem and its place. Parse wraps the
 * component text in a scene with one object and hands it to ParseSceneText together with a
 * registry that knows the physics components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/rigid_body.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"

namespace tessaro::engine {
namespace {

// One object carrying `component` (the JSON of one component).
std::string SceneWith(const std::string& component) {
  // The text goes into the array unchanged, so several components can be passed at once, separated
  // by commas, as the first test does.
  return R"({ "objects": [ { "name": "Thing", "components": [ )" + component + " ] } ] }";
}

class PhysicsSceneFileTest : public ::testing::Test {
 protected:
  // Must happen before Parse, which looks up component types such as "RigidBody" in this registry.
  PhysicsSceneFileTest() { RegisterPhysicsComponents(registry); }
  std::unique_ptr<Scene> Parse(const std::string& component) {
    return ParseSceneText(SceneWith(component), "Test.json", ".", registry, Time::Shared());
  }
  ComponentRegistry registry;
};

TEST_F(PhysicsSceneFileTest, ReadsBodiesAndColliders) {
  auto scene = Parse(R"({ "type": "RigidBody", "mass": 3, "isKinematic": true },
                        { "type": "CapsuleCollider", "radius": 0.25, "height": 1.5,
                          "direction": "z", "isTrigger": true, "center": [0, 1, 0] })");
  GameObject& thing = *scene->Find("Thing");
  EXPECT_EQ(thing.GetComponent<RigidBody>()->mass, 3.0f);
  EXPECT_TRUE(thing.GetComponent<RigidBody>()->isKinematic);
  // Read through shape() rather than the fields, so the test also covers the step from settings to
  // the shape, with the text "z" turned into Axis::z.
  const ColliderShape shape = thing.GetComponent<CapsuleCollider>()->shape();
  EXPECT_EQ(shape.direction, Axis::z);
  EXPECT_EQ(shape.height, 1.5f);
  EXPECT_EQ(shape.center, glm::vec3(0, 1, 0));
}

TEST_F(PhysicsSceneFileTest, RefusesValuesOutsideTheirRanges) {
  struct Case {
    // The JSON of one component, and a part of the message its refusal must contain.
    std::string component;
    std::string problem;
  };
  for (const Case& c : {
           Case{R"({ "type": "RigidBody", "mass": 0 })", "mass must be positive"},
           Case{R"({ "type": "RigidBody", "drag": 2 })", "drag must be from 0 to 1"},
           Case{R"({ "type": "SphereCollider", "radius": -1 })", "radius must not be negative"},
           Case{R"({ "type": "BoxCollider", "size": [1, -1, 1] })", "size must not be negative"},
           Case{R"({ "type": "CapsuleCollider", "height": -2 })", "height must not be negative"},
           Case{R"({ "type": "BoxCollider", "bounciness": 1.5 })",
                "bounciness must be from 0 to 1"},
           Case{R"({ "type": "CapsuleCollider", "direction": "w" })", "direction"},
       }) {
    // Parse has to throw. If it returns, the failure is recorded and the loop goes on, so one
    // accepted value does not hide the others.
    try {
      Parse(c.component);
      ADD_FAILURE() << c.component << " was accepted";
    } catch (const SceneFileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
      // The error must also say where the value stands: both indexes are 0 because the scene holds
      // one object with one component.
      EXPECT_NE(std::string(error.what()).find("/objects/0/components/0"), std::string::npos)
          << error.what();
    }
  }
}

}  // namespace
}  // namespace tessaro::engine
