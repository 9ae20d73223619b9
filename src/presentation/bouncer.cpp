/*
 * Runs a ball that replaces itself. Start gives it a velocity and a colour; a tap spawns the
 * burst, switches off the ball's renderer and collider, and starts the AiDone routine, which
 * waits, instantiates a copy of the ball and then destroys the old one.
 */
#include "presentation/bouncer.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene.h"

namespace tessaro {

void Bouncer::Start() {
  engine::Random& random = engine::Random::Shared();
  rb = GetComponent<engine::RigidBody>();
  if (rb) {
    const auto [x, y, z] = random.InsideUnitSphere();
    rb->SetVelocity({x, y, z});
  }
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (engine::Material* own = renderer != nullptr ? renderer->material() : nullptr) {
    const engine::Rgba colour = random.ColorHSV();
    own->color = {colour.r, colour.g, colour.b, colour.a};
  }
}

void Bouncer::OnTap() {
  Burst();
  // The object itself is kept, since the routine still needs it as the source of the copy.
  SetLive(gameObject(), false);
  StartRoutine(AiDone(kReplacementDelay));
}

void Bouncer::Burst() {
  if (!bouncerExplosion) return;
  engine::GameObject& burst = scene().Instantiate(*bouncerExplosion, gameObject().parent());
  burst.transform().SetPosition(transform().position());
  burst.SetActive(true);
}

engine::Routine Bouncer::AiDone(float delay) {
  co_await engine::WaitSeconds{engine::Random::Shared().Range(0.0f, delay)};
  engine::GameObject& copy = scene().Instantiate(gameObject(), gameObject().parent());
  copy.transform().SetPosition(kReplacementPosition);
  // The copy is taken from a ball whose renderer and collider are off, so both must be switched on
  // again.
  SetLive(copy, true);
  scene().Destroy(gameObject());
}

void Bouncer::SetLive(engine::GameObject& bouncer, bool live) {
  if (auto* renderer = bouncer.GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(live);
  if (auto* collider = bouncer.GetComponent<engine::Collider>()) collider->SetEnabled(live);
}

}  // namespace tessaro
