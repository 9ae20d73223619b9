#include "players/side_switch.h"

#include <string_view>

namespace tessaro {

void SideSwitch::Start() {
  toggle_ = GetComponent<engine::Toggle>();
}

void SideSwitch::LateUpdate() {
  if (!toggle_ || !player) return;
  constexpr std::string_view kLabels[2][2] = {{"White: person", "White: computer"},
                                              {"Black: person", "Black: computer"}};
  // Written only when it changes, so that a frame at rest allocates nothing.
  const std::string_view label = kLabels[player->black][player->isAI];
  if (toggle_->label != label) toggle_->label = label;
}

}  // namespace tessaro
