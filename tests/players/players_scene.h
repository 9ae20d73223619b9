#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "players/nmm_player.h"
#include "players/player_ui.h"
#include "presentation/coin_home.h"
#include "rules/coord.h"
#include "rules/mills_field.h"
#include "rules/move.h"
#include "tests/game_support/board_parts.h"
#include "tests/game_support/board_scene.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro::testing {

// The players' part of the board scene: board and bank anchors, both banks with their thinking
// indicators, the two highlight templates and one controller per side, without a match
// controller. Tests hand the players a board of their own.
class PlayersScene : public AiTestServices, public SceneRunner {
 public:
  PlayersScene(bool whiteIsAI = false, bool blackIsAI = false);

  // Plays a record on the board the players see.
  void Play(std::string_view record);
  bool Tap(nmmPlayer& player, Coord point);
  // The points under this side's highlights of one style, in the order they were made.
  std::vector<Coord> Sources(const nmmPlayer& player) const;
  std::vector<Coord> Targets(const nmmPlayer& player) const;
  bool IsSelected(const nmmPlayer& player, Coord point) const;
  bool ThinkingShown(const CoinHome& home) const;

  std::shared_ptr<MillsField> board = std::make_shared<MillsField>();
  nmmPlayer* white = nullptr;
  nmmPlayer* black = nullptr;
  CoinHome* whiteHome = nullptr;
  CoinHome* blackHome = nullptr;
  // Every move reported by either side, with its reporter.
  std::vector<std::pair<Move, nmmPlayer*>> reported;

 private:
  std::vector<Coord> Shown(const nmmPlayer& player, std::string_view style) const;
};

// The grid cell of a point in board notation ("d6").
Coord At(std::string_view point);

}  // namespace tessaro::testing
