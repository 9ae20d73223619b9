#include "scenery/cop_animation_handler.h"

#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"

namespace tessaro {
namespace {

void SetShown(const engine::ObjectRef& prop, bool shown) {
  if (prop) prop->SetActive(shown);
}

// An entry of `codes` at a random index; nothing (and no draw) for an empty list.
template <class Code>
std::optional<Code> Pick(const std::vector<Code>& codes) {
  if (codes.empty()) return std::nullopt;
  const int count = static_cast<int>(codes.size());
  return codes[static_cast<std::size_t>(engine::Random::Shared().Range(0, count))];
}

}  // namespace

std::optional<std::string> CopAnimationHandler::Problem() const {
  if (switchTime < 0.0f) return "switchTime must not be negative";
  return std::nullopt;
}

void CopAnimationHandler::SetProps(ArmAnims anim) {
  HideAllProps();
  SetShown(PropOf(anim), true);
}

void CopAnimationHandler::HideAllProps() {
  SetShown(cigarette, false);
  SetShown(glock, false);
  SetShown(crowbar, false);
  SetShown(axe, false);
}

engine::ObjectRef CopAnimationHandler::PropOf(ArmAnims anim) const {
  switch (anim) {
    case ArmAnims::glockReload:
    case ArmAnims::glockIdle:
    case ArmAnims::glockIdleShoot:
    case ArmAnims::glockAim:
    case ArmAnims::glockAimShoot:
      return glock;
    case ArmAnims::gotoCrowWork:
    case ArmAnims::crowIdle:
    case ArmAnims::crowHit:
      return crowbar;
    case ArmAnims::fireaxIdle:
    case ArmAnims::fireaxHit:
      return axe;
    case ArmAnims::smoking:
      return cigarette;
    default:
      return nullptr;
  }
}

// Characters that share a switch time fall out of step from the first switch on.
void CopAnimationHandler::Start() {
  currTime = engine::Random::Shared().Range(0.0f, switchTime);
}

// The extra wait is drawn afresh every frame, so a switch comes in the first frame whose draw
// it has outlasted.
void CopAnimationHandler::Update() {
  if (!randomMoves) return;
  currTime += scene().clock().deltaTime;
  const float extra = engine::Random::Shared().Range(0.0f, switchTime * 0.5f);
  if (currTime < switchTime + extra) return;
  Switch();
  currTime = 0.0f;
}

// A list the scene left empty leaves its layer (and, for the arms, the prop) as it is.
void CopAnimationHandler::Switch() {
  const std::optional<ArmAnims> arms = Pick(armAnimations);
  if (arms) {
    WriteArms(ani, 0);
    WriteArms(ani, CodeOf(*arms));
  }
  if (const std::optional<LegAnims> legs = Pick(legAnimations)) WriteLegs(ani, CodeOf(*legs));
  if (arms) SetProps(*arms);
}

}  // namespace tessaro
