#include "players/level_switch.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "players_scene.h"

namespace tessaro {
namespace {

// A press moves the side on to the next level; the button names whatever level the side has.
TEST(LevelSwitch, CyclesTheSidesLevelAndNamesIt) {
  testing::PlayersScene scene;
  engine::GameObject& object = scene.Create("BlackLevel");
  auto* button = object.AddComponent<engine::Button>();
  object.AddComponent<LevelSwitch>()->player = scene.black;
  scene.Frame();
  EXPECT_EQ(button->label, "classic");

  const Level expected[] = {Level::strong, Level::easy, Level::classic};
  for (Level level : expected) {
    button->Press();
    scene.Frame();
    EXPECT_EQ(scene.black->level, level);
    EXPECT_EQ(button->label, LevelName(level));
  }
  scene.black->SetLevel(Level::easy);  // as the command line does
  scene.Frame();
  EXPECT_EQ(button->label, "easy");
}

}  // namespace
}  // namespace tessaro
