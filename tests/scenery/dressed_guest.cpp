/*
 * Builds a guest with all its clothing fields filled, runs its scene until a dressing happens and
 * reads back what is shown. The constructor hands a visitor to the component's Fields, which makes
 * a child object for each piece and fills the picture lists. A scripted guest draws through
 * ClothingDraws, which serves queued values before the shared generator and records each range and
 * time. Dress watches that record grow, while the lookups read the guest's children.
 */
#include "dressed_guest.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/check.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"

namespace tessaro::testing {
namespace {

// Fills the clothing's fields through its own list of them, so every piece and list it names is
// there under its name.
struct Wardrobe {
  SceneRunner& runner;
  engine::GameObject& guest;

  void operator()(std::string_view name, engine::ObjectRef& piece) {
    engine::GameObject& object = runner.Create(std::string(name), &guest);
    auto* renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
    renderer->sharedMaterials = {std::make_shared<engine::Material>(
        engine::Material{std::string(name), {}, "own:" + std::string(name)})};
    piece = object;
  }
  void operator()(std::string_view name, std::vector<std::string>& pictures) {
    for (std::size_t i = 0; i < DressedGuest::kPictures; ++i) {
      pictures.push_back(std::string(name) + "#" + std::to_string(i));
    }
  }
  void operator()(std::string_view name, std::string& picture) { picture = name; }
  // Flags keep the values the component gave them.
  void operator()(std::string_view, bool&) {}
};

}  // namespace

int ClothingDraws::Next(int count) {
  counts.push_back(count);
  times.push_back(clock_.time);
  if (queued_.empty()) return engine::Random::Shared().Range(0, count);
  const int value = queued_.front();
  queued_.pop_front();
  if (value >= 0 && value < count) return value;
  // Such a value means the script is out of step with the draws. The test fails, and 0 lets the
  // dressing go on.
  ADD_FAILURE() << "a queued " << value << " was drawn below " << count;
  return 0;
}

// Members are initialised in the order they are declared, so the runner and the guest exist before
// the component is added.
DressedGuest::DressedGuest(bool scripted) : wear(*guest.AddComponent<clothing>()) {
  Wardrobe wardrobe{runner, guest};
  wear.Fields(wardrobe);
  if (scripted) wear.draw = [this](int count) { return draws.Next(count); };
}

bool DressedGuest::Dress(const std::vector<int>& values, float dt) {
  draws.Queue(values);
  // A dressing is noticed only by this record growing, so an unscripted guest gets false.
  const std::size_t before = draws.counts.size();
  if (!begun_) runner.Begin();
  begun_ = true;
  return runner.RunUntil([&] { return draws.counts.size() > before; }, 6.0f, dt);
}

engine::GameObject& DressedGuest::Piece(std::string_view name) const {
  engine::GameObject* piece = guest.FindChild(name);
  TESSARO_CHECK(piece != nullptr, "the guest has every piece");
  return *piece;
}

std::set<std::string> DressedGuest::AllShown() const {
  std::set<std::string> shown;
  for (const engine::GameObject* piece : guest.children()) {
    if (piece->activeSelf()) shown.insert(piece->name);
  }
  return shown;
}

std::string DressedGuest::Picture(std::string_view name) const {
  return Piece(name).GetComponent<engine::Renderer>()->sharedMaterial()->mainTexture;
}

std::map<std::string, std::string> DressedGuest::Look() const {
  std::map<std::string, std::string> look;
  for (const std::string& name : AllShown()) look[name] = Picture(name);
  return look;
}

}  // namespace tessaro::testing
