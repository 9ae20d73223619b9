#pragma once

#include "engine/scene/component.h"

namespace tessaro {

// Loads the current scene anew when the button on its object is pressed.
class ReloadOnClick : public engine::Component {
 public:
  void ReloadLevel();

  void Start() override;
};

}  // namespace tessaro
