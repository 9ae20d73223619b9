#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessaro {

// The main menu's actions, called by its controls: play, the maker's web site, about and quit.
// While the menu is shown the display stays on.
class MainMenu : public engine::Component {
 public:
  // The maker's web site; only http and https addresses are opened.
  std::string website;

  template <class Visit>
  void Fields(Visit& v) {
    v("website", website);
  }

  void LoadMills();
  // The about panel is scene data, shown by the control itself.
  void ShowAbout() {}
  void QuitApplication();
  void OpenWebsite();

  void Start() override;
};

}  // namespace tessaro
