/*
 * Checks the volume rules of the audio service and the AudioSource component loaded from a scene,
 * with RecordedAudio noting what would have been played. The first test talks to a recorder
 * directly. The others install one as the shared service, parse a scene and either play its
 * sources or check the refusal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_components.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recorded_audio.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "tests/engine/scene_support/scene_refusal.h"

namespace tessaro::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

TEST(AudioService, PlaysAtTheSourcesShareOfThePlayersVolumeAndNothingWhileMuted) {
  RecordedAudio audio;
  const SoundClip knock{.name = "knock", .file = "sounds/knock.wav"};
  audio.SetVolume(0.5f);
  // Gain is the product of both volumes: 0.5 * 0.6 = 0.3.
  audio.Play(knock, 0.6f);
  audio.SetVolume(3.0f);  // kept at most 1
  audio.Play(knock);
  audio.SetMuted(true);
  audio.Play(knock);
  audio.SetMuted(false);
  audio.SetVolume(0.0f);
  // Neither this call at volume 0 nor the muted one above is recorded, which leaves the two
  // entries counted below.
  audio.Play(knock);

  ASSERT_EQ(audio.played.size(), 2u);
  EXPECT_THAT(audio.played[0].gain, FloatEq(0.3f));
  EXPECT_THAT(audio.played[1].gain, FloatEq(1.0f));
  EXPECT_EQ(audio.stops, 1);  // muting silenced what was playing
}

constexpr const char* kSoundScene = R"({
  "sounds": { "knock": { "file": "sounds/knock.wav" } },
  "objects": [
    { "name": "Knock", "components": [ { "type": "AudioSource", "clip": "knock", "volume": 0.5 } ] },
    { "name": "Off", "components": [ { "type": "AudioSource", "clip": "knock", "enabled": false } ] }
  ]
})";

class SoundScene : public ::testing::Test {
 protected:
  SoundScene() {
    RegisterAudioComponents(registry);
    // Must be in place before a source plays, as the test reads the results from this recorder.
    AudioService::SetShared(audio);
  }
  // The shared service outlives the fixture, so a silent one takes over; otherwise later tests
  // would go on playing into this recorder.
  ~SoundScene() override { AudioService::SetShared(std::make_shared<SilentAudio>()); }

  std::unique_ptr<Scene> Parse(const char* text) {
    return ParseSceneText(text, "Sounds.json", std::filesystem::temp_directory_path(), registry,
                          Time::Shared());
  }

  ComponentRegistry registry;
  std::shared_ptr<RecordedAudio> audio = std::make_shared<RecordedAudio>();
};

TEST_F(SoundScene, ASourcePlaysItsClipByNameOnlyWhileSwitchedOn) {
  auto scene = Parse(kSoundScene);
  scene->Begin();
  scene->Find("Knock")->GetComponent<AudioSource>()->Play();
  // Play on the source with "enabled": false leaves no entry, so the single name below belongs to
  // "Knock".
  scene->Find("Off")->GetComponent<AudioSource>()->Play();

  ASSERT_THAT(audio->Names(), ElementsAre("knock"));
  // The scene sets 0.5 for the source, and the player's own volume is multiplied in rather than
  // assumed to be 1.
  EXPECT_THAT(audio->played[0].gain, FloatEq(0.5f * audio->volume()));
}

TEST_F(SoundScene, RefusesASoundWithoutAFileAndAVolumeOutOfRange) {
  EXPECT_THAT(testing::RefusalOf([&] { Parse(R"({"sounds": {"knock": {}}})"); }),
              ::testing::HasSubstr("a sound needs a file"));
  // The sound itself is valid here, so the volume of 2 is what gets refused.
  EXPECT_THAT(testing::RefusalOf([&] {
                Parse(R"({"sounds": {"knock": {"file": "k.wav"}}, "objects": [{"name": "K",
                  "components": [{"type": "AudioSource", "clip": "knock", "volume": 2}]}]})");
              }),
              ::testing::HasSubstr("volume must be between 0 and 1"));
  // There is no "sounds" section at all, and the message has to name the clip that was asked for.
  EXPECT_THAT(testing::RefusalOf([&] {
                Parse(R"({"objects": [{"name": "K",
                  "components": [{"type": "AudioSource", "clip": "missing"}]}]})");
              }),
              ::testing::HasSubstr("missing"));
  // A refused scene must not have made a sound on the way.
  EXPECT_THAT(audio->played, IsEmpty());
}

}  // namespace
}  // namespace tessaro::engine
