#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/gui_style.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_backend.h"

namespace tessaro::engine {

// The immediate-mode interface that OnGUI draws through, in front of the installed backend. The
// frame loop's GUI pass calls BeginFrame, every OnGUI, then EndFrame; drawing outside the pass is
// ignored (and reports no presses), since a backend can only draw within a frame.
class Gui {
 public:
  // Records what is drawn (a RecordingUi) until SetBackend installs another backend.
  Gui();

  // Installs `backend`; a null backend is ignored. Takes effect at once, also within a frame.
  void SetBackend(std::shared_ptr<UiBackend> backend);
  UiBackend& backend() const { return *backend_; }

  void BeginFrame();
  void EndFrame();

  // The screen of the installed backend, also outside the GUI pass.
  ScreenLayout Layout() const { return backend_->Layout(); }

  void Label(const Rect& rect, std::string_view text, const GUIStyle& style = {});
  void Panel(const Rect& rect);
  void TextList(const ListView& list);
  bool Button(const ControlView& control);
  bool Toggle(const ControlView& control, bool isOn);

  // The interface that the frame loop and every component share.
  static Gui& Shared();

 private:
  std::shared_ptr<UiBackend> backend_;
  bool inFrame_ = false;
};

}  // namespace tessaro::engine
