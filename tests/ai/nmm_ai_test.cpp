#include "ai/nmm_ai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ai/fixed_bits.h"
#include "engine/runtime/manual_thread_pool.h"
#include "positions.h"

namespace tessaro {
namespace {

// The computer's reply one ply deep, with no list reversed: from the start it places on a7; after
// white's a7 it places on d7 (it blocks one of a7's two slides).
const Move kFromStart(Coord(7, 0), Coord(0, 0));
const Move kAfterA7(Coord(8, 0), Coord(0, 3));

// An opponent whose background tasks run only when the test says, on a clock the test steps.
class HandOff : public ::testing::Test {
 protected:
  HandOff() { ai = MakeAi(); }

  std::unique_ptr<NmmAi> MakeAi() {
    auto made = std::make_unique<NmmAi>(AiServices{&bits, &pool, &log, &clock});
    made->fullDepth = 1;
    made->aiMoveDone.AddListener([this](const Move& move) { announced.push_back(move); });
    return made;
  }

  void Frame(float seconds) {
    clock.Advance(seconds);
    ai->PollResponse();
  }

  // Polls frames of `seconds` until something is announced; the number of frames it took.
  int FramesUntilAnnounced(float seconds) {
    const std::size_t before = announced.size();
    for (int frame = 1; frame <= 100; ++frame) {
      Frame(seconds);
      if (announced.size() > before) return frame;
    }
    return 0;
  }

  engine::ManualThreadPool pool;
  engine::Time clock;
  engine::Log log{"test", false};
  FixedBits bits{testing::BitsWithOnesAt({})};
  std::unique_ptr<NmmAi> ai;
  std::vector<Move> announced;
  MillsField start;
  std::unique_ptr<MillsField> afterA7 = testing::Play("a7");
};

TEST_F(HandOff, AnnouncesAnInstantResultOnceTheFrameTimeReachesOneSecond) {
  struct Case {
    float frame;
    float timeScale;
    int frames;
  };
  const Case cases[] = {{0.25f, 1, 4}, {0.375f, 1, 3}, {0.5f, 1, 2}, {1, 1, 1},
                        {3, 1, 1},     {0.5f, 0.5f, 4}};  // frame time is scaled time
  for (const Case& c : cases) {
    ai = MakeAi();
    clock.timeScale = c.timeScale;
    ai->GetNextMove(start);
    EXPECT_EQ(pool.RunAll(), 1u);  // one task per request
    announced.clear();
    EXPECT_EQ(FramesUntilAnnounced(c.frame), c.frames) << c.frame << " s frames";
    EXPECT_EQ(announced, std::vector<Move>{kFromStart});
    for (int i = 0; i < 5; ++i) Frame(c.frame);
    EXPECT_EQ(announced.size(), 1u) << "announced twice";
  }
}

TEST_F(HandOff, AnnouncesASlowSearchAtTheFirstPollAfterItEnds) {
  Frame(2.0f);  // without a request a poll only adds the time
  EXPECT_EQ(ai->thinkingTime, 2.0f);
  ai->GetNextMove(start);
  EXPECT_EQ(ai->thinkingTime, 0.0f);
  for (int i = 0; i < 30; ++i) Frame(0.1f);
  EXPECT_TRUE(announced.empty());
  pool.RunAll();
  Frame(0.1f);
  EXPECT_EQ(announced, std::vector<Move>{kFromStart});
}

TEST_F(HandOff, DropsTheOlderOfTwoRequestsAndWaitsAFullSecondForTheNewer) {
  ai->GetNextMove(start);
  Frame(0.75f);
  ai->GetNextMove(*afterA7);  // starts the clock again
  EXPECT_EQ(ai->currentThinkId, 2);
  pool.RunAll();  // the queue now holds the old result, then the newest
  Frame(0.75f);
  EXPECT_TRUE(announced.empty());
  Frame(0.25f);  // one second since the newer request: the old result is dropped
  EXPECT_TRUE(announced.empty());
  Frame(0.0f);  // and the newest announced in the next frame
  EXPECT_EQ(announced, std::vector<Move>{kAfterA7});
  for (int i = 0; i < 5; ++i) Frame(1.0f);
  EXPECT_EQ(announced.size(), 1u);
}

TEST_F(HandOff, AnnouncesNothingAfterCancel) {
  ai->GetNextMove(start);
  ai->CancelAiMove(start);
  pool.RunAll();
  for (int i = 0; i < 10; ++i) Frame(1.0f);
  EXPECT_TRUE(announced.empty());
}

TEST_F(HandOff, SearchesThePositionAsItWasAtTheRequest) {
  auto live = testing::Play("");
  ai->GetNextMove(*live);
  live->DoMove(kFromStart, false);  // the match goes on while the task waits
  pool.RunAll();
  EXPECT_EQ(FramesUntilAnnounced(1.0f), 1);
  EXPECT_EQ(announced, std::vector<Move>{kFromStart});
}

TEST_F(HandOff, ANewerRequestLeavesTheRunningTaskItsOwnPosition) {
  ai->GetNextMove(start);
  ai->GetNextMove(*afterA7);
  ASSERT_TRUE(pool.RunOne());
  EXPECT_EQ(ai->SearchedNodes(), 24);  // one ply from the start; after a7 there are 23 moves
  ASSERT_TRUE(pool.RunOne());
  EXPECT_EQ(ai->SearchedNodes(), 24 + 23);
}

TEST_F(HandOff, ATaskOutlivesItsOpponentSafely) {
  ai->GetNextMove(start);
  ai.reset();
  EXPECT_EQ(pool.RunAll(), 1u);
}

TEST_F(HandOff, SuccessiveSearchesGoOnThroughTheRandomTable) {
  ai->GetNextMove(start);
  ai->GetNextMove(start);
  pool.RunAll();
  EXPECT_EQ(ai->randomBools().randomBoolCounter, 2);  // one list per depth-1 search
}

// The easy and strong levels go through the same hand-off: one task, one result after a second,
// a legal move of the board's side to move, and the take after a mill as a request of its own.
TEST_F(HandOff, AnnouncesTheEasyAndStrongLevelsMovesTheSameWay) {
  const std::unique_ptr<MillsField> millReady = testing::Play("a7 a1 d7 d1");
  for (Level level : {Level::easy, Level::strong}) {
    ai = MakeAi();
    ai->level = level;
    ai->levelOptions.strongLimits = SearchLimits{.depth = 3};
    announced.clear();
    ai->GetNextMove(*millReady);
    EXPECT_EQ(pool.RunAll(), 1u);
    EXPECT_EQ(FramesUntilAnnounced(0.5f), 2) << LevelName(level);
    ASSERT_EQ(announced.size(), 1u);
    const std::vector<Move> legal = millReady->GetAvailableMoves(true);
    EXPECT_NE(std::find(legal.begin(), legal.end(), announced[0]), legal.end());
    EXPECT_GT(ai->SearchedNodes(), 0);
  }
  const std::unique_ptr<MillsField> toTake = testing::Play("a7 a1 d7 d1 g7");
  ASSERT_EQ(toTake->currState, MillsState::stealing);
  announced.clear();
  ai->GetNextMove(*toTake);
  pool.RunAll();
  FramesUntilAnnounced(1.0f);
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].to, Coord(7, 0)) << "a take goes to the lowest free slot";
}

}  // namespace
}  // namespace tessaro
