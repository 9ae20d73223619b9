/*
 * Checks the two halves of clip playback that need no scene: sampling a track's value at a time,
 * and working out clip time and the events passed between two times. Everything is built in place
 * with literal keys, so each expected number can be derived by hand.
 */
#include "engine/anim/animation_clip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro::engine {
namespace {

std::vector<std::string> Names(const std::vector<const AnimationEvent*>& events) {
  std::vector<std::string> names;
  for (const AnimationEvent* event : events) names.push_back(event->function);
  return names;
}

TEST(AnimationTrack, SamplesLinearlyBetweenKeysAndHoldsTheEnds) {
  // Key times start at 1, so times 0 and 9 lie outside the keys and take the end values. Between
  // them, 1.5 is a quarter of the way from 1 to 3: 360 / 4 = 90.
  AnimationTrack track{"", TrackProperty::rotation, 0, {{1.0f, {0, 0, 0}}, {3.0f, {0, 360, 0}}}};
  struct Case {
    float time;
    float yaw;
  } cases[] = {{0.0f, 0}, {1.0f, 0}, {1.5f, 90}, {2.0f, 180}, {3.0f, 360}, {9.0f, 360}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(track.Sample(c.time).y, c.yaw) << "t=" << c.time;
}

TEST(AnimationTrack, ActiveFlagStepsAtEachKey) {
  AnimationTrack track{"Lid", TrackProperty::active, 0, {{0.0f, {1}}, {1.0f, {0}}}};
  EXPECT_EQ(track.Sample(0.99f).x, 1.0f);
  EXPECT_EQ(track.Sample(1.0f).x, 0.0f);
}

TEST(AnimationTrack, ColourWithoutAlphaIsOpaque) {
  // The first key has three numbers and gets alpha 1; the second gives alpha 0, so halfway the
  // alpha is 0.5.
  AnimationTrack track{"Body", TrackProperty::color, 0, {{0.0f, {1, 0, 0}}, {1.0f, {0, 0, 1, 0}}}};
  EXPECT_EQ(track.Sample(0.0f), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(track.Sample(0.5f), glm::vec4(0.5f, 0, 0.5f, 0.5f));
}

TEST(AnimationClip, ClipTimeClampsOnceAndWrapsLoops) {
  AnimationClip once{"once", 2.0f, false, {}, {}};
  AnimationClip looped{"loop", 2.0f, true, {}, {}};
  EXPECT_FLOAT_EQ(once.ClipTime(5.0f), 2.0f);
  EXPECT_FLOAT_EQ(looped.ClipTime(5.0f), 1.0f);
  // A loop's exact end already counts as its start: 2 wraps to 0, where the once clip would stay
  // at 2.
  EXPECT_FLOAT_EQ(looped.ClipTime(2.0f), 0.0f);
}

TEST(AnimationClip, EventsPassedInAStep) {
  AnimationClip once{"once", 1.0f, false, {}, {{0.0f, "Begin"}, {0.5f, "Half"}, {1.0f, "End"}}};
  AnimationClip looped = once;
  looped.loop = true;
  // No event at the end here, since a loop's end and start are the same moment.
  looped.events = {{0.0f, "Begin"}, {0.5f, "Half"}};
  struct Case {
    const AnimationClip* clip;
    float from, to;
    std::vector<std::string> passed;
  } cases[] = {
      {&once, -1.0f, 0.0f, {"Begin"}},           // the first frame of a state
      {&once, 0.0f, 0.5f, {"Half"}},             // an event at the step's end is passed
      {&once, 0.5f, 0.6f, {}},                   // and not again
      {&once, 0.4f, 7.0f, {"Half", "End"}},      // one long step passes both, once each
      {&looped, 0.8f, 1.1f, {"Begin"}},          // wraps around the end of a loop
      {&looped, 0.3f, 5.3f, {"Begin", "Half"}},  // many loops in one step: once each
      {&looped, -1.0f, 0.0f, {"Begin"}},
  };
  // A step covers the times after "from" up to and including "to". Starting from -1 is what lets
  // an event at time 0 be passed.
  for (const Case& c : cases) {
    EXPECT_EQ(Names(c.clip->EventsPassed(c.from, c.to)), c.passed)
        << c.clip->name << " " << c.from << ".." << c.to;
  }
}

}  // namespace
}  // namespace tessaro::engine
