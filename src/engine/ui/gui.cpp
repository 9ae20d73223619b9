/*
 * Forwards drawing to the installed backend while inFrame_ is set; BeginFrame and EndFrame ignore
 * repeated calls, so the backend sees them strictly in pairs.
 */
#include "engine/ui/gui.h"

#include <utility>

#include "engine/ui/recording_ui.h"

namespace tessaro::engine {

Gui::Gui() : backend_(std::make_shared<RecordingUi>()) {}

void Gui::SetBackend(std::shared_ptr<UiBackend> backend) {
  if (!backend) return;
  // Closes the frame on the old backend before opening one on the new, so that both still see
  // matched calls.
  if (inFrame_) backend_->EndFrame();
  backend_ = std::move(backend);
  if (inFrame_) backend_->BeginFrame();
}

void Gui::BeginFrame() {
  if (inFrame_) return;
  inFrame_ = true;
  backend_->BeginFrame();
}

void Gui::EndFrame() {
  if (!inFrame_) return;
  inFrame_ = false;
  backend_->EndFrame();
}

void Gui::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
  if (inFrame_) backend_->Label(rect, text, style);
}

void Gui::Panel(const Rect& rect) {
  if (inFrame_) backend_->Panel(rect);
}

void Gui::TextList(const ListView& list) {
  if (inFrame_) backend_->TextList(list);
}

bool Gui::Button(const ControlView& control) {
  // Outside a frame the backend is not asked at all, so a click pending in a RecordingUi is not
  // used up.
  return inFrame_ && backend_->Button(control);
}

bool Gui::Toggle(const ControlView& control, bool isOn) {
  return inFrame_ && backend_->Toggle(control, isOn);
}

Gui& Gui::Shared() {
  static Gui gui;
  return gui;
}

}  // namespace tessaro::engine
