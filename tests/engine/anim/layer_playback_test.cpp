/*
 * Tests how one layer picks its state and clip time from its parameters, with no scene or objects
 * involved. The fixture owns the parameters and the layer that the playback reads, so a test sets
 * values or replaces the states and then calls Step. Results are pairs of state index and posed
 * clip time, the index being the place in layer.states. Since an earlier state wins over a later
 * one, the order of that list is part of each expectation.
 */
#include "engine/anim/layer_playback.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessaro::engine {
namespace {

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
  return std::make_shared<AnimationClip>(AnimationClip{name, length, loop, {}, {}});
}

// Asks for nothing itself: with trigger and parameter both empty, it is entered as the layer's
// default.
AnimatorState State(const char* name, std::shared_ptr<AnimationClip> clip) {
  return AnimatorState{name, std::move(clip), "", "", 1, false};
}
AnimatorState OnTrigger(const char* name, std::shared_ptr<AnimationClip> clip,
                        const char* trigger) {
  return AnimatorState{name, std::move(clip), trigger, "", 1, false};
}
// The state is wanted while the parameter equals the given number; a bool counts as 0 or 1. With
// hold, a once clip stays at its end instead of finishing the state.
AnimatorState When(const char* name, std::shared_ptr<AnimationClip> clip, const char* parameter,
                   int32_t equals, bool hold = false) {
  return AnimatorState{name, std::move(clip), "", parameter, equals, hold};
}

// A coin-like layer: idle by default, spins once on "Spin", is hidden while "Hide" is true.
class LayerPlaybackTest : public ::testing::Test {
 protected:
  LayerPlaybackTest() {
    parameters.Declare("Spin", AnimatorParameterType::Trigger);
    parameters.Declare("Hide", AnimatorParameterType::Bool);
    layer.states = {State("Idle", Clip("idle", 1.0f, true)),
                    When("Hidden", Clip("hide", 0.5f, false), "Hide", 1, true),
                    OnTrigger("Spin", Clip("spin", 0.5f, false), "Spin")};
  }

  // Steps once and answers which state is current and at which clip time it was posed.
  std::pair<int32_t, float> Step(float dt = 0.25f) {
    LayerPlayback::Frame frame = playback.Step(parameters, dt);
    return {playback.currentState(), frame.clipTime};
  }

  AnimatorParameters parameters;
  AnimatorLayer layer;
  // Declared after the layer it is built from. Tests replace layer.states afterwards and expect
  // the playback to follow, so it must work on this same layer and not on a copy.
  LayerPlayback playback{layer};
};

using Posed = std::pair<int32_t, float>;

TEST_F(LayerPlaybackTest, StartsInTheDefaultStateAndLoopsIt) {
  // No state has been entered before the first step, hence -1.
  EXPECT_EQ(playback.currentState(), -1);
  EXPECT_EQ(Step(), Posed(0, 0.0f));
  EXPECT_EQ(Step(), Posed(0, 0.25f));
  EXPECT_EQ(Step(0.5f), Posed(0, 0.75f));
  // 0.75 + 0.5 = 1.25, which wraps to 0.25 in a loop of length 1.
  EXPECT_EQ(Step(0.5f), Posed(0, 0.25f));
}

TEST_F(LayerPlaybackTest, TriggerStartsItsStateOnceAndIsConsumed) {
  Step();
  parameters.Set("Spin", AnimatorParameterType::Trigger, 1);
  EXPECT_EQ(Step(), Posed(2, 0.0f));
  EXPECT_EQ(parameters.Get("Spin", AnimatorParameterType::Trigger), 0);
  EXPECT_EQ(Step(), Posed(2, 0.25f));
  // The clip reaches its end: its last pose is shown, then the layer is back in its default.
  EXPECT_EQ(Step(), Posed(0, 0.5f));
  // The step before returned index 0 with time 0.5, the end of the spin; the idle clip itself is
  // posed from here on, starting at 0.
  EXPECT_EQ(Step(), Posed(0, 0.0f));
}

TEST_F(LayerPlaybackTest, NamedDefaultStateIsWhereTheLayerStartsAndReturns) {
  // The default is second in the list here, so starting at index 1 shows that the name counts, not
  // the position.
  layer.states = {OnTrigger("Spin", Clip("spin", 0.25f, false), "Spin"),
                  State("Idle", Clip("idle", 1.0f, true))};
  layer.defaultState = "Idle";
  EXPECT_EQ(Step().first, 1);
  parameters.Set("Spin", AnimatorParameterType::Trigger, 1);
  EXPECT_EQ(Step().first, 0);
  // The spin lasts a single step of 0.25, so the layer is back at index 1 at once.
  EXPECT_EQ(Step().first, 1);
}

TEST_F(LayerPlaybackTest, TriggerRestartsTheCurrentState) {
  parameters.Set("Spin", AnimatorParameterType::Trigger, 1);
  Step();
  Step();
  parameters.Set("Spin", AnimatorParameterType::Trigger, 1);
  // The spin was at 0.25; a fresh trigger takes it to 0, unlike a value condition that simply
  // stays true.
  EXPECT_EQ(Step(), Posed(2, 0.0f));
}

TEST_F(LayerPlaybackTest, ValueConditionKeepsItsStateWithoutRestartingAndHoldsTheEnd) {
  Step();
  parameters.Set("Hide", AnimatorParameterType::Bool, 1);
  EXPECT_EQ(Step(), Posed(1, 0.0f));
  EXPECT_EQ(Step(), Posed(1, 0.25f));
  EXPECT_EQ(Step(), Posed(1, 0.5f));
  // The clip is 0.5 long and held, so the time no longer moves while "Hide" is 1.
  EXPECT_EQ(Step(), Posed(1, 0.5f));
}

TEST_F(LayerPlaybackTest, EarlierStateWinsAndLeavesALaterTriggerSet) {
  parameters.Set("Hide", AnimatorParameterType::Bool, 1);
  parameters.Set("Spin", AnimatorParameterType::Trigger, 1);
  EXPECT_EQ(Step().first, 1);
  // A trigger is used up by the state it starts, not by a step that passes it over; this one waits
  // and starts the spin once "Hide" is cleared.
  EXPECT_EQ(parameters.Get("Spin", AnimatorParameterType::Trigger), 1);
  parameters.Set("Hide", AnimatorParameterType::Bool, 0);
  EXPECT_EQ(Step().first, 2);
}

TEST_F(LayerPlaybackTest, IntegerConditionsSelectByValue) {
  parameters.Declare("arms", AnimatorParameterType::Integer);
  // A state may have no clip; "None" is first and so serves as the default.
  layer.states = {State("None", nullptr), When("Walk", Clip("walk", 1.0f, true), "arms", 1),
                  When("Run", Clip("run", 1.0f, true), "arms", 2)};
  int32_t expected[] = {0, 2, 1, 1};
  int32_t arms[] = {0, 2, 1, 0};  // no state asks for 0: the last one stays
  for (int i = 0; i < 4; ++i) {
    parameters.Set("arms", AnimatorParameterType::Integer, arms[i]);
    EXPECT_EQ(Step().first, expected[i]) << "arms=" << arms[i];
  }
}

TEST_F(LayerPlaybackTest, StateWithFromAsksOnlyAfterThatState) {
  // A drawer: closed by default, opens while "Open" is true, closes after having been open.
  parameters.Declare("Open", AnimatorParameterType::Bool);
  AnimatorState closing = When("Closing", Clip("close", 0.5f, false), "Open", 0, true);
  // Limits the state to following "Opening"; without it, "Open" being 0 at the start would select
  // it at once.
  closing.from = "Opening";
  layer.states = {State("Closed", nullptr), When("Opening", Clip("open", 0.5f, false), "Open", 1,
                                                 true),
                  closing};
  // The fifth step enters "Closing" from "Opening"; in the sixth it stays, although the current
  // state is then no longer "Opening".
  int32_t expected[] = {0, 0, 1, 1, 2, 2, 1};
  int32_t open[] = {0, 0, 1, 1, 0, 0, 1};  // closed at first: the closing clip is not played
  for (int i = 0; i < 7; ++i) {
    parameters.Set("Open", AnimatorParameterType::Bool, open[i]);
    EXPECT_EQ(Step().first, expected[i]) << "step " << i;
  }
}

TEST_F(LayerPlaybackTest, EventsOfAOnceClipArePassedOnceEvenInOneLongStep) {
  auto clip = std::make_shared<AnimationClip>(
      AnimationClip{"opening", 2.0f, false, {}, {{2.0f, "StartAnimationEnded"}}});
  layer.states = {State("Opening", clip)};
  layer.states[0].hold = true;
  // This step poses time 0 whatever its dt, so the event at 2 is still ahead; the next one is
  // clamped to 2 and passes it, and after that the time stands still.
  EXPECT_TRUE(playback.Step(parameters, 0.1f).events.empty());
  EXPECT_EQ(playback.Step(parameters, 10.0f).events.size(), 1u);
  EXPECT_TRUE(playback.Step(parameters, 10.0f).events.empty());
}

}  // namespace
}  // namespace tessaro::engine
