/*
 * Checks that Application passes acceptable web addresses to its browser and refuses others, and
 * that it remembers a request to quit. A RecordingBrowser stands in for the real one, so a test
 * can see what would have been opened. The LogRecorder catches the reason for a refusal.
 */
#include "engine/platform/application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/recording_browser.h"
#include "engine/runtime/log_recorder.h"

namespace tessaro::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OpeningAddresses : public testing::Test {
 protected:
  OpeningAddresses() { application.SetBrowser(browser); }

  // The log comes first because the recorder and the application are both built from it, and it
  // must outlive them.
  Log log{"app-test", false};
  LogRecorder recorder{log};
  Application application{log};
  std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
};

TEST_F(OpeningAddresses, AcceptedAddressReachesTheBrowserUnchanged) {
  EXPECT_TRUE(application.OpenURL("https://larkmoor.example/mills?from=menu"));
  EXPECT_THAT(browser->opened, ElementsAre("https://larkmoor.example/mills?from=menu"));
  EXPECT_THAT(recorder.Lines(), IsEmpty());
}

TEST_F(OpeningAddresses, RefusedAddressIsLoggedAndNeverOpened) {
  EXPECT_FALSE(application.OpenURL("file:///etc/passwd"));
  // The newline comes before the dollar sign, so it is the character named in the reason. The
  // logged address shows it as \x0A, which keeps the message on one line.
  EXPECT_FALSE(application.OpenURL("https://x.example/\n$(reboot)"));
  EXPECT_THAT(browser->opened, IsEmpty());
  EXPECT_THAT(recorder.Lines(),
              ElementsAre("refused to open the web address \"file:///etc/passwd\": it is not an "
                          "http or https address",
                          "refused to open the web address \"https://x.example/\\x0A$(reboot)\": "
                          "it contains the character \\x0A, which is not allowed"));
}

TEST(Application, QuitIsRememberedForTheFrameLoop) {
  Application application;
  EXPECT_FALSE(application.quitRequested());
  application.Quit();
  EXPECT_TRUE(application.quitRequested());
}

}  // namespace
}  // namespace tessaro::engine
