/*
 * Checks how an Anchor derives its coordinates from its object's name, with the bank above it
 * deciding the column for a bare slot number, and that a tap passes those coordinates to
 * onClicked. The table test creates its anchors in one scene, begins it, and then compares both
 * the coordinates and the log lines left by rejected names.
 */
#include "presentation/anchor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/log.h"
#include "engine/runtime/log_recorder.h"
#include "presentation/coin_home.h"
#include "tests/game_support/board_parts.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using testing::SceneRunner;

TEST(AnchorTest, CoordinatesComeFromTheObjectsName) {
  struct Case {
    const char* name;
    const char* parent;  // "white" or "black" bank, or a plain object
    glm::vec2 coordinates;
  };
  // A dashed name takes its second and third fields, so "Point-3-6" gives {3, 6}. A bare number n
  // becomes {8, n} under black's bank and {7, n} under white's.
  const Case cases[] = {
      {"Point-3-6", "board", {3, 6}},
      {"Anything-3-6-7", "board", {3, 6}},  // fields after the third are ignored
      {"-0-0", "board", {0, 0}},            // the first field can be anything
      {"4", "black", {8, 4}},
      {"4", "white", {7, 4}},
      {"Point-3", "board", {-1, -1}},  // neither form: no cell
      {"Point-x-2", "board", {-1, -1}},
      {"slot", "white", {-1, -1}},
  };
  // Created before the scene so that it is already recording when the anchors read their names.
  engine::LogRecorder log(engine::Log::Shared());
  SceneRunner runner;
  engine::GameObject& board = runner.Create("Board");
  engine::GameObject& white =
      testing::AddBank(runner, "WhiteHome", false, nullptr, -5.0f).gameObject();
  engine::GameObject& black =
      testing::AddBank(runner, "BlackHome", true, nullptr, 5.0f).gameObject();
  std::vector<Anchor*> anchors;
  for (const Case& c : cases) {
    engine::GameObject* parent = std::string(c.parent) == "board"   ? &board
                                 : std::string(c.parent) == "black" ? &black
                                                                    : &white;
    // The holder puts a level between the anchor and its bank, so the side has to be found further
    // up than the direct parent.
    engine::GameObject& holder = runner.Create("Holder", parent);
    anchors.push_back(runner.Create(c.name, &holder).AddComponent<Anchor>());
  }
  runner.Begin();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(anchors[i]->coordinates, cases[i].coordinates) << cases[i].name;
  }
  const std::vector<std::string> lines = log.Lines();
  // One line for each rejected name: "Point-3", "Point-x-2" and "slot". The names that parse must
  // log nothing.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "anchor \"Point-3\": the name is neither <word>-<x>-<y> nor a slot number");
}

TEST(AnchorTest, TapReportsTheCoordinates) {
  SceneRunner runner;
  auto* anchor = runner.Create("Point-6-3").AddComponent<Anchor>();
  std::vector<glm::vec2> clicked;
  anchor->onClicked.AddListener([&](glm::vec2 point) { clicked.push_back(point); });
  runner.Begin();
  anchor->OnTap();
  EXPECT_EQ(clicked, std::vector<glm::vec2>{glm::vec2(6, 3)});
}

}  // namespace
}  // namespace tessaro
