/*
 * Assembles a board scene with two players and gives tests helpers to act on it and to read it.
 * The constructor builds anchors, banks, highlight templates and players, begins the scene, and
 * then hands both players the same anchor list and the same board, so a record applied by Play is
 * seen by both. Moves from either player end up in the one list `reported`. Tap goes through a
 * player's marker, and the query helpers read the highlights that player holds at that moment.
 */
#include "players_scene.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "players/highlight_element.h"
#include "presentation/anchor.h"
#include "rules/notation.h"

namespace tessaro::testing {

PlayersScene::PlayersScene(bool whiteIsAI, bool blackIsAI) {
  engine::GameObject& boardAnchors = AddBoardAnchors(*this);
  whiteHome = &AddBank(*this, "WhiteHome", false, nullptr, -5.0f);
  blackHome = &AddBank(*this, "BlackHome", true, nullptr, 5.0f);
  engine::GameObject& target = AddHighlightTemplate(*this, "Highlight");
  engine::GameObject& source = AddHighlightTemplate(*this, "CoinHighlight");
  white = &AddPlayer(*this, "White", false, whiteIsAI, target, source, Services());
  black = &AddPlayer(*this, "Black", true, blackIsAI, target, source, Services());
  Begin();
  AnchorList anchors;
  for (engine::GameObject* group :
       {&boardAnchors, &whiteHome->gameObject(), &blackHome->gameObject()}) {
    for (Anchor* anchor : group->GetComponentsInChildren<Anchor>()) anchors.push_back(anchor);
  }
  for (nmmPlayer* player : {white, black}) {
    player->SetAnchors(anchors);
    player->millsField = board;
    // The listener captures this, so the scene object must stay at the address where it was built.
    player->moveDone.AddListener(
        [this](const Move& move, nmmPlayer* by) { reported.emplace_back(move, by); });
  }
  white->coinHome = whiteHome;
  black->coinHome = blackHome;
  Frame();
}

void PlayersScene::Play(std::string_view record) {
  const RecordResult result = ApplyRecord(*board, record);
  // A failed assertion only returns from Play; the calling test carries on with whatever the board
  // then holds.
  ASSERT_TRUE(result.ok()) << result.error;
}

bool PlayersScene::Tap(nmmPlayer& player, Coord point) {
  HighlightElement* highlight = player.ui->GetHighlightItem(ToAnchorPoint(point));
  // No marker means no tap is sent, so false tells a test that the point was not on offer.
  if (highlight == nullptr) return false;
  highlight->OnTap();
  return true;
}

std::vector<Coord> PlayersScene::Shown(const nmmPlayer& player, std::string_view style) const {
  std::vector<Coord> points;
  for (const auto& highlight : player.ui->highlightElements) {
    // A highlight keeps the name of the template it was copied from, so these names must match the
    // ones given in the constructor.
    if (highlight->gameObject().name == style) points.push_back(highlight->coordinates);
  }
  return points;
}

std::vector<Coord> PlayersScene::Sources(const nmmPlayer& player) const {
  return Shown(player, "CoinHighlight");
}

std::vector<Coord> PlayersScene::Targets(const nmmPlayer& player) const {
  return Shown(player, "Highlight");
}

bool PlayersScene::IsSelected(const nmmPlayer& player, Coord point) const {
  const HighlightElement* highlight = player.ui->GetHighlightItem(ToAnchorPoint(point));
  return highlight != nullptr && highlight->ani->GetBool("Selected");
}

bool PlayersScene::ThinkingShown(const CoinHome& home) const {
  return !home.tt->GetComponent<engine::Animator>()->GetBool("Hide");
}

Coord At(std::string_view point) {
  const std::optional<Coord> cell = ParsePoint(point);
  EXPECT_TRUE(cell.has_value()) << point;
  // Text that does not parse fails the test above but still yields a default Coord, so an empty
  // optional is never dereferenced.
  return cell.value_or(Coord());
}

}  // namespace tessaro::testing
