/*
 * Provides the shared application object and its way to the browser: OpenURL checks an address
 * first, so the current Browser receives only addresses that passed.
 */
#include "engine/platform/application.h"

#include <string>
#include <utility>

#include "engine/platform/system_browser.h"
#include "engine/platform/web_address.h"

namespace tessaro::engine {

Application::Application(Log& log) : log_(log), browser_(std::make_shared<SystemBrowser>(log)) {}

bool Application::OpenURL(std::string_view address) {
  // The problem is worded to follow "it", as in "it is empty"; an empty text means none.
  if (const std::string problem = WebAddressProblem(address); !problem.empty()) {
    log_.Warning("refused to open the web address \"" + std::string(address) + "\": it " + problem);
    return false;
  }
  return browser_->Open(std::string(address));
}

void Application::SetBrowser(std::shared_ptr<Browser> browser) {
  browser_ = std::move(browser);
}

Application& Application::Shared() {
  static Application application;
  return application;
}

}  // namespace tessaro::engine
