#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro {

// The controls' click: every button of the scene, pressed, and every switch, flipped, plays it
// (also those switched off when the scene begins), from the moment the scene begins.
class ControlClicks : public engine::Component {
 public:
  engine::ComponentRef<engine::AudioSource> click;

  template <class Visit>
  void Fields(Visit& v) {
    v("click", click);
  }

  void Click();

  void Awake() override;
};

}  // namespace tessaro
