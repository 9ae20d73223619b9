#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/routine.h"
#include "scenery/animation_codes.h"

namespace tessaro {

// A patrolling cop. Again and again it draws one of five activities (walk or run to a waypoint,
// sit on a seat, work at a stealing point with the crowbar, pick something up), goes to a random
// point of that activity with its navigation agent and, for the last three, stays there for a
// while. The points are the scene's objects tagged "waypoint", "sittingpoint", "stealingpoint"
// and "pickuppoint". On a seat the cop gives its agent up and gets a new one when it stands up.
//
// A cop that makes no headway towards its aim for kGiveUpSeconds gives the aim up and draws
// again; an activity without points is drawn again in the next frame.
class Test_script : public engine::Component {
 public:
  static constexpr float kArrivalRadius = 0.25f;
  static constexpr float kGiveUpSeconds = 6.0f;

  engine::ComponentRef<engine::Animator> ani;
  engine::ObjectRef aim_point;
  float walk_speed = 0.0f;  // units per second, also on the way to a seat or a point of work
  float run_speed = 0.0f;
  bool walk = false;
  bool run = false;
  bool sit = false;
  bool steal = false;
  bool pick_up = false;
  bool destermine_new_aim = false;  // false: the next patrol step draws a new aim
  engine::ObjectRef crowbar;
  bool ready = false;  // nothing happens until the scene sets it
  std::vector<engine::ObjectRef> way_points;
  std::vector<engine::ObjectRef> Sitting_points;
  std::vector<engine::ObjectRef> Stealing_points;
  std::vector<engine::ObjectRef> pick_up_points;

  template <class Visit>
  void Fields(Visit& v) {
    v("ani", ani);
    v("aim_point", aim_point);
    v("walk_speed", walk_speed);
    v("run_speed", run_speed);
    v("walk", walk);
    v("run", run);
    v("sit", sit);
    v("steal", steal);
    v("pick_up", pick_up);
    v("destermine_new_aim", destermine_new_aim);
    v("crowbar", crowbar);
    v("ready", ready);
    v("way_points", way_points);
    v("Sitting_points", Sitting_points);
    v("Stealing_points", Stealing_points);
    v("pick_up_points", pick_up_points);
  }
  std::optional<std::string> Problem() const;

  void Start() override;
  void Update() override;

  // The activities at a point, started only by the patrol step.
  engine::Routine sitting_down();
  engine::Routine stealing_execute();
  engine::Routine pickup_execute();

 private:
  // Draws an activity and one of its points; false (and nothing changed) when it has none.
  bool ChooseNewAim();
  // Heads for the aim while farther than the arrival radius, saying so in the log when
  // `running`; true once it is closer (then the agent stops). A cop that has made no headway for
  // too long gives the aim up.
  bool Approach(float speed, std::int32_t code, bool running = false);
  float DistanceToAim() const;
  void WatchHeadway(float distance);
  void Arrive();
  void SetCodes(std::int32_t arms, std::int32_t legs);

  engine::ComponentRef<engine::NavMeshAgent> agent;
  glm::vec3 sitting_position{0.0f};
  glm::vec3 sitting_Rotation{0.0f};
  glm::vec3 stealing_position{0.0f};
  glm::vec3 stealing_Rotation{0.0f};
  bool in_sitting = false;
  bool in_stealing = false;
  bool in_pickup = false;
  engine::RoutineHandle sitting_start;
  engine::RoutineHandle stealing_start;
  engine::RoutineHandle pickup_start;
  float closestDistance_ = 0.0f;  // to the current aim, so far
  float sinceCloser_ = 0.0f;      // seconds of travel since the cop last came closer
};

}  // namespace tessaro
