/*
 * Gives the end-to-end tests a live board scene to drive and inspect. Scripts and taps go through
 * the session, which runs on this object's clock, and the lines the board tells collect in told.
 * The other helpers read the scene as it stands at the call, so a test must first run the session
 * to the state it wants to check.
 */
#include "board_match.h"

#include <gtest/gtest.h>

#include <sstream>

#include "players/player_ui.h"
#include "presentation/anchor.h"
#include "script/script_runner.h"

namespace tessaro::testing {

// told and clock_ are declared before board_, so both exist when board_ takes them and outlive it.
BoardMatch::BoardMatch(const app::Sides& sides)
    : board_(TESSARO_SCENES_DIR, sides, clock_,
             [this](const std::string& line) { told.push_back(line); }) {
  if (auto problem = board_.Load("Tessaro")) ADD_FAILURE() << *problem;
}

std::string BoardMatch::Run(std::string_view script) {
  const app::ParsedScript parsed = app::ParseScript(script);
  if (!parsed.ok()) return parsed.error;
  std::ostringstream failures;
  app::RunScript(session(), parsed.lines, failures);
  return failures.str();
}

void BoardMatch::RunUntilPersonToMove() {
  // A fatal failure here leaves only this helper; the calling test goes on.
  ASSERT_TRUE(session().RunUntil([this] { return session().PersonToMove(); }, app::kTurnBound))
      << app::ResultText(field(), false);
}

void BoardMatch::TapFirstHighlightedMove() {
  nmmPlayer& player = *session().playerToMove();
  const std::vector<Coord> sources = HighlightedCells(player);
  ASSERT_FALSE(sources.empty());
  ASSERT_EQ(session().Tap(sources.front()), "");
  for (Coord target : HighlightedCells(player)) {
    // Cells lit before the first tap are sources, so only a cell newly lit by it counts as the
    // target.
    if (std::find(sources.begin(), sources.end(), target) == sources.end()) {
      ASSERT_EQ(session().Tap(target), "");
      return;
    }
  }
  FAIL() << "no target is highlighted after tapping a source";
}

Coin* BoardMatch::CoinAt(Coord cell) {
  const Anchor* anchor = game().GetAnchor(ToAnchorPoint(cell));
  return anchor != nullptr ? anchor->GetCoin() : nullptr;
}

int BoardMatch::CoinsMoving() {
  return CountCoins(true);
}

int BoardMatch::CoinsLanded() {
  return CountCoins(false);
}

int BoardMatch::CountCoins(bool moving) {
  int count = 0;
  for (const CoinHome* home : {game().whiteHome.get(), game().blackHome.get()}) {
    for (const engine::ComponentRef<Coin>& coin : home->coins) {
      if (coin->moving == moving) ++count;
    }
  }
  return count;
}

std::vector<Coord> BoardMatch::HighlightedCells(const nmmPlayer& player) {
  std::vector<Coord> cells;
  for (const engine::ComponentRef<HighlightElement>& highlight : player.ui->highlightElements) {
    if (highlight) cells.push_back(highlight->coordinates);
  }
  return cells;
}

}  // namespace tessaro::testing
