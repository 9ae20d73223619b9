/*
 * Opens SdlAudio under a chosen SDL audio driver and reads the recorded log to see what playing
 * clips reports. The driver variable has to be set before Open, because SDL consults it when audio
 * starts.
 */
#include "engine/window/sdl_audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/log_recorder.h"
#include "tests/program_support/stand_in_program.h"

namespace tessaro::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(SdlAudio, NoDeviceIsOneLogLineAndSilence) {
  const testing::ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
  Log log("audio", false);
  const LogRecorder recorder(log);
  EXPECT_EQ(SdlAudio::Open(TESSARO_SCENES_DIR, log), nullptr);
  EXPECT_THAT(recorder.Lines(), ElementsAre(HasSubstr("no sound: ")));
}

TEST(SdlAudio, PlaysTheScenesClipsAndLogsAClipItCannotReadOnce) {
  // SDL's dummy driver accepts sound without any hardware, so opening succeeds on a machine that
  // has no sound card.
  const testing::ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  Log log("audio", false);
  const LogRecorder recorder(log);
  const std::shared_ptr<SdlAudio> audio = SdlAudio::Open(TESSARO_SCENES_DIR, log);
  ASSERT_NE(audio, nullptr);
  audio->Play({.name = "click", .file = "sounds/click.wav"});
  audio->Play({.name = "click", .file = "sounds/click.wav"});
  EXPECT_THAT(recorder.Lines(), IsEmpty());

  audio->Play({.name = "gone", .file = "sounds/gone.wav"});
  audio->Play({.name = "gone", .file = "sounds/gone.wav"});
  audio->Play({.name = "out", .file = "../CMakeLists.txt"});
  audio->SetMuted(true);
  // ElementsAre wants exactly these two lines: the second attempt at gone.wav adds none, and
  // neither does muting.
  EXPECT_THAT(recorder.Lines(),
              ElementsAre(HasSubstr("sound \"sounds/gone.wav\": "),
                          HasSubstr("sound \"../CMakeLists.txt\": lies outside the scenes folder")));
}

}  // namespace
}  // namespace tessaro::engine
