// The openable object through the engine's physics, input, animator and GUI: a chest whose reach
// a camera carrying the player walks into, looking at the chest's parts.
#include "scenery/move_object_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/input/input_event.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/log.h"
#include "engine/runtime/log_recorder.h"
#include "engine/scene/transform.h"
#include "played_scene.h"
#include "scenery/moveable_object.h"

namespace tessaro {
namespace {

using engine::DrawnItem;
using engine::KeyCode;
using engine::KeyPressed;
using engine::KeyReleased;

constexpr int kRayLayer = 8;
const std::string kOpenHint = "Press E/Fire1 to Open";
const std::string kCloseHint = "Press E/Fire1 to Close";

// A chest at the origin that reaches 2 units round it, with a lid (part 1) on top and a drawer
// (part 2) in front, facing a camera on the -z axis that carries the player. Looking straight
// ahead, the camera's ray meets the drawer's front at z = -1.3.
class MoveObjectControllerTest : public ::testing::Test {
 protected:
  MoveObjectControllerTest() {
    scene.scene().SetLayerName(kRayLayer, "InteractRaycast");
    eye.tag = "MainCamera";
    eye.AddComponent<engine::Camera>();
    player.tag = "Player";
    player.AddComponent<engine::SphereCollider>()->radius = 0.1f;
    Away();

    auto* reach = chest.AddComponent<engine::SphereCollider>();
    reach->isTrigger = true;
    reach->radius = 2.0f;
    animator = chest.AddComponent<engine::Animator>();
    controller = chest.AddComponent<MoveObjectController>();
    Part(lid, 1, {0, 0.8f, 0}, {1, 0.2f, 1});
    Part(drawer, 2, {0, 0, -1.2f}, {1, 0.4f, 0.2f});
  }

  void Part(engine::GameObject& part, int number, glm::vec3 position, glm::vec3 size) {
    part.layer = kRayLayer;
    part.transform().SetPosition(position);
    part.AddComponent<engine::BoxCollider>()->size = size;
    part.AddComponent<MoveableObject>()->objectNumber = number;
  }
  // The camera outside the chest's reach, or within it, looking along +z.
  void Away() { eye.transform().SetPosition({0, 0, -4}); }
  void Near() { eye.transform().SetPosition({0, 0, -1.9f}); }

  void BeginNear() {
    Near();
    scene.Begin();
    scene.Quiet(2);
  }
  // The labels the last frame drew.
  std::vector<DrawnItem> Labels() const {
    std::vector<DrawnItem> labels;
    for (const DrawnItem& item : scene.ui->lastFrame()) {
      if (item.kind == DrawnItem::Kind::label) labels.push_back(item);
    }
    return labels;
  }
  std::string HintDrawn() const {
    const std::vector<DrawnItem> labels = Labels();
    return labels.empty() ? "" : labels.front().text;
  }

  testing::PlayedScene scene;
  engine::GameObject& eye = scene.Create("Eye");
  engine::GameObject& player = scene.Create("Player", &eye);
  engine::GameObject& chest = scene.Create("Chest");
  engine::GameObject& lid = scene.Create("Lid", &chest);
  engine::GameObject& drawer = scene.Create("Drawer", &chest);
  engine::Animator* animator = nullptr;
  MoveObjectController* controller = nullptr;
};

TEST_F(MoveObjectControllerTest, HintShowsOnlyWhileThePlayerIsNearAndLooksAtAPart) {
  Away();
  scene.Begin();
  scene.Quiet(2);
  EXPECT_FALSE(controller->hintShown());  // the drawer is in reach of the ray but not the player
  EXPECT_TRUE(Labels().empty());

  Near();
  scene.Quiet();
  const std::vector<DrawnItem> labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  const DrawnItem& hint = labels.front();
  EXPECT_EQ(hint.text, kOpenHint);
  EXPECT_EQ(hint.rect, (engine::Rect{50, 720 - 50, 200, 50}));
  EXPECT_EQ(hint.style.fontSize, 16);
  EXPECT_EQ(hint.style.fontStyle, engine::FontStyle::bold);
  EXPECT_EQ(hint.style.textColor, (engine::Color{1, 1, 1, 1}));

  eye.transform().SetPosition({3, 0, -1.9f});  // still near, looking past the chest
  scene.Quiet();
  EXPECT_FALSE(controller->hintShown());
  EXPECT_TRUE(Labels().empty());
}

TEST_F(MoveObjectControllerTest, ReleasingEFlipsThePartLookedAtAndItsHint) {
  BeginNear();
  EXPECT_FALSE(animator->enabled());  // off until the first command

  scene.Play({KeyPressed{KeyCode::E}});  // pressing is not enough
  EXPECT_FALSE(animator->GetBool("isOpen_Obj_2"));
  EXPECT_FALSE(animator->enabled());

  scene.Play({KeyReleased{KeyCode::E}});
  EXPECT_TRUE(animator->enabled());
  EXPECT_TRUE(animator->GetBool("isOpen_Obj_2"));
  EXPECT_FALSE(animator->GetBool("isOpen_Obj_1"));
  EXPECT_EQ(HintDrawn(), kCloseHint);
  scene.Quiet();
  EXPECT_EQ(HintDrawn(), kCloseHint);

  // "Fire1" pressed down (the pointer's primary button) flips it back.
  scene.Play({engine::PointerPressed{0, {640, 360}}});
  EXPECT_FALSE(animator->GetBool("isOpen_Obj_2"));
  EXPECT_EQ(HintDrawn(), kOpenHint);
  scene.Play({engine::PointerReleased{0, {640, 360}}});  // held and released: no flip
  EXPECT_FALSE(animator->GetBool("isOpen_Obj_2"));
}

TEST_F(MoveObjectControllerTest, LookFromAboveOpensTheLid) {
  BeginNear();
  eye.transform().SetPosition({0, 1.8f, 0});
  eye.transform().LookAt(glm::vec3(0, 0, 0.01f));
  scene.Quiet();
  scene.Play({KeyPressed{KeyCode::E}, KeyReleased{KeyCode::E}});  // a tap of the key in one frame
  EXPECT_TRUE(animator->GetBool("isOpen_Obj_1"));
  EXPECT_FALSE(animator->GetBool("isOpen_Obj_2"));
}

TEST_F(MoveObjectControllerTest, UnrelatedColliderOnTheLayerKeepsTheHintAsItWas) {
  engine::GameObject& screen = scene.Create("Screen");
  screen.layer = kRayLayer;
  screen.transform().SetPosition({0, 0, 10});
  screen.AddComponent<engine::BoxCollider>()->size = {1, 1, 0.1f};
  engine::GameObject& ignored = scene.Create("Ignored", &drawer);  // not on the ray's layer
  ignored.transform().SetPosition({0, 0, -1.5f});
  ignored.AddComponent<engine::BoxCollider>()->size = {1, 1, 0.1f};

  Near();
  screen.transform().SetPosition({0, 0, -1.5f});  // in front of the drawer from the first frame
  scene.Begin();
  scene.Quiet(2);
  EXPECT_FALSE(controller->hintShown());
  scene.Play({KeyReleased{KeyCode::E}});
  EXPECT_FALSE(animator->GetBool("isOpen_Obj_2"));

  screen.transform().SetPosition({0, 0, 10});
  scene.Quiet();
  ASSERT_EQ(HintDrawn(), kOpenHint);
  screen.transform().SetPosition({0, 0, -1.5f});
  scene.Quiet();
  EXPECT_TRUE(controller->hintShown());
  EXPECT_EQ(HintDrawn(), kOpenHint);
  scene.Play({KeyReleased{KeyCode::E}});
  EXPECT_FALSE(animator->GetBool("isOpen_Obj_2"));
}

TEST_F(MoveObjectControllerTest, LeavingTheReachHidesTheHintInThatFrame) {
  BeginNear();
  ASSERT_EQ(HintDrawn(), kOpenHint);
  Away();
  scene.Quiet();
  EXPECT_FALSE(controller->hintShown());
  EXPECT_TRUE(Labels().empty());
  Near();  // back again: the hint with it
  scene.Quiet();
  EXPECT_EQ(HintDrawn(), kOpenHint);
}

TEST_F(MoveObjectControllerTest, WalkUpTriesTheHitObjectAndFiveAncestors) {
  // A chain below the chest: Level 1 is its child, Level 6 lies six levels down.
  std::vector<engine::GameObject*> levels;
  engine::GameObject* parent = &chest;
  for (int level = 1; level <= 6; ++level) {
    parent = &scene.Create("Level " + std::to_string(level), parent);
    levels.push_back(parent);
  }
  engine::GameObject& stray = scene.Create("Stray");
  auto collider = [](engine::GameObject& object) {
    return object.AddComponent<engine::BoxCollider>();
  };
  scene.Begin();

  MoveableObject* draw = nullptr;
  EXPECT_TRUE(controller->isEqualToParent(*collider(*levels[4]), draw));
  EXPECT_EQ(draw, lid.GetComponent<MoveableObject>());  // no part of its own: the chest's first
  EXPECT_FALSE(controller->isEqualToParent(*collider(*levels[5]), draw));
  EXPECT_FALSE(controller->isEqualToParent(*collider(stray), draw));  // a root: tried in place
  EXPECT_EQ(draw, nullptr);
  EXPECT_TRUE(controller->isEqualToParent(*drawer.GetComponent<engine::BoxCollider>(), draw));
  EXPECT_EQ(draw, drawer.GetComponent<MoveableObject>());

  lid.SetActive(false);  // the first part is looked for among active objects only
  EXPECT_TRUE(controller->isEqualToParent(*chest.GetComponent<engine::SphereCollider>(), draw));
  EXPECT_EQ(draw, drawer.GetComponent<MoveableObject>());
}

TEST_F(MoveObjectControllerTest, SceneWithoutAMainCameraLogsTheMissingCameraAndShowsNothing) {
  engine::LogRecorder log(engine::Log::Shared());
  eye.tag = "Untagged";
  BeginNear();
  const std::vector<std::string> expected = {"A camera tagged 'MainCamera' is missing."};
  EXPECT_EQ(log.Lines(), expected);
  scene.Play({KeyReleased{KeyCode::E}});
  EXPECT_FALSE(controller->hintShown());
  EXPECT_FALSE(animator->GetBool("isOpen_Obj_2"));
}

}  // namespace
}  // namespace tessaro
