/*
 * Turns the component callbacks of its object into log lines through LogDemoEvent, with Update
 * also reporting the position at intervals.
 */
#include "engine/physics/physics_reporter.h"

#include "engine/physics/collider.h"
#include "engine/physics/demo_log.h"
#include "engine/runtime/time.h"

namespace tessaro::engine {

void PhysicsReporter::Update() {
  if (interval <= 0.0f) return;
  const double now = Time::Shared().time;
  if (now < nextReport_) return;
  // Counted from now, so a late frame shifts later reports: at 2.3 with interval 1, the next is
  // due at 3.3.
  nextReport_ = now + interval;
  LogDemoEvent(gameObject(), "at " + PointText(transform().position()));
}

void PhysicsReporter::OnTap() {
  LogDemoEvent(gameObject(), "tapped");
}

void PhysicsReporter::OnTriggerEnter(Collider& other) {
  LogDemoEvent(gameObject(), "trigger enter " + Quoted(other.gameObject().name));
}

void PhysicsReporter::OnTriggerExit(Collider& other) {
  LogDemoEvent(gameObject(), "trigger exit " + Quoted(other.gameObject().name));
}

}  // namespace tessaro::engine
