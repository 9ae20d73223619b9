#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_backend.h"

namespace tessaro::engine {

// One thing drawn in a frame.
struct DrawnItem {
  enum class Kind { label, button, toggle, panel, list };
  Kind kind = Kind::label;
  std::string name;  // the control's object name; empty for labels
  Rect rect;
  std::string text;  // the label's text, the control's label, or a list's lines each ended by \n
  GUIStyle style;    // labels only
  bool interactable = true;
  bool isOn = false;  // toggles only
};

// The headless user interface: it keeps what each frame drew, and lets a test or a script press a
// button or flip a toggle by its object name, as a player would.
class RecordingUi : public UiBackend {
 public:
  void BeginFrame() override;
  void EndFrame() override;
  ScreenLayout Layout() const override { return layout_; }
  void Label(const Rect& rect, std::string_view text, const GUIStyle& style) override;
  void Panel(const Rect& rect) override;
  void TextList(const ListView& list) override;
  bool Button(const ControlView& control) override;
  bool Toggle(const ControlView& control, bool isOn) override;

  // The screen that later frames are laid out on (1280x720 at scale 1 until set).
  void SetLayout(const ScreenLayout& layout) { layout_ = layout; }

  // What the last finished frame drew, in drawing order.
  std::span<const DrawnItem> lastFrame() const { return {lastFrame_.data(), lastDrawn_}; }
  // The first item of the last finished frame with this kind and name, or nullptr.
  const DrawnItem* Find(DrawnItem::Kind kind, std::string_view name) const;

  // Presses the button named `name` in the next frame: the first interactable button of that name
  // drawn then reports the press. Returns false, and presses nothing, when the first button of
  // that name in the last frame was missing or not interactable. A press that no button takes in
  // the next frame is lost.
  bool Click(std::string_view name);
  // The same for flipping a toggle.
  bool Flip(std::string_view name);

 private:
  bool Request(DrawnItem::Kind kind, std::string_view name, std::vector<std::string>& requests);
  // Records a button or a toggle and reports whether it takes a pending request of its name.
  bool DrawControl(DrawnItem::Kind kind, const ControlView& control, bool isOn,
                   std::vector<std::string>& requests);
  // Adds the frame's next item, filling in one kept from an earlier frame where there is one, so
  // that drawing the same interface again reuses its memory.
  void Record(DrawnItem::Kind kind, std::string_view name, const Rect& rect, std::string_view text,
              const GUIStyle& style, bool interactable, bool isOn);

  // Each frame's items are the first so many of a list whose items are kept from frame to frame.
  std::vector<DrawnItem> drawing_;
  std::size_t drawn_ = 0;
  std::vector<DrawnItem> lastFrame_;
  std::size_t lastDrawn_ = 0;
  std::vector<std::string> clicks_;
  std::vector<std::string> flips_;
  ScreenLayout layout_;
};

}  // namespace tessaro::engine
