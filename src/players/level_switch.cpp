#include "players/level_switch.h"

#include "engine/scene/component_listener.h"

namespace tessaro {

void LevelSwitch::Start() {
  button_ = GetComponent<engine::Button>();
  if (button_) button_->onClick.AddListener(engine::CallWhileAlive(this, &LevelSwitch::NextLevel));
}

void LevelSwitch::NextLevel() {
  if (player) player->SetLevel(tessaro::NextLevel(player->level));
}

void LevelSwitch::LateUpdate() {
  if (!button_ || !player) return;
  // Written only when it changes, so that a frame at rest allocates nothing.
  const std::string_view name = LevelName(player->level);
  if (button_->label != name) button_->label = name;
}

}  // namespace tessaro
