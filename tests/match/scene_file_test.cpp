/*
 * Builds scenes from JSON text and checks that the game's components come out wired, or that the
 * text is refused with a useful message. The fixture fills one registry with the engine's and the
 * game's component types, and both tests parse through it. The good scene is handed to the runner,
 * started and run for a frame before its anchors are counted. The bad texts never reach the
 * runner: their test only looks at the refusal.
 */
#include "engine/scene/scene_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_components.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_components.h"
#include "match/game_manager.h"
#include "match/match_components.h"
#include "players/players_components.h"
#include "presentation/presentation_components.h"
#include "tests/engine/scene_support/scene_refusal.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

// The board scene's wiring in a file, cut down to one point and one slot per bank.
constexpr const char* kSmallBoard = R"({
  "objects": [
    {"name": "Board", "children": [{"name": "Points", "children": [
      {"name": "Point-0-0", "components": [{"type": "Anchor"}]}]}]},
    {"name": "Coin", "active": false, "components": [
      {"type": "Coin"}, {"type": "Animator"},
      {"type": "MoveToTarget", "time": 0.2,
       "smooth": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}]},
    {"name": "Highlight", "active": false,
     "components": [{"type": "HighlightElement"}, {"type": "Animator"}]},
    {"name": "WhiteHome", "components": [{"type": "CoinHome", "coinTemplate": {"ref": "Coin"}}],
     "children": [{"name": "0", "components": [{"type": "Anchor"}]}]},
    {"name": "BlackHome",
     "components": [{"type": "CoinHome", "black": true, "coinTemplate": {"ref": "Coin"}}],
     "children": [{"name": "0", "components": [{"type": "Anchor"}]}]},
    {"name": "WhitePlayer", "components": [
      {"type": "PlayerUI", "highlightTemplate": {"ref": "Highlight"},
       "highlightCoinTemplate": {"ref": "Highlight"}},
      {"type": "nmmPlayer"}]},
    {"name": "BlackPlayer", "components": [
      {"type": "PlayerUI", "highlightTemplate": {"ref": "Highlight"},
       "highlightCoinTemplate": {"ref": "Highlight"}},
      {"type": "nmmPlayer", "black": true}]},
    {"name": "View0"},
    {"name": "Camera", "tag": "MainCamera", "components": [
      {"type": "Camera"}, {"type": "Animator"}, {"type": "MoveToTarget", "time": 0.5},
      {"type": "MoveCamera", "center": {"ref": "Board"}, "cameraAnchors": [{"ref": "View0"}]}]},
    {"name": "GameManager", "components": [{"type": "GameManager",
      "fieldAnchorsContainer": {"ref": "Board/Points"},
      "whiteHome": {"ref": "WhiteHome"}, "blackHome": {"ref": "BlackHome"},
      "whitePlayer": {"ref": "WhitePlayer"}, "blackPlayer": {"ref": "BlackPlayer"}}]},
    {"name": "BlackAi", "components": [{"type": "Toggle"}, {"type": "ToggleHandler",
      "toggleChanged": [{"ref": "GameManager", "call": "UiAiValueChange"}]}]},
    {"name": "Undo", "components": [{"type": "Button", "interactable": false},
      {"type": "DisableIfAi", "blackPlayer": {"ref": "BlackPlayer"},
       "whitePlayer": {"ref": "WhitePlayer"}},
      {"type": "EnableOnGameStart", "gm": {"ref": "GameManager"}}]},
    {"name": "Reload", "components": [{"type": "Button"}, {"type": "ReloadOnClick"}]}
  ]
})";

class GameSceneFileTest : public ::testing::Test {
 protected:
  // Both the engine's and the game's sets are needed before the first Parse(): the board text
  // mixes types such as Animator and Button with Coin and GameManager.
  GameSceneFileTest() {
    engine::RegisterRenderComponents(registry);
    engine::RegisterAnimComponents(registry);
    engine::RegisterUiComponents(registry);
    RegisterPresentationComponents(registry);
    RegisterPlayersComponents(registry);
    RegisterMatchComponents(registry);
  }

  // The scene is built on the runner's own clock, because the result may be put into that same
  // runner with Replace().
  std::unique_ptr<engine::Scene> Parse(const std::string& text) {
    return engine::ParseSceneText(text, "Tessaro.json", ".", registry, runner.clock);
  }
  std::string Refusal(const std::string& text) {
    return engine::testing::RefusalOf([&] { Parse(text); });
  }

  // Declared above runner, so it outlives the scene that Replace() puts there.
  engine::ComponentRegistry registry;
  testing::SceneRunner runner;
};

TEST_F(GameSceneFileTest, ABoardSceneFileWiresTheMatch) {
  runner.Replace(Parse(kSmallBoard));
  runner.Begin();
  // Taken after Replace(), so that the lookups below search the parsed scene and not the one the
  // runner had before.
  engine::Scene& scene = runner.scene();
  auto* game = scene.Find("GameManager")->GetComponent<GameManager>();
  auto* black = scene.Find("BlackPlayer")->GetComponent<nmmPlayer>();
  // The GameManager entry in the text sets no moveCam, so the game has to find it by itself. The
  // only MoveCamera sits on the object tagged MainCamera.
  ASSERT_NE(game->moveCam.get(), nullptr);
  // The coordinates come from the wiring and not from a field in the text: the object's name gives
  // slot 0, and its parent, the bank marked black, gives row 8.
  EXPECT_EQ(scene.FindByPath("BlackHome/0")->GetComponent<Anchor>()->coordinates, glm::vec2(8, 0));
  runner.Frame();
  // One board point and one slot in each of the two banks: 1 + 1 + 1 = 3.
  EXPECT_EQ(game->anchors.size(), 3u);

  // The toggle reaches the player through ToggleHandler, which calls UiAiValueChange on the
  // GameManager. The text names that method as a string, so a rename has to be made there too. No
  // frame is needed before isAI changes.
  scene.Find("BlackAi")->GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_TRUE(black->isAI);
}

TEST_F(GameSceneFileTest, FilesThatCannotMakeAMatchAreRefused) {
  struct Case {
    std::string objects;
    std::string problem;
  };
  // Each text breaks one kind of rule. "Point-3" has a word but only one number, so it fits
  // neither name form. In the last case the template T exists and the reference resolves, but T
  // lacks the component that the player's display needs.
  const std::vector<Case> cases = {
      {R"({"name": "Point-3", "components": [{"type": "Anchor"}]})",
       "/objects/0/components/0: the name is neither <word>-<x>-<y> nor a slot number"},
      {R"({"name": "GM", "components": [{"type": "GameManager"}]})",
       "whiteHome, blackHome, whitePlayer, blackPlayer not set"},
      {R"({"name": "Bank", "components": [{"type": "CoinHome"}]})", "coinTemplate not set"},
      {R"({"name": "Pen", "components": [{"type": "RespawnBouncers"}]})",
       "bouncerTemplate not set"},
      {R"({"name": "T"}, {"name": "Ui", "components": [{"type": "PlayerUI",
          "highlightTemplate": {"ref": "T"}, "highlightCoinTemplate": {"ref": "T"}}]})",
       "highlightTemplate has no HighlightElement"},
  };
  for (const Case& c : cases) {
    // The case goes between the brackets of the objects array, so it may hold several objects
    // separated by commas, as the last one does.
    const std::string refusal = Refusal(R"({"objects": [)" + c.objects + "]}");
    EXPECT_NE(refusal.find(c.problem), std::string::npos) << refusal;
  }
}

}  // namespace
}  // namespace tessaro
