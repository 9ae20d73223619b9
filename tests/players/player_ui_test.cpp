/*
 * Exercises the highlight markers that each side's PlayerUI puts over board points and bank slots.
 * The fixture takes both interfaces from one PlayersScene and collects in `tapped` the coordinates
 * that white's onClicked reports. The tests create markers with HighlightField, fetch them back by
 * cell, and then tap, select or clear them. Having both interfaces at hand lets a test check that
 * an action on one side leaves the other alone.
 */
#include "players/player_ui.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "players/highlight_element.h"
#include "players_scene.h"

namespace tessaro {
namespace {

using testing::At;

class PlayerUITest : public ::testing::Test {
 protected:
  PlayerUITest() : whiteUi(*scene.white->ui), blackUi(*scene.black->ui) {
    whiteUi.onClicked.AddListener([this](Coord c) { tapped.push_back(c); });
  }

  // Null when that side has no highlight on the cell, which the clear test relies on; a test that
  // dereferences the result has to highlight the cell first.
  HighlightElement* Marker(PlayerUI& ui, Coord c) { return ui.GetHighlightItem(ToAnchorPoint(c)); }

  // Stays ahead of the two references: members are initialised in declaration order, and theirs
  // read scene.white and scene.black.
  testing::PlayersScene scene;
  PlayerUI& whiteUi;
  PlayerUI& blackUi;
  std::vector<Coord> tapped;
};

TEST_F(PlayerUITest, HighlightIsACopyOfItsStylesTemplateStandingOverTheAnchor) {
  whiteUi.HighlightField(At("d6"), true);
  // Column 7 is white's bank, so this covers a slot off the board grid. The flag picks the
  // template: true copies "CoinHighlight", false copies "Highlight".
  whiteUi.HighlightField(Coord(7, 2), false);
  ASSERT_EQ(whiteUi.highlightElements.size(), 2u);
  const HighlightElement& coin = *whiteUi.highlightElements[0];
  const HighlightElement& slot = *whiteUi.highlightElements[1];
  EXPECT_EQ(coin.gameObject().name, "CoinHighlight");
  EXPECT_EQ(slot.gameObject().name, "Highlight");
  EXPECT_EQ(coin.gameObject().parent(), nullptr) << "not a child of the anchor";
  EXPECT_TRUE(coin.gameObject().activeInHierarchy());
  EXPECT_EQ(coin.coordinates, At("d6"));
  EXPECT_EQ(coin.transform().position(), whiteUi.GetAnchor({1, 3})->transform().position());
  EXPECT_EQ(slot.transform().position(), whiteUi.GetAnchor({7, 2})->transform().position());
}

TEST_F(PlayerUITest, TapOnAHighlightReachesOnlyItsOwnSide) {
  std::vector<Coord> blackTapped;
  blackUi.onClicked.AddListener([&](Coord c) { blackTapped.push_back(c); });
  whiteUi.HighlightField(At("a7"), false);
  blackUi.HighlightField(At("g1"), false);
  Marker(whiteUi, At("a7"))->OnTap();
  EXPECT_EQ(tapped, std::vector<Coord>{At("a7")});
  EXPECT_TRUE(blackTapped.empty());
}

TEST_F(PlayerUITest, SelectFieldSetsAndClearsTheSelectedParameter) {
  whiteUi.HighlightField(At("a7"), true);
  engine::Animator& animations = *Marker(whiteUi, At("a7"))->ani;
  whiteUi.SelectField(ToAnchorPoint(At("a7")), true);
  EXPECT_TRUE(animations.GetBool("Selected"));
  whiteUi.SelectField(ToAnchorPoint(At("a7")), false);
  EXPECT_FALSE(animations.GetBool("Selected"));
}

TEST_F(PlayerUITest, ClearRemovesTheMarkersAndANewOneIsANewObject) {
  whiteUi.HighlightField(At("a7"), false);
  blackUi.HighlightField(At("a7"), false);
  engine::ComponentRef<HighlightElement> old = Marker(whiteUi, At("a7"));
  whiteUi.ClearHighlights();
  EXPECT_EQ(Marker(whiteUi, At("a7")), nullptr);
  EXPECT_NE(Marker(blackUi, At("a7")), nullptr) << "the other side keeps its highlights";
  // The lookup fails as soon as the list is cleared, but the object lives until the frame ends, so
  // the reference is tested only after a frame.
  scene.Frame();
  EXPECT_FALSE(old) << "destroyed at the end of the frame";
  whiteUi.HighlightField(At("a7"), false);
  EXPECT_NE(Marker(whiteUi, At("a7")), nullptr);
  whiteUi.ClearHighlights();
  // A second clear finds an empty list and has to leave it empty.
  whiteUi.ClearHighlights();
  EXPECT_TRUE(whiteUi.highlightElements.empty());
}

// A highlight outliving its side's interface (or the other way round) never calls a destroyed
// component.
TEST_F(PlayerUITest, LeftoverHighlightOfADestroyedInterfaceIsHarmless) {
  whiteUi.HighlightField(At("a7"), false);
  HighlightElement& leftover = *Marker(whiteUi, At("a7"));
  // The marker has no parent, so it outlives white's player object and can still be tapped.
  scene.scene().DestroyImmediate(scene.white->gameObject());
  leftover.OnTap();
  EXPECT_TRUE(tapped.empty());
}

}  // namespace
}  // namespace tessaro
