/*
 * Hands each menu action to the scene or the shared application object, and turns off the
 * display's sleep timeout when the menu starts.
 */
#include "shell/main_menu.h"

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

namespace tessaro {

void MainMenu::Start() {
  engine::Screen::Shared().sleepTimeout = engine::SleepTimeout::NeverSleep;
}

void MainMenu::LoadMills() {
  scene().LoadScene("Tessaro");
}

void MainMenu::QuitApplication() {
  engine::Application::Shared().Quit();
}

void MainMenu::OpenWebsite() {
  engine::Application::Shared().OpenURL(website);
}

}  // namespace tessaro
