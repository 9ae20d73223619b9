// The board scene's interface: the status line and the move list through a match, and the
// controls' places on screens of every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <iterator>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "board_match.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/gui.h"
#include "engine/ui/recording_ui.h"
#include "match/keyboard_play.h"
#include "match/move_list.h"
#include "match/status_line.h"
#include "players/highlight_element.h"
#include "players/player_ui.h"
#include "presentation/anchor.h"
#include "rules/notation.h"
#include "session/move_teller.h"

namespace tessaro {
namespace {

using testing::BoardMatch;

// White first, then black; false puts a person on the side, so the scripts below make the moves of
// both.
constexpr app::Sides kPersons{false, false};

const std::string& Status(BoardMatch& match) {
  return match.scene().Find("Status")->GetComponent<StatusLine>()->text();
}

const std::vector<std::string>& MoveLines(BoardMatch& match) {
  return match.scene().Find("Moves")->GetComponent<MoveList>()->lines();
}

TEST(BoardInterface, TheStatusLineFollowsTheTurnsAndTheMoveListTheMoves) {
  BoardMatch match(kPersons);
  ASSERT_EQ(match.Run("run-until-turn"), "");
  EXPECT_EQ(Status(match), "White: place a coin");
  // White closes the mill a7 d7 g7 and takes black's a1.
  ASSERT_EQ(match.Run("tap w0\ntap a7\nrun-until-turn\ntap b0\ntap a1\nrun-until-turn\n"
                      "tap w1\ntap d7\nrun-until-turn\ntap b1\ntap d1\nrun-until-turn\n"
                      "tap w2\ntap g7\nrun-until-turn"),
            "");
  EXPECT_EQ(Status(match), "White: take a black coin");
  // A take is also a source and a target: the black coin on a1 goes to w0, the slot white's first
  // placement emptied.
  ASSERT_EQ(match.Run("tap a1\ntap w0\nrun-until-turn"), "");
  EXPECT_EQ(Status(match), "Black: place a coin");
  EXPECT_EQ(MoveLines(match), (std::vector<std::string>{"1. White a7", "2. Black a1", "3. White d7",
                                                         "4. Black d1", "5. White g7 xa1"}));
  ASSERT_EQ(match.Run("press Restart\nrun-until-turn"), "");
  EXPECT_EQ(Status(match), "White: place a coin");
  EXPECT_TRUE(MoveLines(match).empty());
}

TEST(BoardInterface, TheComputerThinksAndTheEndIsToldWithItsReasonAndPlayAgain) {
  BoardMatch match({true, true});
  ASSERT_TRUE(match.session().RunUntil([&] { return Status(match) == "White is thinking\u2026"; },
                                       30.0f));
  ASSERT_EQ(match.Run("run-until-over"), "");
  const std::string& status = Status(match);
  // Who wins is left to the play, so the expected side comes from the field; the words after "has
  // " give the reason, which varies and is not compared.
  EXPECT_TRUE(status.starts_with(match.field().blackWins ? "Black wins: white has "
                                                         : "White wins: black has "))
      << status;
  ASSERT_TRUE(match.game().endControls->activeSelf());
  ASSERT_EQ(match.Run("press PlayAgain"), "");
  EXPECT_FALSE(match.game().endControls->activeSelf());
  EXPECT_TRUE(match.field().history.empty());
}

TEST(BoardInterface, RedoPlaysTheTakenBackMovesAgainUntilANewMoveIsMade) {
  BoardMatch match(kPersons);
  ASSERT_EQ(match.Run("run-until-turn\ntap w0\ntap a7\nrun-until-turn\ntap b0\ntap a1\n"
                      "run-until-turn\ntap w1\ntap d7\nrun-until-turn"),
            "");
  // Holds "a7 a1 d7", copied now because the undos below shorten the record.
  const std::string before = RecordText(match.field());
  // With persons on both sides one Undo takes back one move: d7 goes first, then a1, leaving a7.
  ASSERT_EQ(match.Run("press Undo\nrun-until-turn\npress Undo\nrun-until-turn"), "");
  EXPECT_EQ(MoveLines(match), (std::vector<std::string>{"1. White a7"}));
  ASSERT_EQ(match.Run("press Redo\nrun-until-turn\npress Redo\nrun-until-turn"), "");
  EXPECT_EQ(RecordText(match.field()), before);
  EXPECT_EQ(MoveLines(match).size(), 3u);
  // The redone coin glides to its point, so its place is measured only after the last coin has
  // come to rest.
  ASSERT_TRUE(match.session().RunUntil([&] { return match.CoinsMoving() == 0; }, 5.0f));
  const Coin* coin = match.CoinAt(*ParsePoint("d7"));
  ASSERT_NE(coin, nullptr);
  EXPECT_LT(glm::distance(coin->transform().position(),
                          match.game().GetAnchor(ToAnchorPoint(*ParsePoint("d7")))->transform().position()),
            0.02f);
  // A new move in place of the taken-back one forgets it.
  ASSERT_EQ(match.Run("press Undo\nrun-until-turn\ntap w1\ntap g7\nrun-until-turn\n"
                      "press Redo\nrun-until-turn"),
            "");
  // g7 took the place of d7, so the last Redo has nothing to play and the record stays at three
  // moves.
  EXPECT_EQ(RecordText(match.field()), "a7 a1 g7");
}

TEST(BoardInterface, AgainstTheComputerRedoBringsBackTheWholeTurn) {
  BoardMatch match;
  // run-until-turn stops only when the person is asked again, so the record already holds the
  // computer's reply to a7.
  ASSERT_EQ(match.Run("run-until-turn\ntap w0\ntap a7\nrun-until-turn"), "");
  const std::string before = RecordText(match.field());
  // One press takes back the reply and a7 together; taking back the reply alone would leave the
  // computer to move.
  ASSERT_EQ(match.Run("press Undo\nrun-until-turn"), "");
  EXPECT_TRUE(match.field().history.empty());
  // The restored record must equal the old one, reply included, so Redo has to bring back the same
  // reply and not just any answer to a7.
  ASSERT_EQ(match.Run("press Redo\nrun-until-turn"), "");
  EXPECT_EQ(RecordText(match.field()), before);
  EXPECT_EQ(Status(match), "White: place a coin");
}

TEST(BoardInterface, TheKeysAloneDriveAWholeMatch) {
  BoardMatch match;
  app::MatchSession& session = match.session();
  // With the draw rules on, the match ends however the computer's random draws fall.
  ASSERT_EQ(match.Run("toggle DrawRules on\nrun-until-turn"), "");
  engine::GameObject& cursor = *match.scene().Find("Keys")->GetComponent<KeyboardPlay>()->cursor;
  EXPECT_FALSE(cursor.activeSelf());  // until a key is used
  ASSERT_EQ(match.Run("key Right"), "");
  ASSERT_TRUE(cursor.activeSelf());
  const PlayerUI& highlights = *session.playerToMove()->ui;
  // The cursor must start on some lit cell; which one is left open, so any highlight within a tiny
  // distance will do.
  EXPECT_TRUE(std::any_of(highlights.highlightElements.begin(), highlights.highlightElements.end(),
                          [&](const engine::ComponentRef<HighlightElement>& highlight) {
                            return glm::distance(highlight->transform().position(),
                                                 cursor.transform().position()) < 1e-4f;
                          }));
  // Enter on the first highlight, and on the nearest one after each tap, with a step to the right
  // now and then, plays every turn of the person.
  const char* keys[] = {"key Enter", "key Enter", "key Right", "key Enter", "key Tab",
                        "key Enter", "key Tab",   "key Tab",   "key Enter", "key Down",
                        "key Enter", "key Tab",   "key Tab",   "key Tab",   "key Enter"};
  // Counts only keys sent on a person's turn; the cap ends the loop if the match does not finish,
  // and the check after it then fails.
  int pressed = 0;
  while (!session.Over() && pressed < 4000) {
    // The computer's turn passes here without keys, and the match may end during it, so the end
    // must also stop the wait.
    ASSERT_TRUE(session.RunUntil([&] { return session.PersonToMove() || session.Over(); },
                                 app::kTurnBound));
    if (session.PersonToMove()) {
      // The fifteen keys repeat in a cycle: a count of 15 uses index 0 again, and 17 uses index 2,
      // the step to the right.
      ASSERT_EQ(match.Run(keys[pressed++ % std::size(keys)]), "");
    }
  }
  EXPECT_TRUE(session.Over()) << app::ResultText(match.field(), false);
  EXPECT_FALSE(cursor.activeSelf());
}

TEST(BoardInterface, KeysPressUndoRedoAndRestart) {
  BoardMatch match;
  ASSERT_EQ(match.Run("run-until-turn\ntap w0\ntap a7\nrun-until-turn"), "");
  // Two moves, white's a7 and the computer's reply, so one U has to clear both and one Y has to
  // bring back both.
  const std::string played = RecordText(match.field());
  ASSERT_EQ(match.Run("key U\nrun-until-turn"), "");
  EXPECT_EQ(RecordText(match.field()), "");
  ASSERT_EQ(match.Run("key Y\nrun-until-turn"), "");
  EXPECT_EQ(RecordText(match.field()), played);
  ASSERT_EQ(match.Run("key R\nrun-until-turn"), "");
  EXPECT_EQ(RecordText(match.field()), "");
}

// The screen points of the board's points and the banks' slots, on a screen of this size.
std::vector<glm::vec3> PlacesOnScreen(BoardMatch& match, glm::vec2 screen) {
  std::vector<glm::vec3> places;
  const engine::Camera* camera = engine::Camera::main(match.scene());
  for (const engine::ComponentRef<Anchor>& anchor : match.game().anchors) {
    places.push_back(camera->WorldToScreenPoint(anchor->transform().position(), screen));
  }
  return places;
}

// The margin widens the rectangle on each side: with x 100, width 50 and margin 20, a point counts
// from above 80 to below 170. The widened edges themselves are outside.
bool Inside(const engine::Rect& rect, glm::vec3 point, float margin) {
  return point.x > rect.x - margin && point.x < rect.x + rect.width + margin &&
         point.y > rect.y - margin && point.y < rect.y + rect.height + margin;
}

// Rectangles that only touch do not overlap: one ending at x 10 and one starting there fail the
// strict 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(BoardInterface, TheControlsStayOnTheScreenAndOffTheBoardAndTheBanksAtEverySize) {
  const auto ui = std::make_shared<engine::RecordingUi>();
  engine::Gui::Shared().SetBackend(ui);
  BoardMatch match(kPersons);
  ASSERT_EQ(match.Run("run-until-turn"), "");
  for (const glm::vec2 size : {glm::vec2(640, 480), glm::vec2(800, 600), glm::vec2(1024, 768),
                               glm::vec2(1280, 720), glm::vec2(1920, 1080), glm::vec2(2560, 1080),
                               glm::vec2(1280, 1024)}) {
    const float scale = engine::InterfaceScale(size.x, size.y, 96.0f);
    ui->SetLayout({size.x, size.y, scale});
    // lastFrame() is read only after frames run with the new layout, so no rectangle of the
    // previous size is measured.
    match.session().RunFrame();
    match.session().RunFrame();
    const std::vector<glm::vec3> places = PlacesOnScreen(match, size);
    std::vector<engine::Rect> panels;
    for (const engine::DrawnItem& item : ui->lastFrame()) {
      const engine::Rect& r = item.rect;
      const std::string what = item.name + " at " + std::to_string(size.x) + "x" +
                               std::to_string(size.y);
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= size.x && r.y + r.height <= size.y)
          << what;
      // Half a coin's width around each place stays clear.
      for (glm::vec3 place : places) EXPECT_FALSE(Inside(r, place, 20.0f * scale)) << what;
      if (item.kind == engine::DrawnItem::Kind::panel) {
        // Each panel meets only those recorded before it, so a pair is compared once and no panel
        // is compared with itself.
        for (const engine::Rect& other : panels) EXPECT_FALSE(Overlap(r, other)) << what;
        panels.push_back(r);
      }
    }
    // The count keeps the loops above from passing because a panel was not drawn.
    EXPECT_EQ(panels.size(), 5u);  // the sides, the status, the moves, the sound, the actions
  }
  // Gui::Shared() outlives this test, so a fresh backend replaces the one that holds the last size
  // set here.
  engine::Gui::Shared().SetBackend(std::make_shared<engine::RecordingUi>());
}

}  // namespace
}  // namespace tessaro
