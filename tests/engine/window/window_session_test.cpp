/*
 * Runs a whole window session on a small scene and checks its clock, its screen state and the
 * picture it saves. The fixture opens the session, wires input and GUI into the frame loop and
 * activates a scene with a camera and a red box; each test then calls Run with a frame count, a
 * time step and a picture path.
 */
#include "engine/window/window_session.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/gui.h"

namespace tessaro::engine {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;

// A red box before the main camera, in a window of SDL's offscreen driver.
class WindowSessionTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string problem;
    session = WindowSession::Open({"test", kWidth, kHeight, false, false}, folder, 4, problem);
    ASSERT_TRUE(session) << problem;
    // The setup hook is installed before Activate, so it is already in place when the scene is
    // handed over.
    scenes.SetSceneSetup([this](Scene& scene) { session->Prepare(scene); });
    loop.SetHooks({.input = [] { Input::Shared().BeginFrame(); },
                   .beginGui = [] { Gui::Shared().BeginFrame(); },
                   .endGui = [] { Gui::Shared().EndFrame(); }});
    auto scene = std::make_unique<Scene>("Code", clock);
    GameObject& eye = scene->CreateObject("Camera");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0, 0, -4});
    eye.AddComponent<Camera>();
    auto* box = scene->CreateObject("Box").AddComponent<MeshRenderer>();
    box->sharedMaterials.push_back(
        std::make_shared<Material>(Material{"red", {1, 0, 0, 1}, "", nullptr}));
    scenes.Activate(std::move(scene));
  }

  // Declaration order matters: scenes is built from registry, folder and clock, and loop from
  // scenes and clock. Destruction runs the other way, so the session goes first.
  std::filesystem::path folder = testing::TempDir();
  ComponentRegistry registry;
  Time clock;
  SceneManager scenes{registry, folder, clock};
  FrameLoop loop{scenes, clock};
  std::unique_ptr<WindowSession> session;
};

TEST_F(WindowSessionTest, RunsFixedFramesAndWritesTheLastOneAsAPicture) {
  Screen::Shared().sleepTimeout = SleepTimeout::NeverSleep;
  const auto picture = folder / "session_test.png";
  std::string problem;
  ASSERT_TRUE(session->Run(loop, {3, 0.25f, picture}, problem)) << problem;
  // Three frames of 0.25 seconds each add up to 0.75, whatever time the run really took.
  EXPECT_DOUBLE_EQ(clock.time, 0.75);
  EXPECT_EQ(Screen::Shared().width, kWidth);
  EXPECT_EQ(Screen::Shared().height, kHeight);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  const std::optional<Image> image = ReadImage(picture, problem);
  ASSERT_TRUE(image) << problem;
  EXPECT_EQ(image->width, kWidth);
  EXPECT_EQ(image->height, kHeight);
  const glm::u8vec4 middle = image->At(kWidth / 2, kHeight / 2);
  // The limits are loose because shading changes the exact red; they only tell the box from a
  // background that is not red.
  EXPECT_GT(middle.r, 100);
  EXPECT_LT(middle.g, 40);
  // Screen is shared by the whole process, so the setting is put back for the tests that follow.
  Screen::Shared().sleepTimeout = SleepTimeout::SystemSetting;
}

TEST_F(WindowSessionTest, AWindowClosedBeforeAnyFrameLeavesNoPictureAndSaysSo) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The quit event is queued before Run starts, so the session meets it before it has drawn any of
  // the three frames asked for.
  SDL_PushEvent(&quit);
  const auto picture = folder / "never.png";
  std::string problem;
  EXPECT_FALSE(session->Run(loop, {3, 0.25f, picture}, problem));
  EXPECT_NE(problem.find("no frame"), std::string::npos) << problem;
  EXPECT_FALSE(std::filesystem::exists(picture));
  EXPECT_EQ(clock.frameCount, 0u);
}

}  // namespace
}  // namespace tessaro::engine
