#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/game_event.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/routine.h"
#include "presentation/anchor.h"
#include "presentation/coin.h"
#include "presentation/thinking_text.h"

namespace tessaro {

// One side's bank beside the board. Its child anchors are the slots; it creates one coin per slot,
// sends them all home on a reset, forwards every finished coin movement, and shows the markers of
// the side to move and of the computer thinking.
class CoinHome : public engine::Component {
 public:
  engine::ObjectRef coinTemplate;
  engine::ObjectRef bankHighlight;  // its animations have the bool parameter "Leave"
  bool black = false;
  AnchorList anchors;  // the active slots below the bank, in hierarchy order
  GameEvent<Coin*> onCoinMoved;
  // Raised when a reset starts (initialized false) and when its last coin arrives (true).
  GameEvent<CoinHome*> onInitialized;
  bool initialized = false;
  engine::ComponentRef<ThinkingText> tt;
  std::vector<engine::ComponentRef<Coin>> coins;  // in the order they were created
  std::int32_t coinResetCounter = 0;
  bool resetting = false;

  template <class Visit>
  void Fields(Visit& v) {
    v("coinTemplate", coinTemplate);
    v("bankHighlight", bankHighlight);
    v("black", black);
    v("tt", tt);
  }

  // Creates a coin for every slot, each after a random delay of up to two seconds.
  void SpawnCoins();
  engine::Routine SpawnCoinAfterDelay(float delay, engine::ComponentRef<Anchor> anchor);
  void OnCoinMoved(Coin* coin);
  // Sends the i-th coin created to the i-th slot, all at once.
  void ResetCoins();
  void ShowBankHighlight(bool show);
  Anchor* GetAnchor(glm::vec2 coordinates) const { return FindAnchor(anchors, coordinates); }
  void SetThinking(bool active);
  // Refuses a scene file whose bank has no coin template with a Coin.
  std::optional<std::string> Problem() const;

  void Awake() override;

 private:
  // Where a new coin appears, relative to its slot, before it glides there.
  static constexpr glm::vec3 kSpawnOffset{10.0f, 20.0f, 30.0f};
  static constexpr float kSpawnDelay = 2.0f;
};

}  // namespace tessaro
