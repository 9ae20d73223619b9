/*
 * Carries the scene's gravity and ignored layer pairs into its physics world once, in Awake; later
 * edits of the fields are not passed on.
 */
#include "engine/physics/physics_settings.h"

#include "engine/physics/rigid_body_world.h"
#include "engine/runtime/log.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {

void PhysicsSettings::Awake() {
  RigidBodyWorld& world = RigidBodyWorld::Of(scene());
  world.SetGravity(gravity);
  const auto layerNamed = [this](const std::string& name) {
    const int layer = scene().NameToLayer(name);
    if (layer < 0) {
      Log::Shared().Error("PhysicsSettings on \"" + gameObject().name +
                          "\": the scene has no layer named \"" + name + "\"");
    }
    return layer;
  };
  for (const LayerPair& pair : ignoredCollisions) {
    const int first = layerNamed(pair.first);
    const int second = layerNamed(pair.second);
    // Both names are looked up before this test, so two unknown names log two errors and the pair
    // is skipped.
    if (first >= 0 && second >= 0) world.IgnoreLayerCollision(first, second);
  }
}

}  // namespace tessaro::engine
