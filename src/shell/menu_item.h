#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro {

// Lays out the menu's 3D texts at design time: whenever its settings are checked (the design
// step, `tessaro design`) after a change, it places four copies of a text object around its own
// object, in front, behind, above and below, which are then saved with the scene. While the game
// runs it does nothing.
class MenuItem : public engine::Component {
 public:
  engine::ObjectRef menuText;               // the text object copied
  engine::ObjectRef lastText;               // the menuText of the current copies; none when empty
  std::vector<engine::ObjectRef> texts;     // the copies of the last layout, in the order made
  float distance = 1.0f;                    // how far each copy stands from the item
  float lastDistance = -1.0f;               // the distance at the last check

  template <class Visit>
  void Fields(Visit& v) {
    v("menuText", menuText);
    v("lastText", lastText);
    v("texts", texts);
    v("distance", distance);
    v("lastDistance", lastDistance);
  }

  // Replaces the item's children by four copies of menuText around it, named after it with their
  // number ("Play 0".."Play 3") so that each has a path of its own, switched on.
  void SpawnText();

  // A layout when menuText or distance differ from the last check's.
  void OnValidate() override;
};

}  // namespace tessaro
