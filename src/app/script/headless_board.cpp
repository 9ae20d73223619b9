/*
 * Wires up the engine for a board without a window; the constructor registers the component types
 * and the scene setup, so both are in place before Load can run.
 */
#include "app/script/headless_board.h"

#include "app/engine_setup.h"

namespace tessaro::app {

HeadlessBoard::HeadlessBoard(const std::filesystem::path& scenesFolder, const Sides& sides,
                             engine::Time& clock, MoveTeller::Tell tell, float frameTime)
    : sides_(sides),
      scenes_(registry_, scenesFolder, clock),
      loop_(scenes_, clock),
      session_(scenes_, loop_, clock, searches_, std::move(tell), frameTime) {
  RegisterComponentTypes(registry_);
  // The setup captures this and reads sides_ when it runs, so the board must stay at the same
  // address.
  scenes_.SetSceneSetup([this](engine::Scene& scene) {
    ApplySides(scene, sides_);
    UseSearchPool(scene, searches_);
  });
  loop_.SetHooks(PlatformFrameHooks(scenes_));
}

std::optional<std::string> HeadlessBoard::Load(std::string_view scene) {
  return scenes_.LoadNow(scene);
}

}  // namespace tessaro::app
