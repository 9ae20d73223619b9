// The board scene file holds what its components expect of it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>
#include <utility>

#include "board_match.h"
#include "presentation/anchor.h"
#include "presentation/coin_home.h"

namespace tessaro {
namespace {

using testing::BoardMatch;

// Board point (row, column) stands at x = column - 3, z = 3 - row, half a coin above the board.
glm::vec3 PlaceOfPoint(Coord point) {
  // The point's x is its row and y its column, so the axes swap: row 0, column 0 stands at (-3,
  // 0.08, 3), and row 6, column 3 at (0, 0.08, -3).
  return {static_cast<float>(point.y - 3), 0.08f, static_cast<float>(3 - point.x)};
}

TEST(BoardSceneData, EveryPointAndSlotHasOneAnchorInItsPlace) {
  BoardMatch match;
  match.session().RunFrame();  // the match controller gathers the anchors when it starts
  std::set<std::pair<float, float>> seen;
  for (const engine::ComponentRef<Anchor>& anchor : match.game().anchors) {
    // Inserting fails when the coordinates are already in the set, which shows up two anchors for
    // one place.
    EXPECT_TRUE(seen.insert({anchor->coordinates.x, anchor->coordinates.y}).second)
        << anchor->gameObject().name << " twice";
  }
  for (Coord point : MillsField::fieldSpots) {
    const Anchor* anchor = match.game().GetAnchor(ToAnchorPoint(point));
    ASSERT_NE(anchor, nullptr) << point.x << "," << point.y;
    EXPECT_LT(glm::distance(anchor->transform().position(), PlaceOfPoint(point)), 1e-4f)
        << anchor->gameObject().name;
  }
  for (const CoinHome* home : {match.game().whiteHome.get(), match.game().blackHome.get()}) {
    for (int slot = 0; slot < MillsField::kBankSlots; ++slot) {
      // A bank slot is addressed like a point: the first coordinate tells the bank by colour, the
      // second is the slot number.
      const glm::vec2 cell(MillsField::GetBankCoordinate(home->black), slot);
      EXPECT_NE(home->GetAnchor(cell), nullptr) << home->gameObject().name << " slot " << slot;
    }
  }
  // The loops above found an anchor for each expected place, so an equal count of distinct
  // coordinates means there is none anywhere else.
  EXPECT_EQ(seen.size(), MillsField::fieldSpots.size() + 2 * MillsField::kBankSlots);
}

TEST(BoardSceneData, EachBankSpawnsNineCoinsOfItsColourThatLandOnTheirSlots) {
  BoardMatch match;
  // Gives the coins time to land; the checks below need them at rest.
  match.session().Wait(3.0f);
  for (const CoinHome* home : {match.game().whiteHome.get(), match.game().blackHome.get()}) {
    ASSERT_EQ(home->coins.size(), 9u);
    for (const engine::ComponentRef<Coin>& coin : home->coins) {
      EXPECT_EQ(coin->black, home->black);
      EXPECT_FALSE(coin->moving);
    }
    // Goes by the slots rather than the coins, so a slot left empty is noticed. The 0.02 tolerance
    // leaves room for how a coin settles.
    for (const engine::ComponentRef<Anchor>& slot : home->anchors) {
      ASSERT_NE(slot->GetCoin(), nullptr);
      EXPECT_LT(
          glm::distance(slot->GetCoin()->transform().position(), slot->transform().position()),
          0.02f);
    }
  }
}

}  // namespace
}  // namespace tessaro
