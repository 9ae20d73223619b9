/*
 * Feeds hand-made SDL events to ToInputEvent and SdlInput and checks the engine events that come
 * out. ToInputEvent translates one event at a time and gives an empty result for those the game
 * does not read; SdlInput.Handle also asks whether a control lies under the pointer and queues
 * what is left until PollEvents. The last tests turn sensor readings and arrow keys into an
 * acceleration measured in g.
 */
#include "engine/window/sdl_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/window/accelerometer.h"
#include "sdl_events.h"

namespace tessaro::engine {
namespace {

// Two pixels per point on both axes, so a missing conversion shows as a halved value.
constexpr glm::vec2 kRetina{2.0f, 2.0f};

SDL_Event Wheel(float notches, Uint32 direction) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.preciseY = notches;
  event.wheel.direction = direction;
  return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

TEST(SdlInput, PointerEventsArriveInPixels) {
  // Position and movement are both scaled: point (10, 20) becomes pixel (20, 40), and the step (3,
  // -4) becomes (6, -8).
  const auto moved = std::get<PointerMoved>(*ToInputEvent(Motion(10, 20, 3, -4), kRetina));
  EXPECT_EQ(moved.position, glm::vec2(20, 40));
  EXPECT_EQ(moved.delta, glm::vec2(6, -8));
  const auto pressed = std::get<PointerPressed>(
      *ToInputEvent(Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6), kRetina));
  EXPECT_EQ(pressed.button, 0);
  EXPECT_EQ(pressed.position, glm::vec2(10, 12));
}

struct ButtonCase {
  Uint8 sdlButton;
  int pointerButton;  // -1: not a button the game reads
};

class PointerButtonTest : public testing::TestWithParam<ButtonCase> {};

TEST_P(PointerButtonTest, MapsTheMouseButtons) {
  const auto event = ToInputEvent(Click(SDL_MOUSEBUTTONUP, GetParam().sdlButton, 0, 0), kRetina);
  if (GetParam().pointerButton < 0) {
    EXPECT_FALSE(event);
  } else {
    EXPECT_EQ(std::get<PointerReleased>(*event).button, GetParam().pointerButton);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PointerButtonTest,
    testing::Values(ButtonCase{SDL_BUTTON_LEFT, 0}, ButtonCase{SDL_BUTTON_RIGHT, 1},
                    ButtonCase{SDL_BUTTON_MIDDLE, 2}, ButtonCase{SDL_BUTTON_X1, -1}),
    [](const auto& test) { return "sdl_button_" + std::to_string(test.param.sdlButton); });

TEST(SdlInput, TheWheelCountsNotchesAwayFromThePlayerWhateverTheScrollingSetting) {
  EXPECT_EQ(
      std::get<WheelScrolled>(*ToInputEvent(Wheel(1.5f, SDL_MOUSEWHEEL_NORMAL), kRetina)).notches,
      1.5f);
  // SDL negates the amount when the system scrolls in the flipped direction, so 1.5 marked as
  // flipped means -1.5 notches in terms of the wheel itself.
  EXPECT_EQ(
      std::get<WheelScrolled>(*ToInputEvent(Wheel(1.5f, SDL_MOUSEWHEEL_FLIPPED), kRetina)).notches,
      -1.5f);
}

SDL_Event Pinch(Uint16 fingers, float spread) {
  SDL_Event event{};
  event.type = SDL_MULTIGESTURE;
  event.mgesture.numFingers = fingers;
  event.mgesture.dDist = spread;
  return event;
}

TEST(SdlInput, TwoFingersPinchingTurnTheWheel) {
  // Only for events that must yield a wheel event: it dereferences the result unchecked, and
  // std::get throws on another kind.
  const auto notches = [](const SDL_Event& event) {
    return std::get<WheelScrolled>(*ToInputEvent(event, kRetina)).notches;
  };
  // A spread of 0.05 makes one notch, so the scale is 20 notches per unit and -0.1 gives -2.
  EXPECT_FLOAT_EQ(notches(Pinch(2, 0.05f)), 1.0f);  // apart: away from the player, nearer
  EXPECT_FLOAT_EQ(notches(Pinch(2, -0.1f)), -2.0f);
  EXPECT_FALSE(ToInputEvent(Pinch(3, 0.05f), kRetina));  // three fingers are no pinch
  EXPECT_FALSE(ToInputEvent(Pinch(2, 0.0f), kRetina));   // turning without spreading
}

TEST(SdlInput, OnlyTheGamesKeysComeThroughAndRepeatsAreDropped) {
  EXPECT_EQ(std::get<KeyPressed>(*ToInputEvent(Key(SDL_KEYDOWN, SDLK_e), kRetina)).key, KeyCode::E);
  EXPECT_EQ(std::get<KeyReleased>(*ToInputEvent(Key(SDL_KEYUP, SDLK_LCTRL), kRetina)).key,
            KeyCode::LeftControl);
  // The same key that came through above is dropped once its repeat flag is set, so holding it
  // down gives a single press.
  EXPECT_FALSE(ToInputEvent(Key(SDL_KEYDOWN, SDLK_e, 1), kRetina));
  EXPECT_FALSE(ToInputEvent(Key(SDL_KEYDOWN, SDLK_q), kRetina));
}

// A click on a button must not also tap the board behind it, and must not leave it held.
TEST(SdlInput, APressOverAControlStaysWithTheControl) {
  SdlInput input;
  const ControlAt everywhere = [](glm::vec2) { return true; };
  input.Handle(Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5), kRetina, everywhere);
  input.Handle(Click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5), kRetina, everywhere);
  input.Handle(Motion(1, 1, 1, 1), kRetina, everywhere);
  const std::vector<InputEvent> events = input.PollEvents();
  // Of the three events only the press is withheld. The release still passes, so a press that
  // began on the scene can end over a control without the button staying held.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<PointerReleased>(events[0]));
  EXPECT_TRUE(std::holds_alternative<PointerMoved>(events[1]));
  EXPECT_TRUE(input.PollEvents().empty());
}

TEST(Accelerometer, ADeviceLyingFaceUpReadsMinusOneG) {
  // At rest the sensor reports gravity as a positive pull along z, about 9.8; the reading divides
  // by that and turns the sign, giving -1.
  const float faceUp[3] = {0.0f, 0.0f, SDL_STANDARD_GRAVITY};
  const glm::vec3 reading = AccelerationFromSensor(faceUp);
  EXPECT_NEAR(reading.z, -1.0f, 1e-6f);
  EXPECT_EQ(AccelerationFromArrowKeys(false, false, false, false), glm::vec3(0, 0, -1));
}

TEST(Accelerometer, ArrowKeysTiltThePhone) {
  const glm::vec3 right = AccelerationFromArrowKeys(false, true, false, false);
  EXPECT_GT(right.x, 0.0f);
  EXPECT_EQ(right.y, 0.0f);
  EXPECT_NEAR(glm::length(right), 1.0f, 1e-6f);
  // Two keys at once still give a vector of length 1, so a diagonal tilt is no stronger than a
  // straight one.
  const glm::vec3 upLeft = AccelerationFromArrowKeys(true, false, true, false);
  EXPECT_LT(upLeft.x, 0.0f);
  EXPECT_GT(upLeft.y, 0.0f);
  EXPECT_NEAR(glm::length(upLeft), 1.0f, 1e-6f);
  // Opposite keys cancel out, which leaves the phone lying flat as if none were held.
  EXPECT_EQ(AccelerationFromArrowKeys(true, true, true, true), glm::vec3(0, 0, -1));
}

}  // namespace
}  // namespace tessaro::engine
