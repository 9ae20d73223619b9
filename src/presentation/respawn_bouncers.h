#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro {

// The toy pen: whenever it holds no child objects at all (bouncers and bursts count alike), it
// fills itself with ten fresh bouncers around its own position.
class RespawnBouncers : public engine::Component {
 public:
  engine::ObjectRef bouncerTemplate;

  template <class Visit>
  void Fields(Visit& v) {
    v("bouncerTemplate", bouncerTemplate);
  }

  void SpawnBouncers();
  // Refuses a scene file whose pen has nothing to fill itself with.
  std::optional<std::string> Problem() const;

  void Update() override;

 private:
  static constexpr int kBouncers = 10;
  static constexpr float kSpread = 2.0f;  // the radius of the ball they appear in
};

}  // namespace tessaro
