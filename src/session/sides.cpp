#include "session/sides.h"

#include <random>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"
#include "match/game_manager.h"
#include "players/nmm_player.h"

namespace tessaro::app {

namespace {

constexpr std::string_view kPerson = "person";
constexpr std::string_view kComputer = "computer";

// The side switch of a colour: the toggle on the object named after it.
engine::Toggle* SideSwitch(const engine::Scene& scene, bool black) {
  const std::string_view name = black ? "Black" : "White";
  for (engine::GameObject* object : scene.AllObjectsInHierarchy()) {
    if (object->name == name) {
      if (auto* toggle = object->GetComponent<engine::Toggle>()) return toggle;
    }
  }
  return nullptr;
}

void ApplySide(engine::Scene& scene, bool black, std::optional<bool> computer) {
  if (!computer) return;
  for (engine::GameObject* object : scene.AllObjectsInHierarchy()) {
    if (auto* player = object->GetComponent<nmmPlayer>(); player && player->black == black) {
      player->isAI = *computer;
    }
  }
  // Set as stored, before the scene starts: no listener hears of it.
  if (engine::Toggle* toggle = SideSwitch(scene, black)) toggle->isOn = *computer;
}

}  // namespace

std::optional<bool> ParsePlayer(std::string_view text) {
  if (text == kPerson) return false;
  if (text == kComputer) return true;
  return std::nullopt;
}

void ApplySides(engine::Scene& scene, const Sides& sides) {
  ApplySide(scene, false, sides.whiteComputer);
  ApplySide(scene, true, sides.blackComputer);
}

void UseSearchPool(engine::Scene& scene, engine::ThreadPool& searches) {
  for (engine::GameObject* object : scene.AllObjectsInHierarchy()) {
    if (auto* player = object->GetComponent<nmmPlayer>()) player->aiServices.threadPool = &searches;
  }
}

std::uint32_t EntropySeed() {
  std::random_device entropy;
  return static_cast<std::uint32_t>(entropy());
}

void UseLaunchSeed(engine::Scene& scene, std::uint32_t seed) {
  for (engine::GameObject* object : scene.AllObjectsInHierarchy()) {
    if (auto* match = object->GetComponent<GameManager>()) match->launchSeed = seed;
  }
}

}  // namespace tessaro::app
