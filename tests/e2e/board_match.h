#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/time.h"
#include "match/game_manager.h"
#include "presentation/coin.h"
#include "rules/coord.h"
#include "rules/mills_field.h"
#include "script/script.h"
#include "session/headless_board.h"

namespace tessaro::testing {

// The board scene of the project's scenes folder, loaded and run headless on a clock of its own,
// with every told line kept.
class BoardMatch {
 public:
  explicit BoardMatch(const app::Sides& sides = {});

  app::MatchSession& session() { return board_.session(); }
  GameManager& game() { return *session().match(); }
  const MillsField& field() { return *session().board(); }
  engine::Scene& scene() { return *session().scene(); }

  // Runs the script's lines; what failed, or an empty text.
  std::string Run(std::string_view script);
  // Runs until a person is asked for a move; fails the test when none is.
  void RunUntilPersonToMove();
  // A person's move: a tap on the first highlighted source, then on its first target.
  void TapFirstHighlightedMove();

  Coin* CoinAt(Coord cell);
  // The coins in flight.
  int CoinsMoving();
  // The coins spawned that have come to rest.
  int CoinsLanded();
  std::vector<Coord> HighlightedCells(const nmmPlayer& player);

  std::vector<std::string> told;

 private:
  // The coins spawned that are in flight, or at rest.
  int CountCoins(bool moving);

  engine::Time clock_;
  app::HeadlessBoard board_;
};

}  // namespace tessaro::testing
