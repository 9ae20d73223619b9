/*
 * Checks in which frame a component's coroutines continue, and how they end. The component logs
 * steps as "step@frame", the clock restarts at zero for each test, and frames last 0.25 s, which
 * floating point holds exactly, so due times can be compared without rounding. Starting a routine
 * runs it at once up to its first wait; from then on the frame loop resumes it until it finishes,
 * is stopped or loses its object.
 */
#include <gtest/gtest.h>

#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace tessaro::engine {
namespace {

// Notes the frame in which each step of its routines runs.
class Waiter : public Component {
 public:
  std::vector<std::string> log;
  RoutineHandle kept;

  void Note(const std::string& step) {
    log.push_back(step + "@" + std::to_string(Time::Shared().frameCount));
  }

  // The step is passed by value so that the coroutine keeps its own copy; a reference could dangle
  // by the time the wait is over.
  Routine WaitThenNote(float seconds, std::string step) {
    co_await WaitSeconds{seconds};
    Note(step);
  }

  // Has no end of its own, so it runs until it is stopped or its object is destroyed.
  Routine EveryFrame() {
    for (;;) {
      Note("tick");
      co_await NextFrame{};
    }
  }

  // Stops itself through its kept handle and starts its successor, as a repeating routine does.
  Routine Repeating(int generation) {
    Note("gen" + std::to_string(generation));
    co_await WaitSeconds{0.5f};
    // The routine is still executing here and reads generation on the next line, so stopping it
    // must not free its state before it has left its body.
    StopRoutine(kept);
    if (generation < 3) kept = StartRoutine(Repeating(generation + 1));
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    Time::Shared() = Time{};
    auto scene = std::make_unique<Scene>("Test");
    waiter = scene->CreateObject("W").AddComponent<Waiter>();
    // Ownership moves to the manager, while waiter goes on pointing at the component inside the
    // scene.
    manager.Activate(std::move(scene));
  }
  void Frames(int count) { loop.RunFrames(count, 0.25f); }

  ComponentRegistry registry;
  SceneManager manager{registry, ".", Time::Shared()};
  FrameLoop loop{manager, Time::Shared()};
  Waiter* waiter = nullptr;
};

TEST_F(RoutineTest, WaitSecondsContinuesInTheFirstFrameWhoseTimeHasPassed) {
  loop.RunFrame(0.25f);  // frame 1, time 0.25
  waiter->StartRoutine(waiter->WaitThenNote(1.0f, "one second"));
  waiter->StartRoutine(waiter->WaitThenNote(0.6f, "0.6 s"));
  Frames(6);
  // Started at 0.25: due at 1.25 (frame 5) and at 0.85, first reached at 1.0 (frame 4).
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"0.6 s@4", "one second@5"}));
}

TEST_F(RoutineTest, ZeroWaitAndNextFrameContinueInTheNextFrame) {
  waiter->StartRoutine(waiter->WaitThenNote(0.0f, "zero"));
  waiter->StartRoutine(waiter->EveryFrame());
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"tick@0"})) << "runs up to its first wait";
  Frames(2);
  // In frame 1 "zero" comes before "tick": both are due, and they continue in the order in which
  // they were started.
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"tick@0", "zero@1", "tick@1", "tick@2"}));
}

TEST_F(RoutineTest, StoppedRoutinesNeverContinue) {
  RoutineHandle handle = waiter->StartRoutine(waiter->EveryFrame());
  Frames(1);
  waiter->StopRoutine(handle);
  waiter->StopRoutine(handle);  // twice is harmless
  // An empty handle is accepted as well and stops nothing.
  waiter->StopRoutine(RoutineHandle{});
  Frames(2);
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"tick@0", "tick@1"}));
  EXPECT_EQ(waiter->scene().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndStartItsSuccessor) {
  waiter->kept = waiter->StartRoutine(waiter->Repeating(1));
  Frames(8);
  // Half a second is two frames, so the generations start at frames 0, 2 and 4. The third ends at
  // frame 6 without a successor, and the 8 frames leave room to show that nothing follows.
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"gen1@0", "gen2@2", "gen3@4"}));
  EXPECT_EQ(waiter->scene().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
  waiter->StartRoutine(waiter->EveryFrame());
  ObjectRef object = waiter->gameObject();
  // The destruction takes effect at the end of the next frame, so one frame must pass before the
  // checks.
  manager.activeScene()->Destroy(*object);
  Frames(1);
  EXPECT_FALSE(object);
  EXPECT_EQ(manager.activeScene()->routines().runningCount(), 0u);
  Frames(1);  // nothing left to resume; the destroyed component is never touched
}

}  // namespace
}  // namespace tessaro::engine
