/*
 * Update checks the child count each frame and refills the pen at zero; the new bouncers become
 * children, which holds off the next refill until all are gone.
 */
#include "presentation/respawn_bouncers.h"

#include <glm/vec3.hpp>

#include "engine/runtime/random.h"
#include "engine/scene/scene.h"

namespace tessaro {

void RespawnBouncers::Update() {
  if (gameObject().childCount() == 0) SpawnBouncers();
}

void RespawnBouncers::SpawnBouncers() {
  // Without a template the pen stays empty, so Update comes back here each frame.
  if (!bouncerTemplate) return;
  for (int i = 0; i < kBouncers; ++i) {
    engine::GameObject& bouncer = scene().Instantiate(*bouncerTemplate);
    const auto [x, y, z] = engine::Random::Shared().InsideUnitSphere();
    bouncer.transform().SetPosition(transform().position() + glm::vec3(x, y, z) * kSpread);
    bouncer.SetParent(&gameObject());
    bouncer.SetActive(true);
  }
}

std::optional<std::string> RespawnBouncers::Problem() const {
  if (!bouncerTemplate) return "bouncerTemplate not set";
  return std::nullopt;
}

}  // namespace tessaro
