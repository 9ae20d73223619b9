#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/ui/gui_style.h"
#include "engine/ui/rect.h"
#include "engine/ui/screen_layout.h"

namespace tessaro::engine {

// A button or toggle as it is drawn in one frame. `name` is its object's name, by which scripts
// find it; `key` tells apart controls that share a name.
struct ControlView {
  std::string_view name;
  const void* key = nullptr;
  Rect rect;
  std::string_view label;
  bool interactable = true;
};

// A scrolled list of text lines as it is drawn in one frame, kept scrolled to its last line while
// lines are added.
struct ListView {
  std::string_view name;
  const void* key = nullptr;
  Rect rect;
  std::span<const std::string> lines;
  float fontPixels = 14.0f;
};

// Draws the user interface and reports what the player did with it. The GUI pass brackets every
// frame's drawing with BeginFrame and EndFrame. A window backend draws with Dear ImGui; the
// headless one records.
class UiBackend {
 public:
  virtual ~UiBackend() = default;

  virtual void BeginFrame() = 0;
  virtual void EndFrame() = 0;

  // The screen the interface is laid out on this frame.
  virtual ScreenLayout Layout() const = 0;

  virtual void Label(const Rect& rect, std::string_view text, const GUIStyle& style) = 0;
  // The background of a group of controls, drawn behind what is drawn after it.
  virtual void Panel(const Rect& rect) = 0;
  virtual void TextList(const ListView& list) = 0;
  // True when the player pressed the button in this frame. Never true when not interactable.
  virtual bool Button(const ControlView& control) = 0;
  // True when the player flipped the toggle, now showing `isOn`, in this frame. Never true when
  // not interactable.
  virtual bool Toggle(const ControlView& control, bool isOn) = 0;
};

}  // namespace tessaro::engine
