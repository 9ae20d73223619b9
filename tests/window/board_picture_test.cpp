// The board scene as `tessaro play` draws it once the coins have landed and the first match has
// begun, checked against a headless twin run of the same frames, which says where each thing
// stands on the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/window/image.h"
#include "match/game_manager.h"
#include "picture_check.h"
#include "presentation/coin_home.h"
#include "session/headless_board.h"
#include "tessaro_process.h"

namespace tessaro::window_test {
namespace {

constexpr int kFrames = 330;  // 5.5 s: the coins are home and white is to move
// Must equal the size of the saved picture, or projected points would land on the wrong pixels.
constexpr glm::vec2 kPictureSize{1280.0f, 720.0f};

class BoardPicture : public testing::Test {
 protected:
  // The program is run once for the whole suite, as every test reads the same picture. A failed
  // assertion returns early and leaves picture_ null, which SetUp then reports for each test.
  static void SetUpTestSuite() {
    const std::filesystem::path file = Temp("board_picture.png");
    const Finished run =
        RunTessaro({"play", "--screenshot", file.string(), "--frames", std::to_string(kFrames)});
    ASSERT_EQ(run.status, 0) << run.errors;
    std::string problem;
    std::optional<engine::Image> image = engine::ReadImage(file, problem);
    ASSERT_TRUE(image) << problem;
    picture_ = new engine::Image(std::move(*image));
  }
  static void TearDownTestSuite() { delete picture_; }

  void SetUp() override {
    ASSERT_NE(picture_, nullptr);
    ASSERT_FALSE(twin_.Load("Tessaro"));
    // The twin takes exactly as many frames as the pictured run, so its coins and camera stand
    // where the picture shows them. Each test steps a fresh twin.
    for (int frame = 0; frame < kFrames; ++frame) twin_.session().RunFrame();
  }

  GameManager& game() { return *twin_.session().match(); }
  // Gives the picture's colour at a point of the world: the twin's main camera projects the point
  // to pixels, and the fractions are cut off. The point must be in view, and anything in front of
  // it is what gets read.
  glm::u8vec4 At(glm::vec3 world) {
    const glm::vec3 screen =
        engine::Camera::main(*twin_.session().scene())->WorldToScreenPoint(world, kPictureSize);
    return picture_->At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  static engine::Image* picture_;
  // Declared before twin_, whose constructor takes it.
  engine::Time clock_;
  app::HeadlessBoard twin_{TESSARO_SCENES_DIR, {}, clock_, [](const std::string&) {}};
};

engine::Image* BoardPicture::picture_ = nullptr;

TEST_F(BoardPicture, ShowsTheWoodenBoardWithItsDarkLines) {
  const glm::u8vec4 wood = At({-2.5f, 0.0f, 1.5f});
  // Channels widen to int before the sum, so adding 60 cannot wrap round at 255. Red well above
  // blue marks the brown of the wood.
  EXPECT_GT(wood.r, wood.b + 60) << "wood";
  for (const glm::vec3 onLine : {glm::vec3(-3.0f, 0.02f, 1.5f), glm::vec3(0.0f, 0.02f, 2.5f),
                                 glm::vec3(1.5f, 0.02f, -2.0f)}) {
    // The limit is relative to the wood in the same picture: with wood at 150, a line must be
    // below 90.
    EXPECT_LT(Brightness(At(onLine)), 0.6f * Brightness(wood)) << onLine.x << "," << onLine.z;
  }
}

TEST_F(BoardPicture, ShowsEighteenCoinsInTwoColoursOnTheirSlots) {
  int coins = 0;
  for (const CoinHome* home : {game().whiteHome.get(), game().blackHome.get()}) {
    for (const engine::ComponentRef<Coin>& coin : home->coins) {
      // The point is raised by 0.08 from the coin's position to read its top. The gap between the
      // limits, 60 and 170, keeps the two colours clearly apart.
      const float top = Brightness(At(coin->transform().position() + glm::vec3(0, 0.08f, 0)));
      if (home->black) {
        EXPECT_LT(top, 60.0f) << "black coin " << coins;
      } else {
        EXPECT_GT(top, 170.0f) << "white coin " << coins;
      }
      ++coins;
    }
  }
  // Without the count, empty homes would pass, as the loop would have nothing to check.
  EXPECT_EQ(coins, 18);
}

TEST_F(BoardPicture, ShowsTheButtonsInTheirRectangles) {
  int buttons = 0;
  for (engine::GameObject* object : twin_.session().scene()->AllObjectsInHierarchy()) {
    const auto* button = object->GetComponent<engine::Button>();
    if (button == nullptr) continue;
    const engine::Rect& rect = button->rect;
    // Reads one pixel just inside the left edge at half height: a button at x 20, y 100 with
    // height 40 is read at (26, 120).
    const glm::u8vec4 inside =
        picture_->At(static_cast<int>(rect.x + 6), static_cast<int>(rect.y + rect.height / 2));
    // Red must lead both other channels, so a grey or white pixel, whose channels are about equal,
    // fails.
    EXPECT_GT(inside.r, inside.b + 40) << object->name;
    EXPECT_GT(inside.r, inside.g + 20) << object->name;
    ++buttons;
  }
  // Undo, Restart, Reload, Menu, View, the two level switches, Hint and the volume's two steps.
  EXPECT_EQ(buttons, 10);
}

}  // namespace
}  // namespace tessaro::window_test
