// Runs the built `tessaro window` on the demo scenes and checks the pictures it writes. The last
// case drives a real X window with xdotool; it needs a display (scripts/test runs this suite under
// xvfb-run).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>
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
#include "session/engine_setup.h"
#include "tessaro_process.h"

namespace tessaro::window_test {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Image;

const std::filesystem::path kScenes = TESSARO_SCENES_DIR;

// A scene file loaded without a window, to find where its objects land on the picture.
class SceneOnPicture {
 public:
  // The registry is filled before the scene is read. A load problem is kept, not asserted, because
  // a constructor cannot use gtest's ASSERT macros; tests check problem() before they use the
  // scene.
  explicit SceneOnPicture(const std::string& name) {
    app::RegisterComponentTypes(registry_);
    problem_ = scenes_.LoadNow(name);
  }

  const std::optional<std::string>& problem() const { return problem_; }
  // Null when the scene has no main camera, so PixelOf needs a scene that has one.
  const Camera* camera() const { return Camera::main(*scenes_.activeScene()); }
  const GameObject& Object(const std::string& path) const {
    const GameObject* object = scenes_.activeScene()->FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // Where a world point lands on a 1280 x 720 picture.
  glm::ivec2 PixelOf(glm::vec3 world) const {
    // The size must match the picture's for the pixels to agree; IsTheWindowsSize checks the
    // program's default against it. The casts below drop the fraction, so 639.8 becomes 639.
    const glm::vec3 screen = camera()->WorldToScreenPoint(world, {1280, 720});
    return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
  }

 private:
  engine::ComponentRegistry registry_;
  engine::Time clock_;
  // Built from registry_ and clock_, so both must stay declared above it.
  engine::SceneManager scenes_{registry_, kScenes, clock_};
  std::optional<std::string> problem_;
};

// Runs the program to its end with a screenshot asked for, then reads the file back. The checks
// are EXPECT, since ASSERT cannot be used in a function that returns a value; a picture that
// cannot be read is reported and comes back as a default Image.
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
  // The program runs once for the whole suite and the tests share its picture, which they only
  // read.
  static void SetUpTestSuite() {
    picture_ = new Image(
        Picture({"window", "--scene", "RenderDemo", "--frames", "2"}, Temp("render_demo.png")));
  }
  static void TearDownTestSuite() { delete picture_; }

  glm::u8vec4 At(glm::ivec2 pixel) const { return picture_->At(pixel.x, pixel.y); }
  // The offset is in world units and is added before the projection, so a test can aim at a spot
  // away from the object's own position.
  glm::u8vec4 AtObject(const std::string& path, glm::vec3 offset = glm::vec3(0.0f)) const {
    return At(scene.PixelOf(scene.Object(path).transform().position() + offset));
  }

  static Image* picture_;
  // Unlike the shared picture, this is loaded anew for each test, as gtest builds a new fixture
  // object every time.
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
  // The channels are 8-bit but are widened to int before the doubling, so 2 * 200 is 400 and does
  // not wrap. Comparing channels with each other leaves room for shading, which exact values would
  // not.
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
  // Four rows below the top edge, halfway across, where the view shows nothing but background.
  const glm::u8vec4 sky = At({640, 4});
  EXPECT_NEAR(sky.r, 140, 2);
  EXPECT_NEAR(sky.g, 178, 2);
  EXPECT_NEAR(sky.b, 219, 2);
}

TEST_F(RenderDemoPicture, TheRaisedCoinShadesTheBoardWhereTheSunCastsIt) {
  const glm::vec3 coin = scene.Object("Board/RaisedCoin").transform().position();
  // The light travels along the sun's forward direction, so its negative points from the scene
  // back towards the sun.
  const glm::vec3 sunward = -scene.Object("Sun").transform().forward();
  const float boardTop = 0.3f;
  // Follows the light from the coin down to the board's top. With a coin at height 1.3 and sunward
  // (0.6, 0.8, 0), the factor is 1.0 / 0.8 = 1.25, so the point moves by (-0.75, -1.0, 0) and
  // lands at height 0.3. The sun must stand above the horizon, or sunward.y is not positive.
  const glm::vec3 shadow = coin - sunward * ((coin.y - boardTop) / sunward.y);
  // A second point at the same height, 1.2 units along x, serves as the lit reference. The check
  // is a ratio, so changing the overall light does not upset it.
  const glm::vec3 aside = shadow + glm::vec3(1.2f, 0, 0);
  EXPECT_LT(Brightness(At(scene.PixelOf(shadow))), 0.7f * Brightness(At(scene.PixelOf(aside))));
}

TEST_F(RenderDemoPicture, TheTitleIsWrittenWhereItStands) {
  const glm::ivec2 centre = scene.PixelOf(scene.Object("Title").transform().position());
  // The box is 301 by 81 pixels, 24381 in all, of which more than 1000 must be cream. Counting
  // tolerates small shifts of the letters, where a single sampled pixel could fall between two
  // strokes.
  int cream = 0;
  for (int y = centre.y - 40; y <= centre.y + 40; ++y) {
    for (int x = centre.x - 150; x <= centre.x + 150; ++x) {
      const glm::u8vec4 p = picture_->At(x, y);
      // The comparison is a bool and adds 1 or 0.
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
  // Red minus blue measures how strong the brown is. At the expected reload colour it is 140 - 48
  // = 92, so the greyed button must stay below 52.
  EXPECT_LT(undo.r - undo.b, reload.r - reload.b - 40) << "the greyed button keeps its colour";
}

// Whatever scene the game ships, the window must show something of it.
TEST(ScenePictures, EverySceneWithAMainCameraIsDrawn) {
  int drawn = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kScenes)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    SceneOnPicture scene(name);
    ASSERT_FALSE(scene.problem()) << *scene.problem();
    // A scene without a main camera has no view to check, so it is passed over and not counted in
    // `drawn`.
    if (scene.camera() == nullptr) continue;
    const Image image =
        Picture({"window", "--scene", name, "--frames", "3"}, Temp("scene_" + name + ".png"));
    int changes = 0;
    // Pixels are four bytes, so this visits every 97th pixel, about 9500 of them in a 1280 x 720
    // picture. As 1280 is not a multiple of 97, the samples fall in different columns from row to
    // row. Starting at 4 gives the first sample a pixel before it to compare with.
    for (std::size_t i = 4; i < image.pixels.size(); i += 4 * 97) {
      // Compares red with red and green with green of the pixel just before. A picture of one flat
      // colour gives 0 changes.
      changes +=
          image.pixels[i] != image.pixels[i - 4] || image.pixels[i + 1] != image.pixels[i - 3];
    }
    EXPECT_GT(changes, 100) << name << " looks blank";
    ++drawn;
  }
  // Without this the test would pass when the folder holds no scene with a camera.
  EXPECT_GE(drawn, 1);
}

// The menu as the game opens with it: the title in gold over the board, the tagline in cream
// below it, and the four buttons along the bottom.
TEST(MenuPicture, ShowsTheTitleTheTaglineAndTheButtons) {
  const SceneOnPicture scene("MainMenu");
  ASSERT_FALSE(scene.problem()) << *scene.problem();
  const Image picture =
      Picture({"window", "--scene", "MainMenu", "--frames", "3"}, Temp("menu_picture.png"));
  // Counts the pixels that satisfy `wanted` in a box reaching `half` to both sides of the centre,
  // edges included: {180, 40} covers 361 by 81 pixels. The whole box has to lie inside the
  // picture.
  const auto count = [&](glm::ivec2 centre, glm::ivec2 half, auto&& wanted) {
    int found = 0;
    for (int y = centre.y - half.y; y <= centre.y + half.y; ++y) {
      for (int x = centre.x - half.x; x <= centre.x + half.x; ++x)
        found += wanted(picture.At(x, y));
    }
    return found;
  };
  const glm::ivec2 title = scene.PixelOf(scene.Object("Title").transform().position());
  // Gold is taken as strong red with blue more than 60 below green. White and cream letters have
  // too much blue to count.
  EXPECT_GT(count(title, {180, 40}, [](glm::u8vec4 p) { return p.r > 200 && p.b < p.g - 60; }),
            3000)
      << "no gold title";
  const glm::ivec2 tagline = scene.PixelOf(scene.Object("Tagline").transform().position());
  EXPECT_GT(count(tagline, {120, 14}, [](glm::u8vec4 p) { return Brightness(p) > 200; }), 300)
      << "no tagline";
  for (const char* path :
       {"Controls/Play", "Controls/Website", "Controls/About", "Controls/Quit"}) {
    // A button's rectangle is already in picture pixels from the top left, so it is used directly,
    // while the title and tagline are world positions that go through PixelOf.
    const engine::Rect rect = scene.Object(path).GetComponent<engine::Button>()->rect;
    const glm::ivec2 centre{static_cast<int>(rect.x + rect.width / 2),
                            static_cast<int>(rect.y + rect.height / 2)};
    // Pulled in by 8 pixels on every side so that the button's edge and what lies behind it are
    // not counted: a width of 200 gives 92.
    const glm::ivec2 half{static_cast<int>(rect.width / 2) - 8,
                          static_cast<int>(rect.height / 2) - 8};
    // Two counts over the same box tell the parts apart: warm pixels for the button's face, and
    // then very bright ones for its label.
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
  // Looks up the chest by its full path below the person and samples the picture at that single
  // pixel, so the path must match the names in the scene.
  const auto chest = [&](const std::string& person) {
    const glm::ivec2 pixel = scene.PixelOf(
        scene.Object(person + "/Armature/Hips/Spine/Chest").transform().position());
    return picture.At(pixel.x, pixel.y);
  };
  const glm::u8vec4 sky = picture.At(640, 4);
  for (const char* person : {"Walker", "Waver", "Cop", "Runner"}) {
    const glm::u8vec4 seen = chest(person);
    // Converted to float vectors first, because subtracting 8-bit channels would wrap below zero.
    // The distance is taken over red, green and blue together.
    EXPECT_GT(glm::distance(glm::vec3(seen), glm::vec3(sky)), 60.0f) << person;
    // Grass is recognised by green leading both red and blue by more than 20.
    EXPECT_FALSE(seen.g > seen.r + 20 && seen.g > seen.b + 20) << person << ": grass";
  }
  const glm::u8vec4 tShirt = chest("Walker");
  EXPECT_GT(tShirt.r, tShirt.g + 60) << "red t-shirt";
  const glm::u8vec4 suit = chest("Cop");
  // Blue over red alone would also fit the sky, so the next check asks for a dark colour as well.
  EXPECT_GT(suit.b, suit.r) << "police suit";
  EXPECT_LT(Brightness(suit), 90) << "police suit";
}

struct BadRun {
  // Becomes the end of the test's name, so it must be unique in the list and made of letters,
  // digits and underscores.
  std::string name;
  std::vector<std::string> arguments;
};

int ErrorLines(const std::string& errors) {
  std::istringstream lines(errors);
  int errorLines = 0;
  // Searching backwards from position 0 can match only at the start of the line: "error: no scene"
  // counts, "an error: no scene" does not.
  for (std::string line; std::getline(lines, line);) errorLines += line.rfind("error: ", 0) == 0;
  return errorLines;
}

class BadWindowRun : public testing::TestWithParam<BadRun> {};

TEST_P(BadWindowRun, EndsWithOneErrorLineAndStatusTwo) {
  std::vector<std::string> arguments{"window"};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const Finished run = RunTessaro(arguments);
  // Some of these runs give no frame count. If the program accepted such arguments it would be
  // stopped by RunTessaro's time limit, and the resulting 124 would fail here too.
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
  // Either the lock file or the socket is enough to call a number taken. If /tmp/.X4217-lock
  // exists and nothing stands for 4218, the result is ":4218".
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
  // An empty display makes the child start with no DISPLAY variable at all, which is a different
  // case from one that names a silent display.
  const Finished run = RunTessaro(each.arguments, each.noServer ? DisplayWithNoServer() : "");
  EXPECT_EQ(run.status, each.status) << run.errors;
  // A refusal must be a single error line, and a run that succeeds must print none.
  EXPECT_EQ(ErrorLines(run.errors), each.status == 2 ? 1 : 0) << run.errors;
  const std::string& told = each.status == 2 ? run.errors : run.output;
  EXPECT_NE(told.find(each.tells), std::string::npos) << told;
}

// Names for the `noServer` field, so that the rows below can be read without looking up what true
// means there.
constexpr bool kNoServer = true;
constexpr bool kNoDisplay = false;
const std::string kRefused = "no display answers at DISPLAY";
const std::vector<std::string> kPicture{"play", "--frames", "2", "--screenshot",
                                        Temp("no_server.png").string()};

// The "frames" and "picture" rows belong together: with a silent display, a frame count alone does
// not excuse a window from being seen, but asking for a screenshot does.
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

// A real window on an X display: xdotool clicks the toggle and rests the pointer on the Reload
// button; the last frame shows the toggle ticked and the button lit up under the pointer.
TEST(RealWindow, AnswersTheMouse) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (xvfb-run)";
  int found = 0;
  // A missing or failing xdotool gives a status other than 0, and the test is then skipped, not
  // failed.
  RunTool({"xdotool", "version"}, &found);
  if (found != 0) GTEST_SKIP() << "needs xdotool";
  const std::filesystem::path shot = Temp("real_window.png");
  // Removes the picture of an earlier run, which could otherwise be read as this run's result.
  std::filesystem::remove(shot);
  // The frame count is far more than the test lasts, so Terminate decides the end. No time limit
  // is passed on purpose: with one, pid() would be that of timeout, and the search by process id
  // below would find no window. If an ASSERT leaves the test early, the destructor ends the
  // program.
  TessaroProcess tessaro(
      {"window", "--scene", "RenderDemo", "--frames", "1000000", "--screenshot", shot.string()},
      Temp("real_window_stderr.txt"), std::getenv("DISPLAY"));
  int status = 0;
  // --sync makes xdotool wait until a window matches, and timeout bounds that wait to 30 seconds.
  // --all demands that the process id and the title both match, so another program's window is not
  // picked.
  std::string window = RunTool({"timeout", "30", "xdotool", "search", "--sync", "--all", "--pid",
                                std::to_string(tessaro.pid()), "--name", "^Tessaro$"},
                               &status);
  ASSERT_EQ(status, 0) << "no window appeared";
  // The search prints one window id per line; the first is kept, without its line break, for use
  // as an argument.
  window = window.substr(0, window.find('\n'));
  // Input reaches the program through the X server and shows only in a later frame, so every step
  // gets time to take effect before the next.
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); };
  pause();
  // This point lies inside the square of x 22 to 49 and y 170 to 197 that is searched for the tick
  // further down.
  RunTool({"xdotool", "mousemove", "--window", window, "40", "184"});
  pause();
  RunTool({"xdotool", "click", "1"});
  pause();
  // Moves the pointer off the toggle and onto the Reload button, where it stays until the end so
  // that the last frame shows the button lit.
  RunTool({"xdotool", "mousemove", "--window", window, "110", "48"});
  pause();
  tessaro.Terminate();
  // Waiting for the exit comes before reading the picture, so the file is complete when it is
  // opened.
  const Finished run = tessaro.Wait();
  ASSERT_EQ(run.status, 0) << run.errors;
  std::string problem;
  const std::optional<Image> image = engine::ReadImage(shot, problem);
  ASSERT_TRUE(image) << problem;
  int tick = 0;
  for (int y = 170; y < 198; ++y) {
    for (int x = 22; x < 50; ++x) tick += image->At(x, y).r > 230 && image->At(x, y).b > 190;
  }
  EXPECT_GT(tick, 20) << "the toggle shows no tick";
  // The same pixel is checked without a pointer in
  // ControlsAreDrawnInTheirRectanglesAndTheDisabledOneGreyed, where red is 140. With a tolerance
  // of 8, the ranges 132 to 148 and 162 to 178 do not overlap, so an unlit button cannot pass.
  const glm::u8vec4 hovered = image->At(32, 32);
  EXPECT_NEAR(hovered.r, 170, 8) << "the button under the pointer is not lit up";
}

// Play on the menu, clicked in a real window, brings up the board scene, whose buttons stand on
// the left where the menu has none.
TEST(RealWindow, PlayOnTheMenuStartsAMatch) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (xvfb-run)";
  int found = 0;
  RunTool({"xdotool", "version"}, &found);
  if (found != 0) GTEST_SKIP() << "needs xdotool";
  const SceneOnPicture menu("MainMenu");
  ASSERT_FALSE(menu.problem()) << *menu.problem();
  // Read from the scene file, so the click follows the button when the menu's layout changes.
  const engine::Rect play = menu.Object("Controls/Play").GetComponent<engine::Button>()->rect;
  const std::filesystem::path shot = Temp("menu_play.png");
  std::filesystem::remove(shot);
  TessaroProcess tessaro(
      {"window", "--scene", "MainMenu", "--frames", "1000000", "--screenshot", shot.string()},
      Temp("menu_play_stderr.txt"), std::getenv("DISPLAY"));
  int status = 0;
  std::string window = RunTool({"timeout", "30", "xdotool", "search", "--sync", "--all", "--pid",
                                std::to_string(tessaro.pid()), "--name", "^Tessaro$"},
                               &status);
  ASSERT_EQ(status, 0) << "no window appeared";
  window = window.substr(0, window.find('\n'));
  const auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  pause(600);
  // Aims at the middle of the button: x 100 and width 200 give 200.
  RunTool({"xdotool", "mousemove", "--window", window,
           std::to_string(static_cast<int>(play.x + play.width / 2)),
           std::to_string(static_cast<int>(play.y + play.height / 2))});
  pause(600);
  RunTool({"xdotool", "click", "1"});
  // Longer than the other pauses, because the click has to bring in and draw a whole new scene.
  pause(1500);
  tessaro.Terminate();
  const Finished run = tessaro.Wait();
  ASSERT_EQ(run.status, 0) << run.errors;
  std::string problem;
  const std::optional<Image> image = engine::ReadImage(shot, problem);
  ASSERT_TRUE(image) << problem;
  const glm::u8vec4 reload = image->At(32, 142);  // the board scene's Reload button
  EXPECT_NEAR(reload.r, 140, 12) << "no board scene after Play";
  EXPECT_GT(reload.r, reload.b + 60) << "no board scene after Play";
}

}  // namespace
}  // namespace tessaro::window_test
