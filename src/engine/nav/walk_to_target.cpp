/*
 * Sends the agent off once in Start, then polls it in Update until its path is gone. walking_
 * links the two: it is set only when a path was found and cleared on arrival, so arrival is logged
 * once. The target's position is read at the start, so moving it later does not redirect the walk.
 */
#include "engine/nav/walk_to_target.h"

#include <cstdio>
#include <glm/geometric.hpp>
#include <string>

#include "engine/nav/nav_mesh_agent.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"

namespace tessaro::engine {

namespace {

// `format` must take the time, two strings and a distance, in that order; longer lines are cut at
// 255 characters.
void Report(const GameObject& walker, const char* format, const std::string& target,
            float distance) {
  char line[256];
  std::snprintf(line, sizeof line, format, Time::Shared().time, walker.name.c_str(), target.c_str(),
                distance);
  Log::Shared().Info(line);
}

}  // namespace

void WalkToTarget::Start() {
  agent_ = GetComponent<NavMeshAgent>();
  if (!agent_ || !target) {
    Log::Shared().Error("WalkToTarget on \"" + gameObject().name +
                        "\" needs a NavMeshAgent on its object and a target");
    return;
  }
  walking_ = agent_->SetDestination(target->transform().position());
  Report(gameObject(),
         walking_ ? "%.2f s \"%s\" sets out for \"%s\", %.2f units along the path"
                  : "%.2f s \"%s\" finds no path to \"%s\" (%.0f)",
         target->name, agent_->remainingDistance());
}

void WalkToTarget::Update() {
  if (!walking_ || !agent_ || agent_->hasPath()) return;
  walking_ = false;
  // The target may have gone since Start; the distance is then given as 0.
  const float left =
      target ? glm::distance(transform().position(), target->transform().position()) : 0.0f;
  Report(gameObject(), "%.2f s \"%s\" arrives at \"%s\", %.2f units from it",
         target ? target->name : std::string("its target"), left);
}

}  // namespace tessaro::engine
