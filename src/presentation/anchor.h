#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/game_event.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "presentation/coin.h"
#include "rules/coord.h"

namespace tessaro {

// One place where a coin can rest: a board point or a bank slot. Its grid cell comes from the
// object's name: "<word>-<x>-<y>" for a board point (fields after the third are ignored), or the
// bare slot number for a slot of the enclosing CoinHome's bank row.
class Anchor : public engine::Component {
 public:
  // The grid cell as floats holding whole numbers; (-1, -1) for a name of neither form.
  glm::vec2 coordinates{0.0f, 0.0f};
  GameEvent<glm::vec2> onClicked;
  engine::ComponentRef<Coin> currCoin;

  template <class Visit>
  void Fields(Visit& v) {
    v("onClicked", onClicked);
  }

  void GetCoordinates();
  // Refuses a scene file whose anchor name fits neither form.
  std::optional<std::string> Problem() const;
  void SetCoin(Coin* newCoin) { currCoin = newCoin; }
  Coin* GetCoin() const { return currCoin.get(); }

  void Awake() override { GetCoordinates(); }
  void OnTap() override { onClicked.Invoke(coordinates); }

 private:
  std::optional<Coord> CellOfName() const;
};

using AnchorList = std::vector<engine::ComponentRef<Anchor>>;

// The first anchor of the list whose coordinates lie within a squared distance of 0.00001 squared
// of `point`, or null.
Anchor* FindAnchor(const AnchorList& anchors, glm::vec2 point);

// A grid cell as an anchor stores it.
inline glm::vec2 ToAnchorPoint(Coord coor) {
  return {static_cast<float>(coor.x), static_cast<float>(coor.y)};
}

}  // namespace tessaro
