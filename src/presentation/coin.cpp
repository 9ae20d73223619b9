/*
 * Paints a coin in two contrasting colours and runs its glide and spin. Awake has to find the
 * mover and hook its moveDone before MoveToAnchor can have an effect; a finished glide then comes
 * back through OnAnimationDone, which passes this coin to its own listeners.
 */
#include "presentation/coin.h"

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/color.h"
#include "engine/scene/component_listener.h"
#include "presentation/anchor.h"

namespace tessaro {

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr std::string_view kSpinning = "Spinning";

// Colours the object's own material instance, so no other coin changes with it.
void Paint(const engine::ObjectRef& part, const engine::Color& color) {
  if (!part) return;
  auto* renderer = part->GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  if (engine::Material* own = renderer->material()) own->color = color;
}

}  // namespace

void Coin::Awake() {
  mtt = GetComponent<MoveToTarget>();
  ani = GetComponent<engine::Animator>();
  if (mtt) mtt->moveDone.AddListener(engine::CallWhileAlive(this, &Coin::OnAnimationDone));
}

void Coin::SetColor(bool isBlack) {
  Paint(logo, isBlack ? kWhite : kBlack);
  Paint(coinBody, isBlack ? kBlack : kWhite);
}

void Coin::MoveToAnchor(const Anchor* anchor) {
  if (!mtt || anchor == nullptr) return;
  // StartMove takes no argument, so the target must be in place first.
  mtt->target = anchor->gameObject();
  mtt->StartMove();
  moving = true;
}

void Coin::OnAnimationDone(engine::GameObject* /*obj*/) {
  onAnimationDone.Invoke(this);
  moving = false;
}

void Coin::Spin() {
  if (ani) ani->SetTrigger("Spin");
}

void Coin::Update() {
  // The trigger is tested as well as the state, so that the frames between Spin and the animator
  // entering "Spinning" count too.
  if (ani && (ani->GetTrigger("Spin") || ani->GetCurrentStateName() == kSpinning)) {
    engine::Application::Shared().KeepFramesSmooth();
  }
}

}  // namespace tessaro
