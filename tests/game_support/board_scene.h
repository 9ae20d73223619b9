#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ai/nmm_ai.h"
#include "engine/anim/animator.h"
#include "engine/runtime/log.h"
#include "engine/runtime/manual_thread_pool.h"
#include "engine/runtime/random.h"
#include "match/game_manager.h"
#include "players/nmm_player.h"
#include "players/player_ui.h"
#include "presentation/anchor.h"
#include "presentation/coin_home.h"
#include "presentation/move_camera.h"
#include "rules/coord.h"
#include "rules/move.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro::testing {

// What the computer opponents of a test scene think with: a pool whose searches run only when
// the test says, a fixed random table and a log that writes nowhere.
struct AiTestServices {
  engine::ManualThreadPool pool;
  engine::Random random{7};
  engine::Log log{"board-test", false};

  AiServices Services() { return {&random, &pool, &log}; }
};

struct BoardSceneOptions {
  bool whiteIsAI = false;
  bool blackIsAI = false;
  float coinTime = 0.3f;        // seconds of a coin's flight
  float cameraTime = 0.5f;      // seconds of a camera tour step
  double startupSeconds = 0.0;  // the app's age when the scene wakes
  std::uint32_t launchSeed = 0;  // the match controller's
};

// The board scene built in code: 24 board anchors named Point-x-y, two banks of nine slots named
// 0-8 with their thinking indicators and bank highlights, a coin template with body and logo,
// highlight templates, two players, a camera tour of two viewpoints, win and draw displays and the match
// controller. The camera's opening animation is on until the test ends it.
class BoardScene : public AiTestServices, public SceneRunner {
 public:
  explicit BoardScene(BoardSceneOptions options = {});

  // Lands every coin, ends the opening animation and runs until the first match has started.
  void StartMatch();
  // Taps this side's highlight over the point; false when there is none.
  bool Tap(nmmPlayer& player, Coord point);
  // A person's move: taps its source and target, then runs until the next side is asked.
  void PlayPerson(nmmPlayer& player, Move move);
  // Runs the waiting searches and frames until the computer's move has been accepted and its
  // coin has arrived, or the game is over.
  void LetComputerMove();
  // Runs frames until no coin is in flight.
  bool RunUntilCoinsRest(float seconds = 5.0f);
  // Hands the move a token names to the match as if the side to move had reported it, then runs
  // until its coin has arrived.
  void Deliver(std::string_view token);
  // Delivers a whole record, token by token.
  void DeliverRecord(std::string_view record);

  // The legal move a token names on the live board ("d6", "a7-d7", "xd6").
  Move MoveOf(std::string_view token) const;
  nmmPlayer& PlayerToMove() const;
  bool AnyCoinMoving() const;
  Coin* CoinAt(Coord cell) const;
  engine::Animator& AnimatorOf(const engine::GameObject& object) const;

  GameManager* game = nullptr;
  nmmPlayer* whitePlayer = nullptr;
  nmmPlayer* blackPlayer = nullptr;
  PlayerUI* whiteUi = nullptr;
  PlayerUI* blackUi = nullptr;
  CoinHome* whiteHome = nullptr;
  CoinHome* blackHome = nullptr;
  MoveCamera* camera = nullptr;
  engine::GameObject* whiteWins = nullptr;
  engine::GameObject* blackWins = nullptr;
  engine::GameObject* draw = nullptr;

 private:
  MoveCamera& AddCamera(float cameraTime, engine::GameObject& center);
};

}  // namespace tessaro::testing
