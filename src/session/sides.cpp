/*
 * Carries choices made outside a scene into its components before it begins. The applying
 * functions walk the whole object hierarchy and write straight to the fields of the players, match
 * controllers and toggles they find. An empty optional means no choice was made and leaves the
 * scene's own value. ApplySides handles white, black and then the draw rules, while the search
 * pool and launch seed have calls of their own.
 */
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

// The toggle on the object of that name: a side switch, or the draw rules' switch.
engine::Toggle* NamedToggle(const engine::Scene& scene, std::string_view name) {
  for (engine::GameObject* object : scene.AllObjectsInHierarchy()) {
    if (object->name == name) {
      // An object of that name without a toggle is passed over, so the first one that has a toggle
      // is used.
      if (auto* toggle = object->GetComponent<engine::Toggle>()) return toggle;
    }
  }
  return nullptr;
}

// Toggles are set as stored, before the scene starts: no listener hears of it.
void ApplySide(engine::Scene& scene, bool black, std::optional<bool> computer,
               std::optional<Level> level) {
  for (engine::GameObject* object : scene.AllObjectsInHierarchy()) {
    auto* player = object->GetComponent<nmmPlayer>();
    if (player == nullptr || player->black != black) continue;
    if (computer) player->isAI = *computer;
    if (level) player->level = *level;
  }
  engine::Toggle* toggle = NamedToggle(scene, black ? "Black" : "White");
  // Only the player choice reaches the switch; a level given alone leaves it unchanged.
  if (computer && toggle != nullptr) toggle->isOn = *computer;
}

void ApplyDrawRules(engine::Scene& scene, std::optional<bool> drawRules) {
  if (!drawRules) return;
  for (engine::GameObject* object : scene.AllObjectsInHierarchy()) {
    if (auto* match = object->GetComponent<GameManager>()) match->drawRules = *drawRules;
  }
  if (engine::Toggle* toggle = NamedToggle(scene, "DrawRules")) toggle->isOn = *drawRules;
}

}  // namespace

std::optional<bool> ParsePlayer(std::string_view text) {
  // The result says whether a computer plays, so false is a real choice and callers must test for
  // a value. Matching is exact: "Person" gives nothing.
  if (text == kPerson) return false;
  if (text == kComputer) return true;
  return std::nullopt;
}

void ApplySides(engine::Scene& scene, const Sides& sides) {
  ApplySide(scene, false, sides.whiteComputer, sides.whiteLevel);
  ApplySide(scene, true, sides.blackComputer, sides.blackLevel);
  ApplyDrawRules(scene, sides.drawRules);
}

void UseSearchPool(engine::Scene& scene, engine::ThreadPool& searches) {
  for (engine::GameObject* object : scene.AllObjectsInHierarchy()) {
    auto* player = object->GetComponent<nmmPlayer>();
    if (player == nullptr) continue;
    // Only the address is stored, so the pool must outlive the players' use of it.
    player->aiServices.threadPool = &searches;
    player->levelOptions.strongLimits = SearchLimits{.nodes = kHeadlessStrongPositions};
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
