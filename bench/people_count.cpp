/*
 * Walks the whole hierarchy and counts objects that have both an Animator and an "Armature" child,
 * so an animated object without that child is left out.
 */
#include "people_count.h"

#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tessaro::bench {

int PeopleIn(const engine::Scene& scene) {
  int people = 0;
  for (engine::GameObject* object : scene.AllObjectsInHierarchy()) {
    if (object->GetComponent<engine::Animator>() != nullptr &&
        object->FindChild("Armature") != nullptr) {
      ++people;
    }
  }
  return people;
}

}  // namespace tessaro::bench
