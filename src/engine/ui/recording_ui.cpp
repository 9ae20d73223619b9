/*
 * Records a frame into drawing_ and swaps it with lastFrame_ at EndFrame, so lookups see a
 * finished frame while the next is being drawn. Click and Flip look a control up there and queue
 * its name; a matching interactable control drawn later takes the request and reports it as the
 * player's action. The counts drawn_ and lastDrawn_, not the vector sizes, tell which items are
 * current.
 */
#include "engine/ui/recording_ui.h"

#include <algorithm>
#include <utility>

namespace tessaro::engine {

void RecordingUi::BeginFrame() {
  drawn_ = 0;
}

void RecordingUi::EndFrame() {
  // Neither list shrinks: one that held 5 items and then records 3 keeps all 5, and its count of 3
  // hides the rest.
  std::swap(drawing_, lastFrame_);
  lastDrawn_ = std::exchange(drawn_, 0);
  // Cleared here rather than in BeginFrame, because requests queued between frames must last until
  // the controls are drawn.
  clicks_.clear();
  flips_.clear();
}

void RecordingUi::Record(DrawnItem::Kind kind, std::string_view name, const Rect& rect,
                         std::string_view text, const GUIStyle& style, bool interactable,
                         bool isOn) {
  if (drawn_ == drawing_.size()) drawing_.emplace_back();
  DrawnItem& item = drawing_[drawn_++];
  // Every field is overwritten, since a reused item still holds what an earlier frame drew.
  item.kind = kind;
  item.name.assign(name);
  item.rect = rect;
  item.text.assign(text);
  item.style = style;
  item.interactable = interactable;
  item.isOn = isOn;
}

void RecordingUi::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
  Record(DrawnItem::Kind::label, "", rect, text, style, true, false);
}

void RecordingUi::Panel(const Rect& rect) {
  Record(DrawnItem::Kind::panel, "", rect, "", {}, true, false);
}

void RecordingUi::TextList(const ListView& list) {
  Record(DrawnItem::Kind::list, list.name, list.rect, "", {}, true, false);
  std::string& text = drawing_[drawn_ - 1].text;
  for (const std::string& line : list.lines) (text += line) += '\n';
}

bool RecordingUi::Button(const ControlView& control) {
  return DrawControl(DrawnItem::Kind::button, control, false, clicks_);
}

bool RecordingUi::Toggle(const ControlView& control, bool isOn) {
  return DrawControl(DrawnItem::Kind::toggle, control, isOn, flips_);
}

const DrawnItem* RecordingUi::Find(DrawnItem::Kind kind, std::string_view name) const {
  const std::span<const DrawnItem> frame = lastFrame();
  const auto found = std::find_if(frame.begin(), frame.end(), [&](const DrawnItem& item) {
    return item.kind == kind && item.name == name;
  });
  // Points into lastFrame_, whose items are overwritten in later frames, so it should not be kept.
  return found == frame.end() ? nullptr : &*found;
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
  Record(kind, control.name, control.rect, control.label, {}, control.interactable, isOn);
  // Returning before the search leaves the request for a later interactable control of the same
  // name.
  if (!control.interactable) return false;
  const auto request = std::find(requests.begin(), requests.end(), control.name);
  if (request == requests.end()) return false;
  // Erases one entry, so two clicks on a name can serve two buttons; a lone button takes one and
  // EndFrame drops the other.
  requests.erase(request);
  return true;
}

}  // namespace tessaro::engine
