#include "engine/window/imgui_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/window/frame_target.h"
#include "engine/window/sdl_input.h"
#include "offscreen_context.h"
#include "sdl_events.h"

namespace tessaro::engine {
namespace {

constexpr Rect kPlace{20, 20, 120, 40};
constexpr glm::vec2 kInside{60, 40};
constexpr glm::vec2 kOutside{250, 200};
constexpr glm::vec2 kPixelPerPoint{1.0f, 1.0f};

class ImGuiUiTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string problem;
    window_ = OpenOffscreenContext(problem);
    ASSERT_TRUE(window_) << problem;
    ui = std::make_unique<ImGuiUi>(window_->handle(), window_->context());
  }

  // One frame with the pointer at `at`, its button held or not; returns what `draw` returns.
  template <class Draw>
  bool Frame(glm::vec2 at, bool down, Draw draw) {
    ui->OverridePointer(PointerState{at, down});
    ui->BeginFrame();
    const bool result = draw();
    ui->EndFrame();
    return result;
  }

  // Whether the control reports the player's use in each frame of a click at `at`: pointer
  // over it, button down, button up, and a quiet frame after.
  template <class Draw>
  std::vector<bool> Click(glm::vec2 at, Draw draw) {
    return {Frame(at, false, draw), Frame(at, true, draw), Frame(at, false, draw),
            Frame(at, false, draw)};
  }

  ControlView View(bool interactable) const {
    return {"Reload", this, kPlace, "Reload", interactable};
  }

  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<ImGuiUi> ui;
};

const std::vector<bool> kOnRelease{false, false, true, false};
const std::vector<bool> kNever{false, false, false, false};

TEST_F(ImGuiUiTest, AButtonIsPressedOnceWhenTheClickIsReleasedOverIt) {
  EXPECT_EQ(Click(kInside, [&] { return ui->Button(View(true)); }), kOnRelease);
  EXPECT_EQ(Click(kOutside, [&] { return ui->Button(View(true)); }), kNever);
}

TEST_F(ImGuiUiTest, AGreyedControlIgnoresClicksYetKeepsThemFromTheScene) {
  EXPECT_EQ(Click(kInside, [&] { return ui->Button(View(false)); }), kNever);
  EXPECT_TRUE(ui->ControlAt(kInside));
  EXPECT_FALSE(ui->ControlAt(kOutside));
  EXPECT_EQ(Click(kInside, [&] { return ui->Toggle(View(false), false); }), kNever);
  Frame(kInside, false, [] { return false; });
  EXPECT_FALSE(ui->ControlAt(kInside)) << "a control no longer drawn";
}

struct Jump {
  std::string name;
  glm::vec2 from;             // where the pointer rested in the last frame drawn
  glm::vec2 to;               // where it moved and pressed before the next one
  bool tap;                   // whether the press reaches the scene
  std::vector<bool> pressed;  // whether the button reports a press in that frame and the next
};

class PointerJump : public ImGuiUiTest, public testing::WithParamInterface<Jump> {};

// The pointer may jump between frames (a finger on a touch screen lands anywhere) and press at
// once: the press belongs to what lies where it happens, not to what the pointer was over before.
TEST_P(PointerJump, APressBelongsToWhereItHappens) {
  const Jump& jump = GetParam();
  const auto button = [&] { return ui->Button(View(true)); };
  Frame(jump.from, false, button);
  auto events = std::make_shared<SdlInput>();
  const ControlAt controlAt = [&](glm::vec2 point) { return ui->ControlAt(point); };
  const glm::ivec2 to(jump.to);
  const glm::ivec2 moved = to - glm::ivec2(jump.from);
  events->Handle(Motion(to.x, to.y, moved.x, moved.y), kPixelPerPoint, controlAt);
  events->Handle(engine::Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, to.x, to.y), kPixelPerPoint,
                 controlAt);
  Input input;
  input.SetSource(events);
  input.BeginFrame();
  const std::vector<glm::vec2> taps = jump.tap ? std::vector{jump.to} : std::vector<glm::vec2>{};
  EXPECT_EQ(input.taps(), taps);
  EXPECT_EQ(std::vector<bool>({Frame(jump.to, true, button), Frame(jump.to, false, button)}),
            jump.pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Jumps, PointerJump,
    testing::Values(Jump{"off_a_button", kInside, kOutside, true, {false, false}},
                    Jump{"onto_a_button", kOutside, kInside, false, {false, true}}),
    [](const auto& test) { return test.param.name; });

TEST_F(ImGuiUiTest, AToggleReportsAFlipOnRelease) {
  EXPECT_EQ(Click(kInside, [&] { return ui->Toggle(View(true), true); }), kOnRelease);
}

TEST_F(ImGuiUiTest, ControlsAndLabelsAreDrawnInTheirRectangles) {
  const Rect labelPlace{20, 120, 60, 60};
  const GUIStyle green{40, FontStyle::bold, {0, 1, 0, 1}};
  Frame(kOutside, false, [&] {
    ui->Label(labelPlace, "WWWWWWWW", green);  // far wider than its rectangle
    return ui->Button(View(true));
  });
  FrameTarget target(1);
  target.Bind(window_->drawableSize());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ui->Present();
  const Image image = target.Read();
  const glm::u8vec4 button =
      image.At(static_cast<int>(kPlace.x + 10), static_cast<int>(kPlace.y + 5));
  EXPECT_GT(button.r, 100);
  EXPECT_GT(button.r, button.b + 40);
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const glm::u8vec4 p = image.At(x, y);
      if (p.g < 128 || p.r > 60) continue;
      const bool within = x >= labelPlace.x && x < labelPlace.x + labelPlace.width &&
                          y >= labelPlace.y && y < labelPlace.y + labelPlace.height;
      (within ? inside : outside) += 1;
    }
  }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0) << "the label spills out of its rectangle";
}

}  // namespace
}  // namespace tessaro::engine
