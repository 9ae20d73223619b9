/*
 * Moves objects and logs their positions using the shared clock. Spin scales by the frame's length
 * and Drift by the fixed physics step, so their speeds do not depend on the frame rate.
 */
#include "engine/scene/demo_components.h"

#include <cstdio>

#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"

namespace tessaro::engine {

void Spin::Update() {
  transform().Rotate(axis, degreesPerSecond * Time::Shared().deltaTime);
}

void Drift::FixedUpdate() {
  transform().SetPosition(transform().position() + velocity * Time::Shared().fixedDeltaTime);
}

void Tracker::Start() {
  // With an interval of zero or less, no routine starts and nothing is logged.
  if (interval > 0.0f) StartRoutine(Report());
}

Routine Tracker::Report() {
  for (;;) {
    co_await WaitSeconds{interval};
    const glm::vec3 at = transform().position();
    char line[160];
    // snprintf cuts the line to 159 characters, so a long object name cannot overrun the buffer.
    std::snprintf(line, sizeof line, "%s at (%.2f, %.2f, %.2f), t = %.2f s",
                  gameObject().name.c_str(), at.x, at.y, at.z, Time::Shared().time);
    Log::Shared().Info(line);
    ++reports;
  }
}

void RegisterSceneComponents(ComponentRegistry& registry) {
  registry.Register<Spin>("Spin");
  registry.Register<Drift>("Drift");
  registry.Register<Tracker>("Tracker");
}

}  // namespace tessaro::engine
