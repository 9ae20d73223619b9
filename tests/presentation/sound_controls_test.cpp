/*
 * Drives the sound controls through the ways a player reaches them, the volume steps, the mute
 * switch and a key, and checks the recorded audio service for the result. Each test builds a scene
 * with Build, acts on it, and reads either the service or the label that Shown captures from one
 * GUI pass. The services are process-wide, so the fixture installs its own before a scene is
 * built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/audio/recorded_audio.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/gui.h"
#include "engine/ui/recording_ui.h"
#include "engine/ui/toggle.h"
#include "presentation/sound_controls.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using testing::SceneRunner;

// A scene with the sound controls and their mute switch, on a recorded audio service.
class SoundControlsTest : public ::testing::Test {
 protected:
  // The members declared further down are already constructed when this body runs, so the shared
  // services receive live objects.
  SoundControlsTest() {
    engine::AudioService::SetShared(audio);
    engine::Gui::Shared().SetBackend(ui);
    engine::Input::Shared().SetSource(keys);
  }
  ~SoundControlsTest() override {
    engine::AudioService::SetShared(std::make_shared<engine::SilentAudio>());
    engine::Input::Shared().SetSource(std::make_shared<engine::ScriptedInput>());
  }

  struct Controls {
    SoundControls* controls;
    engine::Toggle* mute;
  };
  // Wires the switch to the controls before Begin, then runs one frame so both have started. The
  // returned pointers belong to the runner's scene and must not outlive it.
  static Controls Build(SceneRunner& runner) {
    auto* mute = runner.Create("Mute").AddComponent<engine::Toggle>();
    auto* controls = runner.Create("Sounds").AddComponent<SoundControls>();
    controls->mute = mute;
    controls->levelRect = {16, 500, 110, 36};
    mute->onValueChanged.AddListener([controls](bool on) { controls->SetMuted(on); });
    runner.Begin();
    runner.Frame();
    return {controls, mute};
  }
  // A frame with the key M pressed, and one with it let go.
  void PressM(SceneRunner& runner) {
    // The release in the second frame lets another call count as a new press instead of a key
    // still held.
    keys->Frame({engine::KeyPressed{engine::KeyCode::M}})
        .Frame({engine::KeyReleased{engine::KeyCode::M}});
    for (int frame = 0; frame < 2; ++frame) {
      // Input advances before the scene, so the components see this frame's key event.
      engine::Input::Shared().BeginFrame();
      runner.Frame();
    }
  }
  std::string Shown(SoundControls& controls) {
    engine::Gui::Shared().BeginFrame();
    controls.OnGUI();
    engine::Gui::Shared().EndFrame();
    const engine::DrawnItem* label = ui->Find(engine::DrawnItem::Kind::label, "");
    // A missing label becomes readable text, so the comparison fails with a message instead of
    // dereferencing null.
    return label != nullptr ? label->text : "(nothing)";
  }

  std::shared_ptr<engine::RecordedAudio> audio = std::make_shared<engine::RecordedAudio>();
  std::shared_ptr<engine::RecordingUi> ui = std::make_shared<engine::RecordingUi>();
  std::shared_ptr<engine::ScriptedInput> keys = std::make_shared<engine::ScriptedInput>();
};

TEST_F(SoundControlsTest, StepsTheVolumeWithinItsRangeAndShowsIt) {
  SceneRunner runner;
  SoundControls& controls = *Build(runner).controls;
  // Steps are 0.2 wide from a start of 0.8: the first Quieter gives 0.6. The repeated 1.0 and 0.0
  // rows press once more at each end, where the volume must stay put.
  const struct {
    void (SoundControls::*press)();
    float volume;
  } steps[] = {{&SoundControls::Quieter, 0.6f}, {&SoundControls::Louder, 0.8f},
               {&SoundControls::Louder, 1.0f},  {&SoundControls::Louder, 1.0f},
               {&SoundControls::Quieter, 0.8f}, {&SoundControls::Quieter, 0.6f},
               {&SoundControls::Quieter, 0.4f}, {&SoundControls::Quieter, 0.2f},
               {&SoundControls::Quieter, 0.0f}, {&SoundControls::Quieter, 0.0f}};
  for (const auto& step : steps) {
    (controls.*step.press)();
    EXPECT_NEAR(audio->volume(), step.volume, 1e-6f);
  }
  controls.Louder();
  EXPECT_EQ(Shown(controls), "Volume 20%");
}

TEST_F(SoundControlsTest, TheSwitchAndTheKeyMMuteAndTheNextSceneKeepsIt) {
  {
    // This scene ends with the block, so the muted state can reach the next one only through
    // something outside it, such as the shared audio service.
    SceneRunner runner;
    const Controls built = Build(runner);
    built.mute->SetIsOn(true);
    EXPECT_TRUE(audio->muted());
    PressM(runner);
    EXPECT_FALSE(audio->muted());
    EXPECT_FALSE(built.mute->isOn);
    PressM(runner);
    EXPECT_TRUE(audio->muted());
    EXPECT_TRUE(built.mute->isOn);
    EXPECT_EQ(Shown(*built.controls), "Muted");
  }
  SceneRunner next("MainMenu");
  EXPECT_TRUE(Build(next).mute->isOn);
}

}  // namespace
}  // namespace tessaro
