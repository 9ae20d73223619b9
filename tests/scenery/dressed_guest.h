#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "scenery/clothing.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro::testing {

// The clothing's draws: the values queued, in order, then the shared generator's. Every draw's
// range and time are kept.
class ClothingDraws {
 public:
  explicit ClothingDraws(const engine::Time& clock) : clock_(clock) {}

  void Queue(const std::vector<int>& values) {
    queued_.insert(queued_.end(), values.begin(), values.end());
  }
  bool AllQueuedDrawn() const { return queued_.empty(); }
  int Next(int count);

  std::vector<int> counts;
  std::vector<double> times;

 private:
  const engine::Time& clock_;
  std::deque<int> queued_;
};

// A guest built in code with the clothing component: every piece it names is a child object of
// that name with a skinned renderer drawing a material of its own, pictured "own:<piece>"; every
// picture list holds kPictures pictures named "<list>#<index>", and every single picture is the
// field's name.
class DressedGuest {
 public:
  static constexpr std::size_t kPictures = 25;

  // With `scripted`, the component draws from `draws`; otherwise from the shared generator.
  explicit DressedGuest(bool scripted = true);

  // Runs until the next dressing has been made, the first beginning the scene, drawing `values`
  // first; false when none came within six seconds.
  bool Dress(const std::vector<int>& values = {}, float dt = kFrameTime);

  engine::GameObject& Piece(std::string_view name) const;
  bool Shown(std::string_view name) const { return Piece(name).activeSelf(); }
  // The pieces shown, by name, in name order.
  std::set<std::string> AllShown() const;
  // The picture a piece draws.
  std::string Picture(std::string_view name) const;
  // What the guest looks like: every piece shown with its picture.
  std::map<std::string, std::string> Look() const;

  SceneRunner runner{"Stand"};
  engine::GameObject& guest = runner.Create("Guest");
  clothing& wear;
  ClothingDraws draws{runner.clock};

 private:
  bool begun_ = false;
};

}  // namespace tessaro::testing
