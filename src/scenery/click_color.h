#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro {

// A tile that starts grey and turns black, then white, then black again with every tap.
class ClickColor : public engine::Component {
 public:
  void Start() override;
  void OnTap() override;

 private:
  // The renderer's own material, or nullptr when there is no renderer or it draws nothing.
  engine::Material* OwnMaterial() const;

  engine::ComponentRef<engine::MeshRenderer> rend;
};

}  // namespace tessaro
