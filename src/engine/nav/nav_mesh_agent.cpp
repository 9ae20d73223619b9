/*
 * Moves an object along a planned path, with the agent's own position as the master copy and the
 * transform written from it. SetDestination records the goal and plans at once if the agent is on
 * the mesh; Walk then places, plans if needed, advances and turns, once per call. Place runs first
 * in both, because a path must start from a point on the mesh.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/nav_mesh_world.h"
#include "engine/runtime/log.h"
#include "engine/scene/game_object.h"

namespace tessaro::engine {

std::optional<std::string> NavMeshAgent::Problem() const {
  // Written as a negated comparison so that NaN is refused too.
  if (!(speed >= 0.0f)) return "speed must not be negative";
  if (!(angularSpeed >= 0.0f)) return "angularSpeed must not be negative";
  if (!(stoppingDistance >= 0.0f)) return "stoppingDistance must not be negative";
  return std::nullopt;
}

void NavMeshAgent::OnEnable() {
  NavMeshWorld::Of(scene()).AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
  placed_ = false;
  if (NavMeshWorld* world = NavMeshWorld::Find(scene())) world->RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  // Worked out before the destination is overwritten, and before Place can ask for a new plan.
  const bool walkingThere = wantsDestination_ && target == destination_ && hasPath();
  destination_ = target;
  wantsDestination_ = true;
  const NavMesh& mesh = NavMeshWorld::Of(scene()).mesh();
  if (!Place(mesh)) return false;
  if (!walkingThere || needsPlan_) Plan(mesh);
  return hasPath();
}

float NavMeshAgent::remainingDistance() const {
  float remaining = 0.0f;
  glm::vec3 from = position_;
  for (const glm::vec3& corner : corners_) {
    remaining += glm::distance(from, corner);
    from = corner;
  }
  return remaining;
}

bool NavMeshAgent::Place(const NavMesh& mesh) {
  const glm::vec3 now = transform().position();
  // Compares with the position read back after the last write, so any difference means something
  // else moved the object.
  if (placed_ && now == written_) return true;
  const std::optional<glm::vec3> onMesh = mesh.ClosestPoint(now);
  placed_ = onMesh.has_value();
  if (!placed_) {
    // Warns once per spell off the mesh; standing on it again rearms the warning.
    if (!reportedOffMesh_) {
      Log::Shared().Warning("NavMeshAgent on \"" + gameObject().name +
                            "\" is not on a navigation mesh");
    }
    reportedOffMesh_ = true;
    return false;
  }
  reportedOffMesh_ = false;
  position_ = *onMesh;
  WritePosition();
  // The old path began elsewhere, so a pending destination needs a new one.
  needsPlan_ = wantsDestination_;
  return true;
}

void NavMeshAgent::Plan(const NavMesh& mesh) {
  needsPlan_ = false;
  mesh.FindPath(position_, destination_, corners_);
}

void NavMeshAgent::Walk(const NavMesh& mesh, float deltaTime) {
  if (!Place(mesh)) return;
  if (needsPlan_) Plan(mesh);
  if (corners_.empty() || speed <= 0.0f || deltaTime <= 0.0f) return;
  const glm::vec3 start = position_;
  Advance(speed * deltaTime);
  // Measured after the move, along the remaining corners. An emptied path measures 0, so arrival
  // also ends here when stoppingDistance is 0.
  if (remainingDistance() <= stoppingDistance) {
    corners_.clear();
    wantsDestination_ = false;
  }
  // Only the height is taken from the mesh; x and z stay on the planned line.
  if (const std::optional<glm::vec3> ground = mesh.ClosestPoint(position_)) {
    position_.y = ground->y;
  }
  WritePosition();
  if (updateRotation) Turn(position_ - start, deltaTime);
}

void NavMeshAgent::Advance(float distance) {
  // Distance left after a corner carries on to the next: with 0.5 to go and a corner 0.2 away, the
  // agent reaches it and walks 0.3 further. The division is reached only with a gap above zero.
  while (distance > 0.0f && !corners_.empty()) {
    const glm::vec3 corner = corners_.front();
    const float gap = glm::distance(position_, corner);
    if (gap > distance) {
      position_ += (corner - position_) * (distance / gap);
      return;
    }
    position_ = corner;
    distance -= gap;
    corners_.erase(corners_.begin());
  }
}

void NavMeshAgent::Turn(const glm::vec3& heading, float deltaTime) {
  // Without horizontal movement there is no direction to face.
  if (heading.x == 0.0f && heading.z == 0.0f) return;
  const float yaw = std::atan2(heading.x, heading.z);
  const glm::quat facing = glm::angleAxis(yaw, glm::vec3(0, 1, 0));
  const glm::quat current = transform().rotation();
  const glm::quat change = glm::inverse(current) * facing;
  // The absolute value takes the shorter way round, as a quaternion and its negative are the same
  // rotation. With 90 degrees to turn and a step of 2, slerp goes 2/90 of the way; a turn of zero
  // takes the other branch and is never a divisor.
  const float turn = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(change.w))));
  const float step = angularSpeed * deltaTime;
  transform().SetRotation(turn <= step ? facing : glm::slerp(current, facing, step / turn));
}

void NavMeshAgent::WritePosition() {
  transform().SetPosition(position_);
  written_ = transform().position();
}

}  // namespace tessaro::engine
