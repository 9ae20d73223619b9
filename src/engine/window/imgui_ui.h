#pragma once

#include <SDL.h>

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/ui_backend.h"

struct ImFont;

namespace tessaro::engine {

// Where the pointer is and whether its primary button is held, in pixels of the drawable.
struct PointerState {
  glm::vec2 position{0.0f};
  bool down = false;
};

// The user interface drawn with Dear ImGui over the scene: dark translucent panels with a wooden
// rim, buttons and toggles in their screen rectangles in the game's wooden colours, greyed while
// they cannot be used, scrolled lists, and labels in the DejaVu fonts. Everything is measured in pixels of the drawable, as the controls' rectangles
// are. Needs the window's OpenGL context to be current; one at a time, as ImGui has one context.
class ImGuiUi : public UiBackend {
 public:
  ImGuiUi(SDL_Window* window, SDL_GLContext context);
  ~ImGuiUi() override;
  ImGuiUi(const ImGuiUi&) = delete;
  ImGuiUi& operator=(const ImGuiUi&) = delete;

  // Lets ImGui see a window event (pointer, keys, focus).
  void Handle(const SDL_Event& event);
  // Whether a control (usable or greyed) of the last frame drawn covers the point, in pixels of
  // the drawable.
  bool ControlAt(glm::vec2 point) const;
  // Draws the interface of the last frame into the bound framebuffer, once.
  void Present();
  // Scripted runs and tests: the pointer that the interface sees from the next frame on, in place
  // of the mouse; nothing gives the mouse back.
  void OverridePointer(std::optional<PointerState> pointer) { pointer_ = pointer; }

  void BeginFrame() override;
  void EndFrame() override;
  ScreenLayout Layout() const override { return layout_; }
  void Label(const Rect& rect, std::string_view text, const GUIStyle& style) override;
  void Panel(const Rect& rect) override;
  void TextList(const ListView& list) override;
  bool Button(const ControlView& control) override;
  bool Toggle(const ControlView& control, bool isOn) override;

 private:
  void PlacePointer();
  // The drawable's size and the display's density, read anew each frame.
  void MeasureScreen();
  // Starts a control: its place, its font, and greyed when not interactable.
  void BeginControl(const ControlView& control);
  void EndControl();

  SDL_Window* window_;
  std::array<ImFont*, 4> fonts_{};  // by FontStyle
  std::optional<PointerState> pointer_;
  std::optional<glm::vec2> mouse_;  // the mouse in the window, in the desktop's points
  std::string label_;  // the control's label as ImGui reads it, null-ended; kept for its memory
  bool inFrame_ = false;
  bool framePending_ = false;
  std::vector<Rect> controlsShown_;  // the controls' rectangles in the last frame drawn
  std::vector<Rect> controlsNow_;    // and in the frame being made
  ScreenLayout layout_;
  // The lines each list showed last, to scroll a list that grew to its end.
  std::unordered_map<const void*, std::size_t> listLines_;
};

}  // namespace tessaro::engine
