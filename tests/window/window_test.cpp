// Runs the built `tessaro window` on the demo scenes and checks the pictures it writes. The last
// case drives a real X window with xdotool; it needs a display (scripts/test runs this suite under
// xvfb-run).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <sstream>
#include <thread>

#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/window/image.h"
#include "picture_check.h"
#include "scenery/camera_default.h"
#include "session/engine_setup.h"
#include "tessaro_process.h"

namespace tessaro::window_test {
namespace {

using engine::Camera;
using tessaro::CameraDefault;
using engine::GameObject;
using engine::Image;

const std::filesystem::path kScenes = TESSARO_SCENES_DIR;

// A scene file loaded without a window, to find where its objects land on the picture.
class SceneOnPicture {
 public:
  explicit SceneOnPicture(const std::string& name) {
    app::RegisterComponentTypes(registry_);
    problem_ = scenes_.LoadNow(name);
  }

  const std::optional<std::string>& problem() const { return problem_; }
  const Camera* camera() const { return Camera::main(*scenes_.activeScene()); }
  GameObject& Object(const std::string& path) const {
    GameObject* object = scenes_.activeScene()->FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // Where a world point lands on a 1280 x 720 picture.
  glm::ivec2 PixelOf(glm::vec3 world) const {
    const glm::vec3 screen = camera()->WorldToScreenPoint(world, {1280, 720});
    return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
  }

 private:
  engine::ComponentRegistry registry_;
  engine::Time clock_;
  engine::SceneManager scenes_{registry_, kScenes, clock_};
  std::optional<std::string> problem_;
};

Image Picture(const std::vector<std::string>& arguments, const std::filesystem::path& file) {
  std::vector<std::string> all = arguments;
  all.insert(all.end(), {"--screenshot", file.string()});
  const Finished run = RunTessaro(all);
  EXPECT_EQ(run.status, 0) << run.errors;
  std::string problem;
  std::optional<Image> image = engine::ReadImage(file, problem);
  EXPECT_TRUE(image) << problem;
  return image.value_or(Image());
}

class RenderDemoPicture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    picture_ = new Image(
        Picture({"window", "--scene", "RenderDemo", "--frames", "2"}, Temp("render_demo.png")));
  }
  static void TearDownTestSuite() { delete picture_; }

  glm::u8vec4 At(glm::ivec2 pixel) const { return picture_->At(pixel.x, pixel.y); }
  glm::u8vec4 AtObject(const std::string& path, glm::vec3 offset = glm::vec3(0.0f)) const {
    return At(scene.PixelOf(scene.Object(path).transform().position() + offset));
  }

  static Image* picture_;
  SceneOnPicture scene{"RenderDemo"};
};

Image* RenderDemoPicture::picture_ = nullptr;

TEST_F(RenderDemoPicture, IsTheWindowsSize) {
  ASSERT_FALSE(scene.problem()) << *scene.problem();
  EXPECT_EQ(picture_->width, 1280);
  EXPECT_EQ(picture_->height, 720);
}

TEST_F(RenderDemoPicture, ShowsEachShapeInItsMaterialsColour) {
  const glm::u8vec4 ball = AtObject("Board/Ball");
  EXPECT_GT(ball.r, 2 * ball.g) << "red ball";
  const glm::u8vec4 pill = AtObject("Board/Pill");
  EXPECT_GT(pill.b, 2 * pill.r) << "blue capsule";
  const glm::u8vec4 ring = AtObject("Board/Ring", {0, 0, -0.44f});
  EXPECT_GT(ring.g, 2 * ring.b) << "gold ring";
  EXPECT_GT(Brightness(AtObject("Board/WhiteCoin", {0, 0.1f, 0})), 170) << "white coin";
  EXPECT_LT(Brightness(AtObject("Board/BlackCoin", {0, 0.1f, 0})), 50) << "black coin";
  const glm::u8vec4 head = AtObject("Figure/Head");
  EXPECT_GT(head.r, head.b + 40) << "skin";
  const glm::u8vec4 table = At(scene.PixelOf({-5, 0, -3}));
  EXPECT_GT(table.g, table.r + 20) << "green felt";
  const glm::u8vec4 board = AtObject("Board", {2.5f, 0.15f, -2.5f});
  EXPECT_GT(board.r, board.b + 40) << "wooden board";
}

TEST_F(RenderDemoPicture, TheSkyIsTheCamerasBackground) {
  const glm::u8vec4 sky = At({640, 4});
  EXPECT_NEAR(sky.r, 140, 2);
  EXPECT_NEAR(sky.g, 178, 2);
  EXPECT_NEAR(sky.b, 219, 2);
}

TEST_F(RenderDemoPicture, TheRaisedCoinShadesTheBoardWhereTheSunCastsIt) {
  const glm::vec3 coin = scene.Object("Board/RaisedCoin").transform().position();
  const glm::vec3 sunward = -scene.Object("Sun").transform().forward();
  const float boardTop = 0.3f;
  const glm::vec3 shadow = coin - sunward * ((coin.y - boardTop) / sunward.y);
  const glm::vec3 aside = shadow + glm::vec3(1.2f, 0, 0);
  EXPECT_LT(Brightness(At(scene.PixelOf(shadow))), 0.7f * Brightness(At(scene.PixelOf(aside))));
}

TEST_F(RenderDemoPicture, TheTitleIsWrittenWhereItStands) {
  const glm::ivec2 centre = scene.PixelOf(scene.Object("Title").transform().position());
  int cream = 0;
  for (int y = centre.y - 40; y <= centre.y + 40; ++y) {
    for (int x = centre.x - 150; x <= centre.x + 150; ++x) {
      const glm::u8vec4 p = picture_->At(x, y);
      cream += p.r > 220 && p.g > 210 && p.b > 170;
    }
  }
  EXPECT_GT(cream, 1000);
}

TEST_F(RenderDemoPicture, ControlsAreDrawnInTheirRectanglesAndTheDisabledOneGreyed) {
  const glm::u8vec4 reload = At({32, 32});
  const glm::u8vec4 undo = At({32, 102});
  EXPECT_NEAR(reload.r, 140, 8);
  EXPECT_NEAR(reload.g, 88, 8);
  EXPECT_NEAR(reload.b, 48, 8);
  EXPECT_LT(undo.r - undo.b, reload.r - reload.b - 40) << "the greyed button keeps its colour";
}

// The workshop once its orbit camera has settled: yaw 0 and pitch 10 degrees put the camera
// above the cabinet's front at the start distance, looking at its focus, and the cabinet's parts
// are drawn where that view projects them.
class WorkshopPicture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    picture_ = new Image(Picture({"window", "--scene", "Workshop", "--frames", "90", "--dt", "0.02"},
                                 Temp("workshop.png")));
  }
  static void TearDownTestSuite() { delete picture_; }

  WorkshopPicture() {
    GameObject& eye = scene.Object("Camera");
    const auto& orbit = *eye.GetComponent<CameraDefault>();
    const glm::vec3 focus = orbit.TargetLookAt->transform().position();
    const float distance = std::clamp(orbit.Distance, orbit.DistanceMin, orbit.DistanceMax);
    const float pitch = glm::radians(10.0f);
    eye.transform().SetPosition(focus + distance * glm::vec3(0, std::sin(pitch), -std::cos(pitch)));
    eye.transform().LookAt(focus);
  }
  // The colour where a point given in the cabinet's own space is drawn.
  glm::u8vec4 OnCabinet(glm::vec3 local) const {
    const glm::vec3 world = scene.Object("Cabinet").transform().TransformPoint(local);
    return picture_->At(scene.PixelOf(world).x, scene.PixelOf(world).y);
  }

  static Image* picture_;
  SceneOnPicture scene{"Workshop"};
};

Image* WorkshopPicture::picture_ = nullptr;

bool Walnut(glm::u8vec4 p) {
  return p.r > 60 && p.r > 2 * p.g - 10 && p.b < 40;
}
bool Brass(glm::u8vec4 p) {
  return p.r > 180 && p.g > 120 && p.b < 110;
}

TEST_F(WorkshopPicture, TheCabinetStandsWhereTheOrbitLooks) {
  ASSERT_FALSE(scene.problem()) << *scene.problem();
  EXPECT_TRUE(Walnut(OnCabinet({0, 0.31f, -0.352f}))) << "upper drawer";
  EXPECT_TRUE(Walnut(OnCabinet({0.1f, 0.12f, -0.352f}))) << "lower drawer";
  EXPECT_TRUE(Brass(OnCabinet({-0.24f, 0.31f, -0.365f}))) << "left knob of the upper drawer";
  EXPECT_TRUE(Brass(OnCabinet({0.24f, 0.12f, -0.365f}))) << "right knob of the lower drawer";
  EXPECT_TRUE(Brass(OnCabinet({0, 0.52f, -0.356f}))) << "name plate";
  for (float side : {-0.62f, 0.62f}) {
    const glm::u8vec4 beside = OnCabinet({side, 0.31f, -0.35f});
    EXPECT_FALSE(Walnut(beside) || Brass(beside)) << "beside the cabinet at " << side;
  }
}

TEST_F(WorkshopPicture, TheCrosshairMarksTheCentreAndFarAwayNoHintShows) {
  int marked = 0;
  for (int y = 350; y <= 370; ++y) {
    for (int x = 630; x <= 650; ++x) marked += Brightness(picture_->At(x, y)) > 200;
  }
  EXPECT_GT(marked, 10);
  int hint = 0;
  for (int y = 670; y < 720; ++y) {
    for (int x = 50; x < 250; ++x) hint += Brightness(picture_->At(x, y)) > 230;
  }
  EXPECT_EQ(hint, 0);
}

// Whatever scene the game ships, the window must show something of it.
TEST(ScenePictures, EverySceneWithAMainCameraIsDrawn) {
  int drawn = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kScenes)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    SceneOnPicture scene(name);
    ASSERT_FALSE(scene.problem()) << *scene.problem();
    if (scene.camera() == nullptr) continue;
    const Image image =
        Picture({"window", "--scene", name, "--frames", "3"}, Temp("scene_" + name + ".png"));
    int changes = 0;
    for (std::size_t i = 4; i < image.pixels.size(); i += 4 * 97) {
      changes +=
          image.pixels[i] != image.pixels[i - 4] || image.pixels[i + 1] != image.pixels[i - 3];
    }
    EXPECT_GT(changes, 100) << name << " looks blank";
    ++drawn;
  }
  EXPECT_GE(drawn, 1);
}

// The menu as the game opens with it: the title in gold over the board, the tagline in cream
// below it, and the five buttons along the bottom.
TEST(MenuPicture, ShowsTheTitleTheTaglineAndTheButtons) {
  const SceneOnPicture scene("MainMenu");
  ASSERT_FALSE(scene.problem()) << *scene.problem();
  const Image picture =
      Picture({"window", "--scene", "MainMenu", "--frames", "3"}, Temp("menu_picture.png"));
  const auto count = [&](glm::ivec2 centre, glm::ivec2 half, auto&& wanted) {
    int found = 0;
    for (int y = centre.y - half.y; y <= centre.y + half.y; ++y) {
      for (int x = centre.x - half.x; x <= centre.x + half.x; ++x)
        found += wanted(picture.At(x, y));
    }
    return found;
  };
  const glm::ivec2 title = scene.PixelOf(scene.Object("Title").transform().position());
  EXPECT_GT(count(title, {180, 40}, [](glm::u8vec4 p) { return p.r > 200 && p.b < p.g - 60; }),
            3000)
      << "no gold title";
  const glm::ivec2 tagline = scene.PixelOf(scene.Object("Tagline").transform().position());
  EXPECT_GT(count(tagline, {120, 14}, [](glm::u8vec4 p) { return Brightness(p) > 200; }), 300)
      << "no tagline";
  for (const char* path :
       {"Controls/Play", "Controls/Workshop", "Controls/Website", "Controls/About",
        "Controls/Quit"}) {
    const engine::Rect rect = scene.Object(path).GetComponent<engine::Button>()->ScreenRect();
    const glm::ivec2 centre{static_cast<int>(rect.x + rect.width / 2),
                            static_cast<int>(rect.y + rect.height / 2)};
    const glm::ivec2 half{static_cast<int>(rect.width / 2) - 8,
                          static_cast<int>(rect.height / 2) - 8};
    EXPECT_GT(count(centre, half, [](glm::u8vec4 p) { return p.r > p.b + 60; }), 1000)
        << path << " is not drawn";
    EXPECT_GT(count(centre, half, [](glm::u8vec4 p) { return Brightness(p) > 200; }), 30)
        << path << " has no label";
  }
}

// The people drawn by the program, skinned on the graphics card: each stands where the scene puts
// it, in its own clothes (a red t-shirt, the police suit), and not where the sky or the grass is.
TEST(PeopleDemoPicture, ShowsThePeopleInTheirClothesWhereTheyStand) {
  const Image picture =
      Picture({"window", "--scene", "PeopleDemo", "--frames", "2"}, Temp("people_demo.png"));
  SceneOnPicture scene{"PeopleDemo"};
  ASSERT_FALSE(scene.problem()) << *scene.problem();
  const auto chest = [&](const std::string& person) {
    const glm::ivec2 pixel = scene.PixelOf(
        scene.Object(person + "/Armature/Hips/Spine/Chest").transform().position());
    return picture.At(pixel.x, pixel.y);
  };
  const glm::u8vec4 sky = picture.At(640, 4);
  for (const char* person : {"Walker", "Waver", "Cop", "Runner"}) {
    const glm::u8vec4 seen = chest(person);
    EXPECT_GT(glm::distance(glm::vec3(seen), glm::vec3(sky)), 60.0f) << person;
    EXPECT_FALSE(seen.g > seen.r + 20 && seen.g > seen.b + 20) << person << ": grass";
  }
  const glm::u8vec4 tShirt = chest("Walker");
  EXPECT_GT(tShirt.r, tShirt.g + 60) << "red t-shirt";
  const glm::u8vec4 suit = chest("Cop");
  EXPECT_GT(suit.b, suit.r) << "police suit";
  EXPECT_LT(Brightness(suit), 90) << "police suit";
}

struct BadRun {
  std::string name;
  std::vector<std::string> arguments;
};

int ErrorLines(const std::string& errors) {
  std::istringstream lines(errors);
  int errorLines = 0;
  for (std::string line; std::getline(lines, line);) errorLines += line.rfind("error: ", 0) == 0;
  return errorLines;
}

class BadWindowRun : public testing::TestWithParam<BadRun> {};

TEST_P(BadWindowRun, EndsWithOneErrorLineAndStatusTwo) {
  std::vector<std::string> arguments{"window"};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const Finished run = RunTessaro(arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(ErrorLines(run.errors), 1) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, BadWindowRun,
    testing::Values(BadRun{"unknown_scene", {"--scene", "NoSuchScene", "--frames", "1"}},
                    BadRun{"scene_name_with_a_path", {"--scene", "../etc/passwd"}},
                    BadRun{"negative_frames", {"--frames", "-1"}},
                    BadRun{"zero_frame_length", {"--frames", "1", "--dt", "0"}},
                    BadRun{"picture_not_png", {"--screenshot", "shot.jpg"}},
                    BadRun{"picture_folder_missing", {"--screenshot", "/no/such/folder/a.png"}},
                    BadRun{"tiny_window", {"--width", "4"}}),
    [](const auto& test) { return test.param.name; });

// An X display number that no server holds (Xvfb and Xorg leave a lock file for theirs).
std::string DisplayWithNoServer() {
  int number = 4217;
  while (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
         std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
    ++number;
  }
  return ":" + std::to_string(number);
}

struct DisplayRun {
  std::string name;
  std::vector<std::string> arguments;
  bool noServer;  // DISPLAY names a display no server answers at; otherwise none is named
  int status;
  std::string tells;  // found on standard error (status 2) or output
};

class RunWhereNoDisplayAnswers : public testing::TestWithParam<DisplayRun> {};

// A window meant to be seen is refused at once when its display does not answer (it used to open
// on SDL's offscreen driver and draw for nobody, flat out); a picture is still made there, and
// with no display named at all the match plays headless.
TEST_P(RunWhereNoDisplayAnswers, EndsAtOnceSayingWhatItDid) {
  const DisplayRun& each = GetParam();
  const Finished run = RunTessaro(each.arguments, each.noServer ? DisplayWithNoServer() : "");
  EXPECT_EQ(run.status, each.status) << run.errors;
  EXPECT_EQ(ErrorLines(run.errors), each.status == 2 ? 1 : 0) << run.errors;
  const std::string& told = each.status == 2 ? run.errors : run.output;
  EXPECT_NE(told.find(each.tells), std::string::npos) << told;
}

constexpr bool kNoServer = true;
constexpr bool kNoDisplay = false;
const std::string kRefused = "no display answers at DISPLAY";
const std::vector<std::string> kPicture{"play", "--frames", "2", "--screenshot",
                                        Temp("no_server.png").string()};

INSTANTIATE_TEST_SUITE_P(
    Runs, RunWhereNoDisplayAnswers,
    testing::Values(
        DisplayRun{"start", {}, kNoServer, 2, kRefused},
        DisplayRun{"play", {"play"}, kNoServer, 2, kRefused},
        DisplayRun{
            "frames", {"window", "--scene", "Demo", "--frames", "5"}, kNoServer, 2, kRefused},
        DisplayRun{"picture", kPicture, kNoServer, 0, ""},
        DisplayRun{"start_headless", {}, kNoDisplay, 0, "no display"},
        DisplayRun{"play_headless", {"play"}, kNoDisplay, 0, "no display"}),
    [](const auto& test) { return test.param.name; });

// Why a real window cannot be driven here, or nothing: it needs an X display (xvfb-run) and
// xdotool.
std::optional<std::string> NoWindowToDrive() {
  if (std::getenv("DISPLAY") == nullptr) return "needs an X display (xvfb-run)";
  int found = 0;
  RunTool({"xdotool", "version"}, &found);
  if (found != 0) return "needs xdotool";
  return std::nullopt;
}

void Pause(int milliseconds = 600) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// A scene in a real window on the X display, driven by xdotool; its last frame is the picture.
class DrivenWindow {
 public:
  DrivenWindow(const std::string& scene, const std::string& name)
      : shot_(Temp(name + ".png")),
        tessaro_({"window", "--scene", scene, "--frames", "1000000", "--screenshot", shot_.string()},
                 Temp(name + "_stderr.txt"), std::getenv("DISPLAY")) {
    int status = 0;
    window_ = RunTool({"timeout", "30", "xdotool", "search", "--sync", "--all", "--pid",
                       std::to_string(tessaro_.pid()), "--name", "^Tessaro$"},
                      &status);
    window_ = status == 0 ? window_.substr(0, window_.find('\n')) : "";
    Pause();
  }

  bool opened() const { return !window_.empty(); }
  // Moves the pointer to a point of the window, in pixels.
  void PointAt(float x, float y) const {
    RunTool({"xdotool", "mousemove", "--window", window_, std::to_string(static_cast<int>(x)),
             std::to_string(static_cast<int>(y))});
  }
  // Clicks a pointer button: 1 the left, 4 the wheel turned away from the player.
  static void Click(int button) { RunTool({"xdotool", "click", std::to_string(button)}); }

  // Closes the window and reads its last frame.
  Image Close() {
    tessaro_.Terminate();
    const Finished run = tessaro_.Wait();
    EXPECT_EQ(run.status, 0) << run.errors;
    std::string problem;
    std::optional<Image> image = engine::ReadImage(shot_, problem);
    EXPECT_TRUE(image) << problem;
    return image.value_or(Image());
  }

 private:
  std::filesystem::path shot_;
  TessaroProcess tessaro_;
  std::string window_;
};

// A real window on an X display: xdotool clicks the toggle and rests the pointer on the Reload
// button; the last frame shows the toggle ticked and the button lit up under the pointer.
TEST(RealWindow, AnswersTheMouse) {
  if (auto why = NoWindowToDrive()) GTEST_SKIP() << *why;
  DrivenWindow demo("RenderDemo", "real_window");
  ASSERT_TRUE(demo.opened()) << "no window appeared";
  demo.PointAt(40, 184);
  Pause();
  demo.Click(1);
  Pause();
  demo.PointAt(110, 48);
  Pause();
  const Image image = demo.Close();
  int tick = 0;
  for (int y = 170; y < 198; ++y) {
    for (int x = 22; x < 50; ++x) tick += image.At(x, y).r > 230 && image.At(x, y).b > 190;
  }
  EXPECT_GT(tick, 20) << "the toggle shows no tick";
  const glm::u8vec4 hovered = image.At(32, 32);
  EXPECT_NEAR(hovered.r, 170, 8) << "the button under the pointer is not lit up";
}

// Play on the menu, clicked in a real window, brings up the board scene, whose Reload button
// stands where the menu has none.
TEST(RealWindow, PlayOnTheMenuStartsAMatch) {
  if (auto why = NoWindowToDrive()) GTEST_SKIP() << *why;
  const SceneOnPicture menu("MainMenu");
  ASSERT_FALSE(menu.problem()) << *menu.problem();
  const engine::Rect play =
      menu.Object("Controls/Play").GetComponent<engine::Button>()->ScreenRect();
  const SceneOnPicture board("Tessaro");
  ASSERT_FALSE(board.problem()) << *board.problem();
  const engine::Rect reloadRect =
      board.Object("Actions/Reload").GetComponent<engine::Button>()->ScreenRect();
  DrivenWindow window("MainMenu", "menu_play");
  ASSERT_TRUE(window.opened()) << "no window appeared";
  window.PointAt(play.x + play.width / 2, play.y + play.height / 2);
  Pause();
  window.Click(1);
  Pause(1500);
  // The board scene's Reload button, beside its label.
  const glm::u8vec4 reload = window.Close().At(static_cast<int>(reloadRect.x + 6),
                                               static_cast<int>(reloadRect.y + reloadRect.height / 2));
  EXPECT_NEAR(reload.r, 140, 12) << "no board scene after Play";
  EXPECT_GT(reload.r, reload.b + 60) << "no board scene after Play";
}

// The workshop in a real window: the wheel brings the orbit camera near the cabinet, and the hint
// for the drawer looked at shows at the bottom left.
TEST(RealWindow, WheelBringsTheCabinetNearAndItsHintShows) {
  if (auto why = NoWindowToDrive()) GTEST_SKIP() << *why;
  DrivenWindow workshop("Workshop", "real_workshop");
  ASSERT_TRUE(workshop.opened()) << "no window appeared";
  workshop.PointAt(640, 500);
  Pause();
  for (int notch = 0; notch < 6; ++notch) {  // three would do; the rest stop at the nearest
    workshop.Click(4);
    Pause(250);
  }
  Pause();
  const Image image = workshop.Close();
  int written = 0;
  for (int y = 670; y < 700; ++y) {
    for (int x = 50; x < 250; ++x) written += Brightness(image.At(x, y)) > 230;
  }
  EXPECT_GT(written, 100) << "no hint at the bottom left";
}

}  // namespace
}  // namespace tessaro::window_test
