/*
 * Holds no state of its own: each tap picks the next colour from the one the renderer's material
 * has now, and without a renderer or material nothing happens.
 */
#include "scenery/click_color.h"

namespace tessaro {
namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void ClickColor::Start() {
  rend = GetComponent<engine::MeshRenderer>();
  if (engine::Material* own = OwnMaterial()) own->color = kGrey;
}

void ClickColor::OnTap() {
  // Any colour but black turns black.
  if (engine::Material* own = OwnMaterial()) own->color = own->color == kBlack ? kWhite : kBlack;
}

engine::Material* ClickColor::OwnMaterial() const {
  return rend ? rend->material() : nullptr;
}

}  // namespace tessaro
