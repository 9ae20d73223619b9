#pragma once

#include "engine/scene/component.h"

namespace tessaro {

// The names of the board's files and ranks along its edges, its object's children; Show switches
// them on and off together (the Labels switch).
class PointLabels : public engine::Component {
 public:
  void Show(bool shown);
};

}  // namespace tessaro
