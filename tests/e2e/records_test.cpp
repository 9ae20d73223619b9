// Records in the board scene: a record opened at the start, saved to a file, copied, and a bad
// record file given to `tessaro play`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board_match.h"
#include "engine/platform/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "match/move_list.h"
#include "match/status_line.h"
#include "tests/program_support/stand_in_program.h"
#include "rules/notation.h"
#include "run_tessaro.h"
#include "session/move_teller.h"

namespace tessaro {
namespace {

using testing::BoardMatch;

// Plays recorded games through the board scene with a person on both sides, so no computer move
// disturbs the expected positions. Records become move lists by replay on a bare field, go into
// the match controller, and are compared with what the field, the move list and the status line
// show. Saving, copying and undoing go through script commands, where an empty answer from Run
// means success. The last test runs the built program instead.
constexpr app::Sides kPersons{false, false};
// Placements, a mill of white's (c3 c4 c5) and its take of g4.
constexpr const char* kRecord = "d1 b6 e4 e3 f4 g4 c4 f2 d2 d3 c3 g7 c5 xg4";

// Replays the record on a scratch field and collects the move stored in each history entry, so the
// moves come out in playing order with the details the rules filled in.
std::vector<Move> MovesOf(const std::string& record) {
  MillsField field;
  EXPECT_TRUE(ApplyRecord(field, record).ok());
  std::vector<Move> moves;
  for (const MillsField::LastState& state : field.history) moves.push_back(state.lastMove);
  return moves;
}

const std::string& Status(BoardMatch& match) {
  return match.scene().Find("Status")->GetComponent<StatusLine>()->text();
}

TEST(BoardRecords, AnOpenedRecordReachesItsPositionWithItsMovesListedAndUndoTakesThemBack) {
  BoardMatch match(kPersons);
  // The record is opened before the first frame has run; the script then carries the scene on to
  // the next person's turn.
  ASSERT_TRUE(match.game().OpenRecord(MovesOf(kRecord)));
  ASSERT_EQ(match.Run("run-until-turn"), "");
  MillsField expected;
  ASSERT_TRUE(ApplyRecord(expected, kRecord).ok());
  EXPECT_EQ(RecordText(match.field()), kRecord);
  EXPECT_EQ(app::PointsText(match.field()), app::PointsText(expected));
  // The record has 14 entries, 13 placements and one take, and the take adds no line of its own.
  EXPECT_EQ(match.scene().Find("Moves")->GetComponent<MoveList>()->lines().size(), 13u);
  EXPECT_EQ(Status(match), "Black: place a coin");
  // The field is already up to date while coins may still be travelling, so they are given up to 5
  // seconds to come to rest before the points are checked.
  ASSERT_TRUE(match.session().RunUntil([&] { return match.CoinsMoving() == 0; }, 5.0f));
  for (const char* point : {"d1", "c5", "b6"}) {
    const Coin* coin = match.CoinAt(*ParsePoint(point));
    ASSERT_NE(coin, nullptr) << point;
    // White moves first, so d1 and c5 are white's and b6 is black's; the file letter b happens to
    // single out the black one.
    EXPECT_EQ(coin->black, point[0] == 'b') << point;
  }
  // Undo takes back only xg4: the mill at c5 stays, and white is again to choose a coin to take.
  ASSERT_EQ(match.Run("press Undo\nrun-until-turn\nexpect phase stealing"), "");
  EXPECT_EQ(RecordText(match.field()), "d1 b6 e4 e3 f4 g4 c4 f2 d2 d3 c3 g7 c5");
}

TEST(BoardRecords, ARecordWithAMoveThatIsNotLegalIsRefusedWhole) {
  BoardMatch match(kPersons);
  const Move placement = MovesOf("d1").front();
  // The second d1 falls on a taken point. The first alone would be legal, yet the history checked
  // below must stay empty.
  EXPECT_FALSE(match.game().OpenRecord({placement, placement}));
  ASSERT_EQ(match.Run("run-until-turn"), "");
  EXPECT_TRUE(match.field().history.empty());
}

TEST(BoardRecords, SaveWritesANewFileEachTimeAndCopyNeedsAClipboard) {
  const std::filesystem::path home = std::filesystem::path(::testing::TempDir()) / "records_home";
  // Files left by an earlier run would upset the count of exactly two saved files.
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home / "Documents");
  const testing::ScopedVariable homeVariable("HOME", home.string());
  // With no documents directory named in the environment, the saves are expected in Documents
  // under the temporary home.
  const testing::ScopedVariable documents("XDG_DOCUMENTS_DIR", std::nullopt);
  BoardMatch match(kPersons);
  ASSERT_EQ(match.Run("run-until-turn\ntap w0\ntap d1\nrun-until-turn\npress Save\npress Save"),
            "");
  std::vector<std::filesystem::path> saved;
  for (const auto& entry : std::filesystem::directory_iterator(home / "Documents")) {
    saved.push_back(entry.path());
    EXPECT_EQ(testing::ReadFile(entry.path().string()), "d1\n");
  }
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_TRUE(Status(match).starts_with("Saved to " + (home / "Documents").string() + "/tessaro-"))
      << Status(match);

  ASSERT_EQ(match.Run("press Copy"), "");
  EXPECT_EQ(Status(match), "No clipboard here");
  std::string copied;
  // The handler refers to a local string and the application object is shared, so it is taken out
  // again before the string goes out of scope.
  engine::Application::Shared().SetClipboard([&copied](const std::string& text) {
    copied = text;
    return true;
  });
  ASSERT_EQ(match.Run("press Copy"), "");
  engine::Application::Shared().SetClipboard({});
  EXPECT_EQ(copied, "d1");
  EXPECT_EQ(Status(match), "Record copied to the clipboard");
  ASSERT_EQ(match.Run("tap b0\ntap d2\nrun-until-turn"), "");
  EXPECT_EQ(Status(match), "White: place a coin");  // the notice lasts until the next move
}

TEST(BoardRecords, PlayStartsFromTheBeginningAfterABadRecordFileWithOneMessage) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "bad_record.txt";
  {
    // The inner scope closes the file, so its text is on disk before the program reads it.
    std::ofstream out(file);
    out << "d1 d1\n";
  }
  const testing::RunResult run =
      testing::RunTessaro("play --draw-rules --white-level easy --black-level easy --record " +
                              file.string(),
                          "", "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(run.status, 0) << run.err;
  // Moves are counted from 1: the first d1 is white's, the second is move 2 and black's. The bad
  // file costs one message but not the exit status.
  EXPECT_EQ(run.err, "error: record file \"" + file.string() +
                         "\": move 2 \"d1\": not legal here (black to move, placing)\n");
  EXPECT_NE(run.out.find("\n1. white "), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tessaro
