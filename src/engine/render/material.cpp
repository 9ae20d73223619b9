/*
 * Copies a material for one renderer; only a copy of a shared material, one without an owner, gets
 * the name suffix.
 */
#include "engine/render/material.h"

namespace tessaro::engine {

std::shared_ptr<Material> Material::MakeInstance(const Renderer& newOwner) const {
  auto instance = std::make_shared<Material>(*this);
  if (owner == nullptr) instance->name += " (Instance)";
  instance->owner = &newOwner;
  return instance;
}

}  // namespace tessaro::engine
