#include "session/engine_setup.h"

#include <cstdlib>

#include "engine/anim/anim_components.h"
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

namespace tessaro::app {

void RegisterComponentTypes(engine::ComponentRegistry& registry) {
  engine::RegisterSceneComponents(registry);
  engine::RegisterRenderComponents(registry);
  engine::RegisterModelComponents(registry);
  engine::RegisterAnimComponents(registry);
  engine::RegisterUiComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterNavigationComponents(registry);
  RegisterPresentationComponents(registry);
  RegisterPlayersComponents(registry);
  RegisterMatchComponents(registry);
}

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

std::filesystem::path ScenesFolder(const std::string& chosen) {
  if (!chosen.empty()) return chosen;
  if (const char* fromEnvironment = std::getenv("TESSARO_SCENES");
      fromEnvironment != nullptr && *fromEnvironment != '\0') {
    return fromEnvironment;
  }
  return TESSARO_SCENES_DIR;
}

}  // namespace tessaro::app
