#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro {

class GameManager;

// Makes the control on its object usable each time a match starts.
class EnableOnGameStart : public engine::Component {
 public:
  engine::ComponentRef<GameManager> gm;

  template <class Visit>
  void Fields(Visit& v) {
    v("gm", gm);
  }

  void EnableSelectable();

  void Start() override;
};

}  // namespace tessaro
