/*
 * Assembles a windowless run from a scene session, a search pool and a match session over both. A
 * setup step prepares each scene before it begins, and the match session then drives the frames.
 * The step captures this object, which must stay where it was built.
 */
#include "session/headless_board.h"

namespace tessaro::app {

HeadlessBoard::HeadlessBoard(const std::filesystem::path& scenesFolder, const Sides& sides,
                             engine::Time& clock, MoveTeller::Tell tell, float frameTime,
                             std::uint32_t seed)
    : sides_(sides),
      scenes_(scenesFolder, clock),
      session_(scenes_.scenes(), scenes_.loop(), clock, searches_, std::move(tell), frameTime) {
  // Runs at each load, not here: it reads the sides as they are by then, while the seed stays the
  // one given at construction.
  scenes_.AddSetupStep([this, seed](engine::Scene& scene) {
    ApplySides(scene, sides_);
    UseSearchPool(scene, searches_);
    UseLaunchSeed(scene, seed);
  });
}

void HeadlessBoard::SetSides(const Sides& sides) {
  sides_ = sides;
  // Before the first load there is no scene to change; the stored sides reach it through the setup
  // step.
  if (engine::Scene* scene = session_.scene()) ApplySides(*scene, sides_);
}

}  // namespace tessaro::app
