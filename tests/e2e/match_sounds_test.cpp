// What a player hears over a match of the board scene, through the recording audio backend.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board_match.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recorded_audio.h"

namespace tessaro {
namespace {

using testing::BoardMatch;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr app::Sides kPersons{false, false};

// The script of two people taking turns, each turn a tap on a source and one on a target.
std::string Turns(const std::vector<std::pair<const char*, const char*>>& turns) {
  std::string script;
  for (const auto& [source, target] : turns) {
    script += "run-until-turn\ntap " + std::string(source) + "\ntap " + target + "\n";
  }
  return script;
}

// A game that black wins with its second take (xf4), which leaves white without a move: the
// eighteen placements, a slide each, black's mill a4-b4-c4 and its take of b2, a slide each,
// black's mill d7-d6-d5 and its take of f4.
const std::string kBlackWins = Turns({
    {"w0", "a7"}, {"b0", "a4"}, {"w1", "a1"}, {"b1", "d7"}, {"w2", "b4"}, {"b:2", "b6"},
    {"w3", "d6"}, {"b3", "f6"}, {"w4", "g7"}, {"b:4", "d5"}, {"w5", "f4"}, {"b5", "g4"},
    {"w6", "c5"}, {"b:6", "c4"}, {"w7", "e5"}, {"b7", "e4"}, {"w8", "g1"}, {"b8", "d1"},
    {"b4", "b2"}, {"b6", "b4"}, {"b2", "b0"}, {"d6", "b6"}, {"f6", "d6"}, {"f4", "b1"},
});

class MatchSounds : public ::testing::Test {
 protected:
  MatchSounds() { engine::AudioService::SetShared(audio); }
  ~MatchSounds() override {
    engine::AudioService::SetShared(std::make_shared<engine::SilentAudio>());
  }

  std::shared_ptr<engine::RecordedAudio> audio = std::make_shared<engine::RecordedAudio>();
};

TEST_F(MatchSounds, EveryPlacementLandingMillTakeAndTheWinIsHeardInTurn) {
  BoardMatch match(kPersons);
  ASSERT_EQ(match.Run(kBlackWins + "run-until-over\nexpect phase gameover\n"), "");
  ASSERT_TRUE(match.session().RunUntil([&] { return match.CoinsMoving() == 0; }, 5.0f));

  std::vector<std::string> heard(18, "place");
  for (const char* sound : {"land", "land", "mill", "take", "land", "land", "mill", "take", "win"}) {
    heard.push_back(sound);
  }
  EXPECT_THAT(audio->Names(), ElementsAreArray(heard));
}

TEST_F(MatchSounds, ControlsClickAndAnUndonePlacementIsHeardLeavingTheBoard) {
  BoardMatch match(kPersons);
  ASSERT_EQ(match.Run(Turns({{"w0", "a7"}, {"b0", "a1"}})), "");
  ASSERT_TRUE(match.session().RunUntil([&] { return match.CoinsMoving() == 0; }, 5.0f));
  audio->played.clear();

  ASSERT_EQ(match.Run("press Undo\nwait 2\ntoggle DrawRules on\n"), "");
  // Undo's click and the coin leaving start in the same frame (the button's own listener first);
  // a switch flipped clicks as a button does.
  EXPECT_THAT(audio->Names(), ElementsAre("take", "click", "click"));
}

TEST_F(MatchSounds, TheVolumeStepsAndTheMuteSwitchBelowTheControlsHold) {
  BoardMatch match(kPersons);
  ASSERT_EQ(match.Run("press Quieter\npress Quieter\n"), "");
  EXPECT_NEAR(audio->volume(), 0.4f, 1e-6f);
  ASSERT_EQ(match.Run("toggle Mute on\n" + Turns({{"w0", "a7"}}) + "wait 2\npress Undo\nwait 2\n"),
            "");
  EXPECT_TRUE(audio->muted());
  // Only the two steps were heard, at the volume each left.
  ASSERT_THAT(audio->Names(), ElementsAre("click", "click"));
  EXPECT_NEAR(audio->played[1].gain, 0.6f * 0.4f, 1e-6f);
}

}  // namespace
}  // namespace tessaro
