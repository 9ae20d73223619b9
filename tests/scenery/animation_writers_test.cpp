// The components that write a character's animation codes, on real scene objects and a real
// animator stepped by the frame loop, with the shared generator seeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/runtime/random.h"
#include "parameter_watch.h"
#include "scenery/animation_after_time.h"
#include "scenery/animation_codes.h"
#include "scenery/cop_animation_handler.h"
#include "scenery/running_cop.h"
#include "scenery/set_animator_active_delay.h"
#include "scenery/stadion_gues.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using testing::FrameCodes;
using testing::ParameterWatch;

// Stands in a frame's entry for a code that nobody wrote during that frame, which lets the tests
// tell a single write from one repeated in each frame.
constexpr std::int32_t kUnwritten = ParameterWatch::kUnwritten;
constexpr float kSixtyFps = 1.0f / 60.0f;
constexpr double kSlack = 1e-3;  // seconds: float time summed over many frames

// The prop that each arm code holds; every other code holds none.
const std::map<std::int32_t, std::string> kPropOfCode = {
    {23, "glock"}, {24, "glock"},   {25, "glock"},    {26, "glock"},
    {27, "glock"}, {22, "crowbar"}, {33, "crowbar"},  {34, "crowbar"},
    {28, "axe"},   {29, "axe"},     {7, "cigarette"},
};

// Gives a list of one name or none, in the form Shown() returns, so that the two compare directly.
std::vector<std::string> PropsOf(std::int32_t code) {
  const auto found = kPropOfCode.find(code);
  if (found == kPropOfCode.end()) return {};
  return {found->second};
}

// A character whose animator keeps the codes written to it, with the four hand props, all shown,
// below its right hand.
class CharacterTest : public ::testing::Test {
 protected:
  // The seed is fixed before a test adds its components, so the random waits and choices are the
  // same in each run. The props start switched on, which makes a component that hides them, or
  // leaves them alone, visible in Shown().
  CharacterTest() {
    engine::Random::Shared().Seed(11);
    animator = character.AddComponent<engine::Animator>();
    animator->controller = testing::CodesController();
    for (const char* name : {"axe", "cigarette", "crowbar", "glock"}) {
      props[name] = &runner.Create(name, &hand);
    }
  }

  template <class T>
  T& Add() {
    return *character.AddComponent<T>();
  }

  // Returns the handler so that a test can still change its fields, such as switchTime or
  // randomMoves, before Begin() starts the scene.
  CopAnimationHandler& AddHandler(std::vector<ArmAnims> arms, std::vector<LegAnims> legs) {
    auto& handler = Add<CopAnimationHandler>();
    handler.ani = animator;
    handler.armAnimations = std::move(arms);
    handler.legAnimations = std::move(legs);
    handler.cigarette = props["cigarette"];
    handler.glock = props["glock"];
    handler.axe = props["axe"];
    handler.crowbar = props["crowbar"];
    handler.switchTime = 4.0f;
    return handler;
  }

  // Begins the scene, the watch on the animator's object, and runs the first frame.
  void Begin() {
    // The watch follows the animator's object, not the writer's, as the two differ when a guest's
    // model sits below its seat. After the first frame frames() has one entry, so front() and
    // back() may be read.
    watch = animator->gameObject().AddComponent<ParameterWatch>();
    runner.Begin();
    runner.Frame(kSixtyFps);
  }

  const std::vector<FrameCodes>& frames() const { return watch->frames; }

  bool NothingWritten() const {
    return std::all_of(frames().begin(), frames().end(), [](const FrameCodes& codes) {
      return codes.arms == kUnwritten && codes.legs == kUnwritten;
    });
  }

  // The map is walked in key order, so the names come out sorted whatever order the props were
  // switched in.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& [name, prop] : props) {
      if (prop->activeSelf()) shown.push_back(name);
    }
    return shown;
  }

  // The order of these members matters: each object is created through the runner, and the hand
  // needs the character as its parent.
  testing::SceneRunner runner{"Street"};
  engine::GameObject& character = runner.Create("Cop");
  engine::GameObject& hand = runner.Create("Hand.R", &character);
  std::map<std::string, engine::GameObject*> props;
  engine::Animator* animator = nullptr;
  ParameterWatch* watch = nullptr;
};

TEST_F(CharacterTest, EveryArmCodeShowsOnlyItsOwnPropOrNone) {
  CopAnimationHandler& handler = AddHandler({}, {});
  // Keeps the handler from switching by itself, so the props change only through the direct calls
  // to SetProps below.
  handler.randomMoves = false;
  Begin();
  for (const engine::EnumEntry& entry : EnumEntries(ArmAnims{})) {
    // Shows all four again before each code, so a prop that SetProps forgets to hide cannot pass
    // because an earlier code had hidden it.
    for (auto& [name, prop] : props) prop->SetActive(true);
    handler.SetProps(static_cast<ArmAnims>(entry.value));
    EXPECT_EQ(Shown(), PropsOf(entry.value)) << entry.name;
  }
  // None of these numbers is a key of kPropOfCode, so each must leave the hand empty.
  for (const std::int32_t nothing : {0, 4, 19, 35}) {
    handler.SetProps(static_cast<ArmAnims>(nothing));
    EXPECT_EQ(Shown(), std::vector<std::string>{}) << nothing;
  }
}

TEST_F(CharacterTest, SwitchesNoSoonerThanTheSwitchTimeAndBeforeHalfAsLongAgain) {
  AddHandler({ArmAnims::smoking, ArmAnims::Phone, ArmAnims::glockAim, ArmAnims::crowHit},
             {LegAnims::Idle, LegAnims::walk});
  Begin();
  std::vector<double> switches;
  // Two minutes of frames. With gaps of at most about 6 seconds that gives some 20 switches even
  // in the slowest case, which the count below relies on.
  for (int frame = 0; frame < 120 * 60; ++frame) {
    runner.Frame(kSixtyFps);
    const FrameCodes& codes = frames().back();
    if (codes.arms == kUnwritten) {
      EXPECT_EQ(codes.legs, kUnwritten) << "both layers switch together";
      continue;
    }
    switches.push_back(codes.time);
    // 5 and 1 are the codes of the two leg animations handed to the handler.
    EXPECT_TRUE(codes.legs == 5 || codes.legs == 1) << codes.legs;
    EXPECT_EQ(Shown(), PropsOf(codes.arms)) << "after switching to " << codes.arms;
  }
  ASSERT_GE(switches.size(), 20u);
  std::vector<double> gaps;
  for (std::size_t i = 1; i < switches.size(); ++i) gaps.push_back(switches[i] - switches[i - 1]);
  const auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
  EXPECT_GE(*shortest, 4.0 - kSlack);
  // The longest wait is 4 seconds plus half of that, 6 in all, and one frame more because a switch
  // can only happen when a frame runs.
  EXPECT_LE(*longest, 6.0 + kSixtyFps + kSlack);
  // A fixed extra wait would also pass the two bounds above. Rounding to frames moves a gap by
  // about 0.017 seconds, so a spread over 0.1 must come from the draw.
  EXPECT_GT(*longest - *shortest, 0.1) << "the extra wait is drawn anew";
}

TEST_F(CharacterTest, HandlerWithoutRandomMovesWritesNothing) {
  AddHandler({ArmAnims::smoking}, {LegAnims::walk}).randomMoves = false;
  Begin();
  // Long enough for three switches at the 4 to 6 seconds the handler would otherwise wait.
  runner.RunFor(20.0f, kSixtyFps);
  EXPECT_TRUE(NothingWritten());
  EXPECT_EQ(Shown().size(), 4u) << "the props are left as the scene has them";
}

// The scene is expected to give codes in both lists; an empty one leaves its layer alone.
TEST_F(CharacterTest, AnEmptyCodeListLeavesItsLayerAndThePropsAlone) {
  // A switch time of 1 means gaps of up to 1.5 seconds, so 10 seconds hold at least six switches;
  // asking for five leaves some room.
  AddHandler({}, {LegAnims::ducking}).switchTime = 1.0f;
  Begin();
  runner.RunFor(10.0f, kSixtyFps);
  const auto legsWritten = std::count_if(frames().begin(), frames().end(), [](const auto& codes) {
    EXPECT_EQ(codes.arms, kUnwritten);
    return codes.legs == 36;
  });
  EXPECT_GE(legsWritten, 5);
  // The props follow the arm code, and as none is drawn here all four stay shown.
  EXPECT_EQ(Shown().size(), 4u);
}

TEST_F(CharacterTest, AnEmptyLegListStillSwitchesTheArmsAndTheirProp) {
  AddHandler({ArmAnims::fireaxIdle}, {}).switchTime = 1.0f;
  Begin();
  runner.RunFor(10.0f, kSixtyFps);
  const auto armsWritten = std::count_if(frames().begin(), frames().end(), [](const auto& codes) {
    EXPECT_EQ(codes.legs, kUnwritten);
    return codes.arms == 28;
  });
  EXPECT_GE(armsWritten, 5);
  // Code 28 holds the axe, so the other three props must have been hidden even though the leg list
  // is empty.
  EXPECT_EQ(Shown(), std::vector<std::string>{"axe"});
}

TEST_F(CharacterTest, AnimationAfterTimeWithTheDefaultRateNeverWrites) {
  auto& timer = Add<AnimationAfterTime>();
  timer.ani = animator;
  // The rate is the one setting left alone; with a rate of 3, as in the next test, the same timer
  // does write.
  timer.armAnim = ArmAnims::hello;
  Begin();
  runner.RunFor(10.0f, kSixtyFps);
  EXPECT_TRUE(NothingWritten());
}

// CharacterTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base. The parameter is the seed.
class AnimationAfterTimeTest : public CharacterTest,
                               public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(AnimationAfterTimeTest, WritesWithinItsRateAndInEveryFrameAfter) {
  // Replaces the fixture's seed before the scene begins, so each run plays through its own random
  // sequence.
  engine::Random::Shared().Seed(GetParam());
  auto& timer = Add<AnimationAfterTime>();
  timer.ani = animator;
  timer.armAnim = ArmAnims::hello;
  // The leg field takes an ArmAnims value too; its number, 18, is what must arrive on the leg
  // layer.
  timer.legAnim = ArmAnims::wallHang;
  timer.rate = 3.0f;
  Begin();
  // Twice the rate, so at least 3 seconds of frames remain after the first write to show that it
  // goes on.
  runner.RunFor(6.0f, kSixtyFps);
  const auto first = std::find_if(frames().begin(), frames().end(),
                                  [](const FrameCodes& codes) { return codes.arms != kUnwritten; });
  ASSERT_NE(first, frames().end());
  // The rate is an upper bound for the wait, not its length, so only lateness is checked.
  EXPECT_LE(first->time - frames().front().time, 3.0 + kSlack);
  for (auto codes = first; codes != frames().end(); ++codes) {
    EXPECT_EQ(codes->arms, 16) << "at " << codes->time;
    EXPECT_EQ(codes->legs, 18) << "at " << codes->time;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnimationAfterTimeTest, ::testing::Values(1u, 2u, 3u, 4u, 5u));

TEST_F(CharacterTest, RunningCopRunsThenAimsWithThePistolFromTwoPointTwoSecondsOn) {
  auto& cop = Add<RunningCop>();
  cop.ani = animator;
  cop.gun = props["glock"];
  for (auto& [name, prop] : props) prop->SetActive(false);
  Begin();
  ASSERT_EQ(frames().size(), 1u);
  EXPECT_EQ(frames()[0].arms, 2);
  EXPECT_EQ(frames()[0].legs, 2);
  const double start = frames()[0].time;
  // Holds the place of frame 0, which Begin() already ran, so that gunShown[i] and frames()[i]
  // speak of the same frame.
  std::vector<bool> gunShown{false};
  for (int frame = 0; frame < 4 * 60; ++frame) {
    runner.Frame(kSixtyFps);
    gunShown.push_back(props["glock"]->activeSelf());
  }
  std::vector<std::size_t> aims;
  // Starts at 1 because frame 0 holds the running codes; any later write counts as an aim.
  for (std::size_t i = 1; i < frames().size(); ++i) {
    if (frames()[i].arms != kUnwritten || frames()[i].legs != kUnwritten) aims.push_back(i);
  }
  ASSERT_EQ(aims.size(), 1u) << "the cop never leaves the aim";
  const FrameCodes& aim = frames()[aims[0]];
  EXPECT_EQ(aim.arms, 27);
  EXPECT_EQ(aim.legs, 5);
  EXPECT_GE(aim.time - start, 2.2 - kSlack);
  // At 60 frames a second 2.2 seconds are 132 frames, and rounding may push the aim one frame
  // later.
  EXPECT_LE(aim.time - start, 2.2 + kSixtyFps + kSlack);
  for (std::size_t i = 0; i < gunShown.size(); ++i) {
    // The pistol must appear in the very frame that writes the aim and stay out from then on.
    EXPECT_EQ(gunShown[i], i >= aims[0]) << "frame " << i;
  }
  EXPECT_EQ(Shown(), std::vector<std::string>{"glock"});
}

struct GuestCase {
  bool sitting;
  bool animatorBelow;  // the guest's model sits below the object that holds the component
};

class StadionGuesTest : public CharacterTest, public ::testing::WithParamInterface<GuestCase> {};

TEST_P(StadionGuesTest, SitsOnceFromTheStartUnlessToldNotTo) {
  engine::GameObject* holder = &character;
  if (GetParam().animatorBelow) {
    holder = &runner.Create("Seat");
    // Moves the character with its animator below the seat, so the component has to look for the
    // animator among its children.
    character.SetParent(holder);
  }
  holder->AddComponent<StadionGues>()->sitting = GetParam().sitting;
  Begin();
  runner.RunFor(3.0f, kSixtyFps);
  std::vector<FrameCodes> written;
  std::copy_if(
      frames().begin(), frames().end(), std::back_inserter(written),
      [](const FrameCodes& codes) { return codes.arms != kUnwritten || codes.legs != kUnwritten; });
  if (!GetParam().sitting) {
    EXPECT_TRUE(written.empty());
    return;
  }
  ASSERT_EQ(written.size(), 1u);
  // The write falls in the first frame, and the size check above shows that it is not repeated.
  EXPECT_EQ(written[0].time, frames().front().time);
  EXPECT_EQ(written[0].arms, kUnwritten);
  EXPECT_EQ(written[0].legs, 3);
}

INSTANTIATE_TEST_SUITE_P(Guests, StadionGuesTest,
                         ::testing::Values(GuestCase{true, false}, GuestCase{false, false},
                                           GuestCase{true, true}, GuestCase{false, true}));

TEST_F(CharacterTest, SetAnimatorActiveDelaySwitchesTheAnimatorOnOnlyOnceStarted) {
  // Switched off before the scene begins, so any later change to enabled must come from the
  // routine.
  animator->SetEnabled(false);
  auto& delay = Add<SetAnimatorActiveDelay>();
  delay.delay = 1.5f;
  Begin();
  // Far beyond the delay of 1.5 seconds, so a routine that started with the scene would have shown
  // itself.
  runner.RunFor(8.0f, kSixtyFps);
  EXPECT_FALSE(animator->enabled()) << "nothing starts the routine by itself";
  delay.StartRoutine(delay.StartAnim(delay.delay));
  // 1.4 seconds stop just short of the delay and the next 0.2 pass it, which brackets the moment
  // of switching on.
  runner.RunFor(1.4f, kSixtyFps);
  EXPECT_FALSE(animator->enabled());
  runner.RunFor(0.2f, kSixtyFps);
  EXPECT_TRUE(animator->enabled());
}

}  // namespace
}  // namespace tessaro
