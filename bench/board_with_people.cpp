/*
 * Builds a crowded variant of the board scene in memory, without touching the scene file. The JSON
 * is read, the people's shared assets and one generated root object per person are added, and the
 * result is handed on as text. Activation parses that text into a scene, gives the people their
 * animation codes and then passes ownership to the session. The generated objects and the step
 * that animates them are tied together only by the shared root name.
 */
#include "board_with_people.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "session/engine_setup.h"
#include "session/scene_session.h"

namespace tessaro::bench {

using nlohmann::json;

namespace {

const char* const kPersonName = "Person";

// Spreads the people evenly over 220 degrees: with 30 of them, index 0 stands at -110 degrees and
// index 29 at +110. The divisor is kept at 1 or more, so a single person lands at -110 instead of
// dividing by zero.
json Person(int index, int count) {
  // On an arc round the far side and the flanks of the board, facing its centre.
  const float angle = glm::radians(-110.0f + 220.0f * static_cast<float>(index) /
                                                 static_cast<float>(std::max(count - 1, 1)));
  // Neighbours alternate between two distances, which staggers them into two rows.
  const float radius = index % 2 == 0 ? 7.0f : 8.2f;
  const float x = radius * std::sin(angle);
  const float z = radius * std::cos(angle);
  // The yaw comes from the vector (-x, -z), which points from the person back to the origin; atan2
  // gives radians and the scene text takes degrees.
  json person = {{"name", kPersonName},
                 {"include", "people_demo/plain_person.json"},
                 {"transform",
                  {{"position", {x, -0.3f, z}},
                   {"rotation", {0.0f, glm::degrees(std::atan2(-x, -z)), 0.0f}}}},
                 {"components", json::array({{{"type", "Animator"}, {"controller", "person"}}})}};
  if (index % 2 == 1) {
    person["children"] = json::array({{{"name", "t_shirt"}, {"active", false}},
                                      {{"name", "shirt"}, {"active", true}},
                                      {{"name", "jacket"}, {"active", true}},
                                      {{"name", "cap"}, {"active", true}}});
  }
  return person;
}

}  // namespace

std::string BoardWithPeopleText(int people) {
  std::ifstream file(std::string(TESSARO_SCENES_DIR) + "/Tessaro.json");
  std::stringstream text;
  text << file.rdbuf();
  json scene = json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
  json& assets = scene["assets"];
  // Each asset is added only if the scene does not list it yet, so none appears twice.
  for (const char* shared : {"people/model.json", "people/animations.json"}) {
    if (std::find(assets.begin(), assets.end(), shared) == assets.end()) assets.push_back(shared);
  }
  for (int i = 0; i < people; ++i) scene["objects"].push_back(Person(i, people));
  return scene.dump();
}

void ActivateBoardWithPeople(app::SceneSession& session, const engine::Time& clock, int people) {
  engine::ComponentRegistry registry;
  app::RegisterComponentTypes(registry);
  std::unique_ptr<engine::Scene> scene = engine::ParseSceneText(
      BoardWithPeopleText(people), "Tessaro.json", TESSARO_SCENES_DIR, registry, clock);
  // The codes have to be set before the next line, because the move leaves this pointer empty.
  SetPeopleMoving(*scene);
  session.scenes().Activate(std::move(scene));
}

// Looks at root objects only and expects each one named as a person to carry an Animator, as the
// generated ones do; the pointer is used unchecked.
void SetPeopleMoving(engine::Scene& scene) {
  // (legs, arms): walk, run, sit and drink, stand and smoke, phone, wave, hands up.
  static constexpr int kCodes[][2] = {{1, 1}, {2, 2}, {3, 31}, {5, 7}, {5, 8}, {5, 16}, {5, 17}};
  int next = 0;
  for (engine::GameObject* root : scene.roots()) {
    if (root->name != kPersonName) continue;
    auto* animator = root->GetComponent<engine::Animator>();
    // The counter advances for people only, so other roots between them do not disturb the cycle;
    // the eighth person starts again with the first pair.
    const int* codes = kCodes[next++ % std::size(kCodes)];
    animator->SetInteger("legs", codes[0]);
    animator->SetInteger("arms", codes[1]);
  }
}

}  // namespace tessaro::bench
