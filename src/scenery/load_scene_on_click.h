#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessaro {

// Loads a scene by name when the button on its own object is pressed: a control that leads to
// another scene without code of its own.
class LoadSceneOnClick : public engine::Component {
 public:
  std::string sceneName;

  template <class Visit>
  void Fields(Visit& v) {
    v("sceneName", sceneName);
  }

  void Load();

  void Start() override;
};

}  // namespace tessaro
