/*
 * Runs a cop as a state machine built on flags. While `ready` is set, Update draws an activity and
 * a point whenever there is no aim, then steers there through Approach. Walks and runs end on
 * arrival; the other three activities hand over to a routine that plays the pose, waits and clears
 * `destermine_new_aim`, so the next Update draws again. The `in_` flags keep Update from steering
 * or starting a second routine meanwhile. Start must come first, as it looks up the agent and
 * fills the point lists.
 */
#include "scenery/test_script.h"

#include <array>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"

namespace tessaro {
namespace {

// Must match the entries of `points` and the tests of `drawn` against 0 to 4 in ChooseNewAim.
constexpr int kActivityCount = 5;
constexpr float kHeadway = 0.05f;  // units closer that count as getting on
constexpr float kWorkSeconds = 5.0f;
constexpr float kPickUpSeconds = 2.0f;

}  // namespace

std::optional<std::string> Test_script::Problem() const {
  if (walk_speed < 0.0f) return "walk_speed must not be negative";
  if (run_speed < 0.0f) return "run_speed must not be negative";
  return std::nullopt;
}

void Test_script::Start() {
  agent = GetComponent<engine::NavMeshAgent>();
  // These offsets and angles are local to the seat or stealing point, because the routines make
  // the cop its child before applying them.
  sitting_position = {0.0f, 0.0f, 0.0f};
  sitting_Rotation = {180.0f, -90.0f, -90.0f};
  stealing_position = {0.0f, 0.04185915f, -0.07200003f};
  stealing_Rotation = {0.0f, 180.0f, 0.0f};
  const std::array<std::pair<const char*, std::vector<engine::ObjectRef>*>, 4> lists{{
      {"waypoint", &way_points},
      {"sittingpoint", &Sitting_points},
      {"stealingpoint", &Stealing_points},
      {"pickuppoint", &pick_up_points},
  }};
  for (const auto& [tag, list] : lists) {
    // Entries already in a list are dropped, so only objects found by tag serve as points.
    list->clear();
    for (engine::GameObject* point : scene().FindGameObjectsWithTag(tag)) list->push_back(point);
  }
}

// The blocks run one after the other, so an aim drawn within reach is reached in the same frame.
void Test_script::Update() {
  if (!ready) return;
  if (!destermine_new_aim || !aim_point) {
    if (!ChooseNewAim()) return;
  }
  if (walk && Approach(walk_speed, CodeOf(ArmAnims::walk))) Arrive();
  if (run && Approach(run_speed, CodeOf(ArmAnims::run), true)) Arrive();
  if (sit && !in_sitting && Approach(walk_speed, CodeOf(ArmAnims::walk))) {
    in_sitting = true;
    sitting_start = StartRoutine(sitting_down());
  }
  if (steal && !in_stealing && Approach(walk_speed, CodeOf(ArmAnims::walk))) {
    in_stealing = true;
    stealing_start = StartRoutine(stealing_execute());
  }
  if (pick_up && !in_pickup && Approach(walk_speed, CodeOf(ArmAnims::walk))) {
    in_pickup = true;
    pickup_start = StartRoutine(pickup_execute());
  }
}

bool Test_script::ChooseNewAim() {
  // The index is the activity number. `way_points` stands twice because walking (0) and running
  // (1) share the same points.
  const std::array<std::vector<engine::ObjectRef>*, kActivityCount> points{
      &way_points, &way_points, &Sitting_points, &Stealing_points, &pick_up_points};
  // The result is used as an index, which relies on Range leaving out its upper end: 0 to 4 here,
  // and 0 to count - 1 for the point below.
  const int drawn = engine::Random::Shared().Range(0, kActivityCount);
  const std::vector<engine::ObjectRef>& list = *points[static_cast<std::size_t>(drawn)];
  if (list.empty()) return false;
  walk = drawn == 0;
  run = drawn == 1;
  sit = drawn == 2;
  steal = drawn == 3;
  pick_up = drawn == 4;
  const int count = static_cast<int>(list.size());
  aim_point = list[static_cast<std::size_t>(engine::Random::Shared().Range(0, count))];
  destermine_new_aim = true;
  // Against infinity the first measured distance always counts as headway, so the give-up time is
  // counted from there.
  closestDistance_ = std::numeric_limits<float>::infinity();
  sinceCloser_ = 0.0f;
  return static_cast<bool>(aim_point);
}

bool Test_script::Approach(float speed, std::int32_t code, bool running) {
  if (const float distance = DistanceToAim(); distance > kArrivalRadius) {
    if (running) engine::Log::Shared().Debug("going to run");
    if (agent) {
      agent->speed = speed;
      agent->SetDestination(aim_point->transform().position());
    }
    // Arms and legs receive the same number, although callers take it from ArmAnims. The walk and
    // run codes must therefore mean the same gait in both sets.
    SetCodes(code, code);
    WatchHeadway(distance);
  }
  if (DistanceToAim() < kArrivalRadius) {
    if (agent) agent->speed = 0.0f;
    return true;
  }
  return false;
}

float Test_script::DistanceToAim() const {
  if (!aim_point) return std::numeric_limits<float>::infinity();
  return glm::distance(transform().position(), aim_point->transform().position());
}

// An aim that the mesh keeps out of reach (or a speed of 0) would hold the cop for ever.
void Test_script::WatchHeadway(float distance) {
  // With a best distance of 3.00, a reading of 2.97 lets the timer run on, while 2.94 becomes the
  // new best and resets it. The best stays put on small gains, so slow progress still adds up
  // until it passes 0.05.
  if (distance < closestDistance_ - kHeadway) {
    closestDistance_ = distance;
    sinceCloser_ = 0.0f;
    return;
  }
  sinceCloser_ += scene().clock().deltaTime;
  if (sinceCloser_ < kGiveUpSeconds) return;
  if (agent) agent->speed = 0.0f;
  SetCodes(CodeOf(ArmAnims::Idle), CodeOf(LegAnims::Idle));
  destermine_new_aim = false;
}

void Test_script::Arrive() {
  SetCodes(CodeOf(ArmAnims::Idle), CodeOf(LegAnims::Idle));
  // The activity flags keep their old values; ChooseNewAim rewrites all five at the next
  // successful draw.
  destermine_new_aim = false;
}

void Test_script::SetCodes(std::int32_t arms, std::int32_t legs) {
  WriteArms(ani, arms);
  WriteLegs(ani, legs);
}

// The seat holds the cop, so the agent goes; a new one, with the engine's settings, takes the
// cop back onto the mesh where the seat left it.
engine::Routine Test_script::sitting_down() {
  co_await engine::WaitSeconds{0.0f};
  gameObject().SetParent(aim_point.get());
  if (agent) scene().Destroy(*agent);
  WriteLegs(ani, CodeOf(LegAnims::sit));
  WriteArms(ani, CodeOf(ArmAnims::sit));
  transform().SetLocalPosition(sitting_position);
  transform().SetLocalEulerAngles(sitting_Rotation);
  co_await engine::WaitSeconds{kWorkSeconds};
  // Nothing needs carrying over from the old agent, since Approach writes speed and destination on
  // every step of the way.
  agent = gameObject().AddComponent<engine::NavMeshAgent>();
  destermine_new_aim = false;
  in_sitting = false;
  gameObject().SetParent(nullptr);
}

// The agent is switched off while the cop works, so that it does not stand the cop back on the
// mesh out of its place at the point.
engine::Routine Test_script::stealing_execute() {
  co_await engine::WaitSeconds{0.0f};
  if (crowbar) crowbar->SetActive(true);
  gameObject().SetParent(aim_point.get());
  if (agent) agent->SetEnabled(false);
  transform().SetLocalPosition(stealing_position);
  transform().SetLocalEulerAngles(stealing_Rotation);
  WriteLegs(ani, CodeOf(LegAnims::Idle));
  WriteArms(ani, CodeOf(ArmAnims::gotoCrowWork));
  co_await engine::WaitSeconds{kWorkSeconds};
  if (crowbar) crowbar->SetActive(false);
  in_stealing = false;
  destermine_new_aim = false;
  gameObject().SetParent(nullptr);
  if (agent) agent->SetEnabled(true);
}

// Needs neither a parent nor a change to the agent: the cop works where it stopped, and Approach
// has already set the agent's speed to 0.
engine::Routine Test_script::pickup_execute() {
  co_await engine::WaitSeconds{0.0f};
  WriteLegs(ani, CodeOf(LegAnims::pickUp));
  WriteArms(ani, CodeOf(ArmAnims::pickUp));
  co_await engine::WaitSeconds{kPickUpSeconds};
  in_pickup = false;
  destermine_new_aim = false;
}

}  // namespace tessaro
