#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace tessaro {

// Marks a part of an openable object (a drawer, a lid): the object's MoveObjectController opens
// and closes it through the bool animation parameter "isOpen_Obj_<objectNumber>".
class MoveableObject : public engine::Component {
 public:
  std::int32_t objectNumber = 1;

  template <class Visit>
  void Fields(Visit& v) {
    v("objectNumber", objectNumber);
  }
};

}  // namespace tessaro
