/*
 * Fills the registry with the shell's component types, chaining onto each the methods that scenes
 * call by name. The strings are what scene files refer to, so a C++ method can be renamed freely
 * while its string stays.
 */
#include "shell/shell_components.h"

#include "engine/scene/component_registry.h"
#include "shell/activate_on_click.h"
#include "shell/main_menu.h"
#include "shell/menu_item.h"
#include "shell/set_android_notification.h"

namespace tessaro {

void RegisterShellComponents(engine::ComponentRegistry& registry) {
  registry.Register<MainMenu>("MainMenu")
      .Action("LoadMills", &MainMenu::LoadMills)
      .Action("ShowAbout", &MainMenu::ShowAbout)
      .Action("QuitApplication", &MainMenu::QuitApplication)
      .Action("OpenWebsite", &MainMenu::OpenWebsite);
  registry.Register<MenuItem>("MenuItem");
  registry.Register<ActivateOnClick>("ActivateOnClick")
      .Action("Activate", &ActivateOnClick::Activate);
  registry.Register<SetAndroidNotification>("SetAndroidNotification");
}

}  // namespace tessaro
