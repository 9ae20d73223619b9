/*
 * Ties the scene-file names "clips", "controllers" and "Animator" to the C++ types registered for
 * them.
 */
#include "engine/anim/anim_components.h"

#include "engine/anim/animator.h"
#include "engine/scene/component_registry.h"

namespace tessaro::engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.RegisterAsset<AnimationClip>("clips");
  registry.RegisterAsset<AnimatorController>("controllers");
  registry.Register<Animator>("Animator");
}

}  // namespace tessaro::engine
