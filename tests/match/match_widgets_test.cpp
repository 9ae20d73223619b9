/*
 * Drives DisableIfAi and EnableOnGameStart frame by frame and reads the interactable flag of the
 * button on the same object. GuardedUndo builds two players, a button and its guard and then runs
 * one frame, so a test body starts with the guard's first decision already made. The players' isAI
 * fields are the input from then on, and a change to them shows in the button one Frame() later.
 * The last test uses a whole board instead, since its button waits for a match to start.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "match/disable_if_ai.h"
#include "match/enable_on_game_start.h"
#include "tests/game_support/board_parts.h"
#include "tests/game_support/board_scene.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using testing::SceneRunner;

// An undo button guarded against both sides being played by the computer.
struct GuardedUndo {
  GuardedUndo(bool blackIsAi, bool whiteIsAi, bool storedInteractable) {
    engine::GameObject& target = testing::AddHighlightTemplate(runner, "Highlight");
    black = &testing::AddPlayer(runner, "Black", true, blackIsAi, target, target, ai.Services());
    white = &testing::AddPlayer(runner, "White", false, whiteIsAi, target, target, ai.Services());
    engine::GameObject& undo = runner.Create("Undo");
    button = undo.AddComponent<engine::Button>();
    // Written before the guard is added and before Begin(), so the guard's first frame finds it as
    // a value stored beforehand.
    button->interactable = storedInteractable;
    auto* guard = undo.AddComponent<DisableIfAi>();
    guard->blackPlayer = black;
    guard->whitePlayer = white;
    runner.Begin();
    runner.Frame();
  }

  // Declared above runner, so it is destroyed after it: the players living in the runner's scene
  // were given ai.Services().
  testing::AiTestServices ai;
  SceneRunner runner;
  nmmPlayer* black = nullptr;
  nmmPlayer* white = nullptr;
  engine::Button* button = nullptr;
};

TEST(DisableIfAiTest, FirstFrameFollowsTheRulesInOrder) {
  struct Case {
    bool blackIsAi;
    bool whiteIsAi;
    bool stored;
    bool interactable;
  };
  const Case cases[] = {
      {true, true, true, false},    // both computer: unusable
      {false, true, false, true},   // black a person: usable whatever was stored
      {false, false, false, true},  // likewise
      {true, false, false, false},  // only white a person: left as stored until enabled
      {true, false, true, true},
  };
  for (const Case& c : cases) {
    GuardedUndo scene(c.blackIsAi, c.whiteIsAi, c.stored);
    scene.runner.Frames(2);
    EXPECT_EQ(scene.button->interactable, c.interactable)
        << "black ai " << c.blackIsAi << ", white ai " << c.whiteIsAi << ", stored " << c.stored;
  }
}

TEST(DisableIfAiTest, SwitchingSidesTogglesTheButtonInTheNextFrame) {
  GuardedUndo scene(false, false, true);
  struct Step {
    bool blackIsAi;
    bool whiteIsAi;
    bool interactable;
  };
  // The flag carries over from step to step. Black computer and white a person gives true here
  // because both were computers just before, while the same pair on a first frame leaves a stored
  // false alone.
  for (const Step& step : {Step{true, true, false}, Step{true, false, true},
                           Step{true, true, false}, Step{false, true, true}}) {
    scene.black->isAI = step.blackIsAi;
    scene.white->isAI = step.whiteIsAi;
    scene.runner.Frame();
    EXPECT_EQ(scene.button->interactable, step.interactable)
        << "black ai " << step.blackIsAi << ", white ai " << step.whiteIsAi;
  }
}

TEST(DisableIfAiTest, OnlyWhiteAPersonKeepsAStoredLockUntilTheMatchEnablesIt) {
  GuardedUndo scene(true, false, false);
  scene.runner.Frames(5);
  EXPECT_FALSE(scene.button->interactable);
  scene.button->interactable = true;  // as EnableOnGameStart does when the match starts
  scene.runner.Frames(2);
  EXPECT_TRUE(scene.button->interactable);
}

TEST(EnableOnGameStartTest, MakesItsControlUsableEachTimeAMatchStarts) {
  testing::BoardScene board;
  engine::GameObject& object = board.Create("Restart");
  auto* restart = object.AddComponent<engine::Button>();
  // Starts locked, and a plain frame leaves it so; only then can the true after StartMatch() be
  // put down to the match start.
  restart->interactable = false;
  object.AddComponent<EnableOnGameStart>()->gm = board.game;
  board.Frame();
  EXPECT_FALSE(restart->interactable);
  board.StartMatch();
  EXPECT_TRUE(restart->interactable);
}

}  // namespace
}  // namespace tessaro
