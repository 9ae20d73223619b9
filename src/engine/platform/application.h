#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/browser.h"
#include "engine/runtime/log.h"

namespace tessaro::engine {

// The app as a whole: closing it, opening web addresses in the system's browser, the clipboard,
// and whether frames must stay smooth.
class Application {
 public:
  // Opens addresses with the system's browser until SetBrowser says otherwise.
  explicit Application(Log& log = Log::Shared());

  // Asks the frame loop to stop after the current frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Opens `address` in the browser if it is an acceptable web address (see WebAddressProblem);
  // otherwise refuses it with a line in the log. Returns whether the browser took it.
  bool OpenURL(std::string_view address);

  void SetBrowser(std::shared_ptr<Browser> browser);

  // Puts text on the system's clipboard, where there is one (the window's); false when there is
  // none, as in headless runs.
  using ClipboardWriter = std::function<bool(const std::string& text)>;
  bool CopyToClipboard(const std::string& text) const { return clipboard_ && clipboard_(text); }
  // Installs the clipboard; an empty writer removes it.
  void SetClipboard(ClipboardWriter clipboard) { clipboard_ = std::move(clipboard); }

  // Asks for smooth frames in the current frame: something the player watches is moving, so the
  // window must not slow down to rest. A component asks in every frame of its movement.
  void KeepFramesSmooth() { framesKeptSmooth_ = true; }
  // Whether anything asked for smooth frames since the last call; the window asks once a frame.
  bool TakeSmoothFramesRequest() { return std::exchange(framesKeptSmooth_, false); }

  // The application that the frame loop and every component share.
  static Application& Shared();

 private:
  Log& log_;
  std::shared_ptr<Browser> browser_;
  ClipboardWriter clipboard_;
  bool quitRequested_ = false;
  bool framesKeptSmooth_ = false;
};

}  // namespace tessaro::engine
