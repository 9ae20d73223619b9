// The workshop as its scene file lays it out, played through the shared input, Bullet, the
// animator and the GUI: coming near the cabinet, looking at its upper drawer and releasing E.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/animator.h"
#include "engine/input/input_event.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "played_scene.h"
#include "scenery/camera_default.h"
#include "scenery/move_object_controller.h"
#include "session/engine_setup.h"

namespace tessaro {
namespace {

using engine::KeyCode;
using engine::KeyReleased;

const std::filesystem::path kScenes = TESSARO_SCENES_DIR;

class WorkshopScene : public ::testing::Test {
 protected:
  WorkshopScene() {
    app::RegisterComponentTypes(registry);
    played.Replace(engine::LoadSceneFile(kScenes / "Workshop.json", kScenes, registry,
                                         played.clock));
    played.Begin();
  }

  engine::GameObject& Object(const char* path) const {
    engine::GameObject* object = played.scene().FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  float DrawerOut(const char* drawer) const {
    return -Object(drawer).transform().localPosition().z;
  }
  // Turns the wheel towards the cabinet until the camera has come to its nearest.
  void ComeNear() {
    for (int turn = 0; turn < 4; ++turn) played.Play({engine::WheelScrolled{4}});
    played.Quiet(60);
  }

  engine::ComponentRegistry registry;
  testing::PlayedScene played;
};

TEST_F(WorkshopScene, FarAwayTheCabinetOffersNothingAndNearItsUpperDrawerOpensAndCloses) {
  played.Quiet(60);
  auto& controller = *Object("Cabinet").GetComponent<MoveObjectController>();
  auto& animator = *Object("Cabinet").GetComponent<engine::Animator>();
  EXPECT_FALSE(controller.hintShown());
  EXPECT_FALSE(animator.enabled());

  ComeNear();
  EXPECT_FLOAT_EQ(Object("Camera").GetComponent<CameraDefault>()->targetDistance(), 1.4f);
  ASSERT_TRUE(controller.hintShown());
  EXPECT_EQ(controller.hint(), "Press E/Fire1 to Open");

  played.Play({KeyReleased{KeyCode::E}});
  EXPECT_TRUE(animator.GetBool("isOpen_Obj_2"));
  EXPECT_FLOAT_EQ(DrawerOut("Cabinet/Drawer Lower"), 0.0f);  // waking plays no closing clip
  played.Quiet(40);
  EXPECT_NEAR(DrawerOut("Cabinet/Drawer Upper"), 0.36f, 1e-4f);
  // The other parts did not move when the animator woke.
  EXPECT_FLOAT_EQ(DrawerOut("Cabinet/Drawer Lower"), 0.0f);
  EXPECT_EQ(Object("Cabinet/Lid").transform().localEulerAngles(), glm::vec3(0.0f));
  EXPECT_EQ(controller.hint(), "Press E/Fire1 to Close");

  played.Play({KeyReleased{KeyCode::E}});
  played.Quiet(40);
  EXPECT_FALSE(animator.GetBool("isOpen_Obj_2"));
  EXPECT_NEAR(DrawerOut("Cabinet/Drawer Upper"), 0.0f, 1e-4f);
}

TEST_F(WorkshopScene, MenuControlAsksForTheMenuScene) {
  played.Quiet();
  Object("Menu").GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(played.scene().pendingLoad());
  EXPECT_EQ(*played.scene().pendingLoad(), "MainMenu");
}

}  // namespace
}  // namespace tessaro
