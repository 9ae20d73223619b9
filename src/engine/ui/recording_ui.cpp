#include "engine/ui/recording_ui.h"

#include <algorithm>
#include <utility>

namespace tessaro::engine {

void RecordingUi::BeginFrame() {
  drawing_.clear();
}

void RecordingUi::EndFrame() {
  lastFrame_ = std::move(drawing_);
  drawing_.clear();
  clicks_.clear();
  flips_.clear();
}

void RecordingUi::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
  drawing_.push_back({DrawnItem::Kind::label, "", rect, std::string(text), style, true, false});
}

bool RecordingUi::Button(const ControlView& control) {
  return DrawControl(DrawnItem::Kind::button, control, false, clicks_);
}

bool RecordingUi::Toggle(const ControlView& control, bool isOn) {
  return DrawControl(DrawnItem::Kind::toggle, control, isOn, flips_);
}

const DrawnItem* RecordingUi::Find(DrawnItem::Kind kind, std::string_view name) const {
  const auto found = std::find_if(lastFrame_.begin(), lastFrame_.end(), [&](const DrawnItem& item) {
    return item.kind == kind && item.name == name;
  });
  return found == lastFrame_.end() ? nullptr : &*found;
}

bool RecordingUi::Click(std::string_view name) {
  return Request(DrawnItem::Kind::button, name, clicks_);
}

bool RecordingUi::Flip(std::string_view name) {
  return Request(DrawnItem::Kind::toggle, name, flips_);
}

bool RecordingUi::Request(DrawnItem::Kind kind, std::string_view name,
                          std::vector<std::string>& requests) {
  const DrawnItem* item = Find(kind, name);
  const bool shown = item && item->interactable;
  if (shown) requests.emplace_back(name);
  return shown;
}

bool RecordingUi::DrawControl(DrawnItem::Kind kind, const ControlView& control, bool isOn,
                              std::vector<std::string>& requests) {
  drawing_.push_back({kind,
                      std::string(control.name),
                      control.rect,
                      std::string(control.label),
                      {},
                      control.interactable,
                      isOn});
  if (!control.interactable) return false;
  const auto request = std::find(requests.begin(), requests.end(), control.name);
  if (request == requests.end()) return false;
  requests.erase(request);
  return true;
}

}  // namespace tessaro::engine
