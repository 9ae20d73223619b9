/*
 * Connects the engine to the game for any kind of run: it fills the component registry that scenes
 * are built from and supplies the callbacks the frame loop makes into the shared input and GUI
 * services. Registration has to come before the first scene is loaded, since scene files name
 * these types.
 */
#include "session/engine_setup.h"

#include "engine/anim/anim_components.h"
#include "engine/audio/audio_components.h"
#include "engine/input/input.h"
#include "engine/model/model_components.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/taps.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/demo_components.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_components.h"
#include "match/match_components.h"
#include "players/players_components.h"
#include "presentation/presentation_components.h"
#include "scenery/scenery_components.h"
#include "shell/shell_components.h"

namespace tessaro::app {

// The engine's own types come first, then the game's. A folder with new components needs its call
// here before a scene can use them.
void RegisterComponentTypes(engine::ComponentRegistry& registry) {
  engine::RegisterSceneComponents(registry);
  engine::RegisterRenderComponents(registry);
  engine::RegisterModelComponents(registry);
  engine::RegisterAnimComponents(registry);
  engine::RegisterUiComponents(registry);
  engine::RegisterAudioComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterNavigationComponents(registry);
  RegisterPresentationComponents(registry);
  RegisterPlayersComponents(registry);
  RegisterMatchComponents(registry);
  RegisterSceneryComponents(registry);
  RegisterShellComponents(registry);
}

// The input hook keeps a reference to the scene manager, which must therefore outlive the hooks.
// It asks for the active scene on every frame instead of holding one, so it follows scene changes;
// without a scene, input still begins its frame and no taps are delivered.
engine::FrameLoop::Hooks PlatformFrameHooks(engine::SceneManager& scenes) {
  return {.input =
              [&scenes] {
                engine::Input::Shared().BeginFrame();
                if (engine::Scene* scene = scenes.activeScene()) {
                  engine::DeliverTaps(*scene, engine::Input::Shared());
                }
              },
          .beginGui = [] { engine::Gui::Shared().BeginFrame(); },
          .endGui = [] { engine::Gui::Shared().EndFrame(); }};
}

}  // namespace tessaro::app
