// The characters' components as scene files name them: the codes by name (and as the people's
// animations number them), every field by its name, the refusals, and the people's own template.
#include "engine/scene/scene_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/anim_components.h"
#include "engine/render/render_components.h"
#include "engine/runtime/log.h"
#include "engine/runtime/log_recorder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "scenery/animation_after_time.h"
#include "scenery/animation_codes.h"
#include "scenery/clothing.h"
#include "scenery/cop_animation_handler.h"
#include "scenery/running_cop.h"
#include "scenery/scenery_components.h"
#include "scenery/set_animator_active_delay.h"
#include "scenery/set_random_skin.h"
#include "scenery/set_skin_color.h"
#include "scenery/stadion_gues.h"
#include "tests/engine/scene_support/scene_refusal.h"
#include "tests/game_support/scene_runner.h"

namespace tessaro {
namespace {

using json = nlohmann::json;
using Codes = std::vector<std::pair<std::string, std::int32_t>>;

// The build passes this directory in as a macro; the people's files are read from below it, and it
// is also handed to the parser with each scene text.
const std::filesystem::path kScenes = TESSARO_SCENES_DIR;

json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  // The `true` makes a parse error throw, so a malformed or unreadable file ends the test with an
  // exception instead of going on with an empty document.
  return json::parse(in, nullptr, true, /*ignore_comments=*/true);
}

template <class Code>
Codes CodesOf() {
  // `Code{}` is passed for its type, which selects the EnumEntries overload of that enum. The
  // entries keep the order in which it lists them.
  Codes codes;
  for (const engine::EnumEntry& entry : EnumEntries(Code{})) {
    codes.emplace_back(entry.name, entry.value);
  }
  return codes;
}

// The states of a layer of the people's controller, each with the code it plays.
Codes StatesOfLayer(const std::string& layer) {
  // Copies the controller out of the temporary document, which is gone after this statement.
  const json controller = ReadJson(kScenes / "people/animations.json")["controllers"]["person"];
  Codes states;
  // A layer name that matches nothing leaves the result empty, so the comparison with a non-empty
  // enum fails.
  for (const json& each : controller["layers"]) {
    if (each["name"] != layer) continue;
    for (const json& state : each["states"]) {
      // A state's `equals` is a code of this layer only if its condition tests the parameter with
      // the layer's name; otherwise the number would belong to something else.
      EXPECT_EQ(state["when"], layer);
      states.emplace_back(state["name"], state["equals"]);
    }
  }
  return states;
}

// The lists are compared as vectors, so order and length count as well as names and numbers. A
// code added to either enum needs a state at the same position in its layer, and the other way
// round.
TEST(AnimationCodes, EveryCodeIsAStateOfItsNameAndNumberInThePeoplesAnimations) {
  EXPECT_EQ(CodesOf<ArmAnims>(), StatesOfLayer("arms"));
  EXPECT_EQ(CodesOf<LegAnims>(), StatesOfLayer("legs"));
}

// Parses scene texts with the render, animation and scenery components registered. Parse returns
// the scene, Refusal the message of a text that is turned down, and On fetches a component from a
// parsed scene for checking.
class ScenerySceneFile : public ::testing::Test {
 protected:
  ScenerySceneFile() {
    engine::RegisterRenderComponents(registry);
    engine::RegisterAnimComponents(registry);
    RegisterSceneryComponents(registry);
  }

  std::unique_ptr<engine::Scene> Parse(const std::string& text) {
    // The scene gets the runner's clock, so that a test can hand it to the runner later and have
    // it advance with the runner's frames.
    return engine::ParseSceneText(text, "Street.json", kScenes, registry, runner.clock);
  }
  std::string Refusal(const std::string& text) {
    return engine::testing::RefusalOf([&] { Parse(text); });
  }

  // `path` must name an object of the scene, because the lookup result is used directly. The
  // returned reference is valid only while the scene lives.
  template <class T>
  static T& On(const engine::Scene& scene, const char* path) {
    T* component = scene.FindByPath(path)->GetComponent<T>();
    EXPECT_NE(component, nullptr) << path;
    return *component;
  }

  engine::ComponentRegistry registry;
  testing::SceneRunner runner{"Street"};
};

// References appear in two forms here: "./crowbar" starts at the object that holds the component,
// while "Runner/glock" is a path from the top of the scene. The glock is inactive and must still
// be found.
constexpr const char* kStreet = R"({
  "materials": { "skin": {}, "tan": { "color": [0.8, 0.6, 0.4] } },
  "objects": [
    { "name": "Cop", "components": [
        { "type": "Animator" },
        { "type": "CopAnimationHandler", "ani": { "ref": "Cop" },
          "armAnimations": ["smoking", "Phone", "ducking"], "legAnimations": ["Idle", "wallHang"],
          "cigarette": { "ref": "./cigarette" }, "glock": { "ref": "./glock" },
          "axe": { "ref": "./axe" }, "crowbar": { "ref": "./crowbar" },
          "switchTime": 4, "randomMoves": false },
        { "type": "SetSkinColor", "skin": "tan" } ],
      "children": [ { "name": "cigarette" }, { "name": "glock" }, { "name": "axe" },
                    { "name": "crowbar" } ] },
    { "name": "Waiter", "components": [
        { "type": "Animator" },
        { "type": "AnimationAfterTime", "ani": { "ref": "Waiter" }, "armAnim": "drinking",
          "legAnim": "wallHang", "rate": 3 },
        { "type": "SetAnimatorActiveDelay", "delay": 2.5 },
        { "type": "SetRandomSkin", "skins": ["skin", "tan"] } ] },
    { "name": "Runner", "components": [
        { "type": "Animator" }, { "type": "RunningCop", "ani": { "ref": "Runner" },
                                  "gun": { "ref": "Runner/glock" } } ],
      "children": [ { "name": "glock", "active": false } ] },
    { "name": "Guest", "components": [ { "type": "StadionGues", "sitting": false },
                                      { "type": "clothing", "show_run": true } ] }
  ]
})";

TEST_F(ScenerySceneFile, EveryFieldIsReadByItsName) {
  const std::unique_ptr<engine::Scene> scene = Parse(kStreet);
  const auto& handler = On<CopAnimationHandler>(*scene, "Cop");
  EXPECT_EQ(handler.ani.get(), scene->FindByPath("Cop")->GetComponent<engine::Animator>());
  EXPECT_EQ(handler.armAnimations,
            (std::vector{ArmAnims::smoking, ArmAnims::Phone, ArmAnims::ducking}));
  // The number is checked beside the name because the animator's states are chosen by number:
  // "ducking", at index 2, has to come out as 36.
  EXPECT_EQ(CodeOf(handler.armAnimations[2]), 36);
  EXPECT_EQ(handler.legAnimations, (std::vector{LegAnims::Idle, LegAnims::wallHang}));
  EXPECT_EQ(handler.crowbar.get(), scene->FindByPath("Cop/crowbar"));
  EXPECT_EQ(handler.switchTime, 4.0f);
  EXPECT_FALSE(handler.randomMoves);
  EXPECT_EQ(On<SetSkinColor>(*scene, "Cop").skin->name, "tan");
  const auto& timer = On<AnimationAfterTime>(*scene, "Waiter");
  EXPECT_EQ(timer.armAnim, ArmAnims::drinking);
  // "wallHang" is read here as a leg code, whose number is 18.
  EXPECT_EQ(CodeOf(timer.legAnim), 18);
  EXPECT_EQ(timer.rate, 3.0f);
  EXPECT_EQ(On<SetAnimatorActiveDelay>(*scene, "Waiter").delay, 2.5f);
  EXPECT_EQ(On<SetRandomSkin>(*scene, "Waiter").skins.size(), 2u);
  EXPECT_EQ(On<RunningCop>(*scene, "Runner").gun.get(), scene->FindByPath("Runner/glock"));
  EXPECT_FALSE(On<StadionGues>(*scene, "Guest").sitting);
  EXPECT_TRUE(On<clothing>(*scene, "Guest").show_run);
}

TEST_F(ScenerySceneFile, AnUnknownCodeOrANegativeSwitchTimeIsRefused) {
  // The refusal has to point at the bad entry by its index from zero: "smoking" at 0 is valid,
  // "smoke" at 1 is not.
  EXPECT_THAT(Refusal(R"({"objects": [{"name": "Cop", "components": [
                  {"type": "CopAnimationHandler", "armAnimations": ["smoking", "smoke"]}]}]})"),
              ::testing::HasSubstr("armAnimations/1"));
  // Each list is read against its own enum, so a name known to the arms is still refused among the
  // legs.
  EXPECT_THAT(Refusal(R"({"objects": [{"name": "Cop", "components": [
                  {"type": "CopAnimationHandler", "legAnimations": ["smoking"]}]}]})"),
              ::testing::HasSubstr("\"smoking\""))
      << "smoking is an arm code only";
  EXPECT_THAT(Refusal(R"({"objects": [{"name": "Cop", "components": [
                  {"type": "CopAnimationHandler", "switchTime": -1}]}]})"),
              ::testing::HasSubstr("switchTime must not be negative"));
}

// The clothing entry of the people's dressed template, on a guest that has its pieces as plain
// children (the model itself comes with the engine's model loading).
std::string GuestWithThePeoplesClothing() {
  // Relies on the clothing being the first component in the template; another one put before it
  // would be taken instead.
  const json clothingEntry = ReadJson(kScenes / "people/dressed.json")["components"][0];
  json guest = {{"name", "Guest"}, {"components", json::array({clothingEntry})}};
  // A field whose value is a JSON object is taken for a reference to a piece and gets a child of
  // the field's name; texts, numbers and lists get none. The first push_back turns the absent
  // "children" into an array.
  for (const auto& [field, value] : clothingEntry.items()) {
    if (value.is_object()) guest["children"].push_back({{"name", field}});
  }
  return json{{"objects", json::array({guest})}}.dump();
}

// Visitor for `Fields` that counts the object references which are set and unset. Overload
// resolution prefers the exact ObjectRef version, and the template accepts fields of other types
// without counting them.
struct SetPieces {
  int set = 0;
  int unset = 0;
  void operator()(std::string_view, engine::ObjectRef& piece) { ++(piece ? set : unset); }
  template <class Other>
  void operator()(std::string_view, Other&) {}
};

TEST_F(ScenerySceneFile, ThePeoplesTemplateGivesTheClothingEveryPieceAndEnoughPictures) {
  std::unique_ptr<engine::Scene> scene = Parse(GuestWithThePeoplesClothing());
  auto& wear = On<clothing>(*scene, "Guest");
  SetPieces pieces;
  wear.Fields(pieces);
  // This is the number of object references that `Fields` visits, so it changes whenever the
  // clothing gains or loses a piece.
  EXPECT_EQ(pieces.set, 48);
  EXPECT_EQ(pieces.unset, 0);
  EXPECT_EQ(wear.worker_suit_texture, "textures/people/worker_suit.png");
  // The recorder has to exist before the scene begins, or lines logged while the components start
  // would be missed.
  engine::LogRecorder log(engine::Log::Shared());
  // The runner owns the scene from here on, so the checks below look the guest up through
  // `runner.scene()`.
  runner.Replace(std::move(scene));
  runner.Begin();
  // Steps of 2.5 s make 400 frames, about two for each dressing. So many dressings give the random
  // picks a good chance to reach past the end of a list that is too short, which would show up in
  // the log.
  runner.RunFor(1000.0f, 2.5f);  // about two hundred dressings
  // The children are created without an "active" entry, so a hidden cap shows that the component
  // did its work and the empty log is not just the result of nothing running.
  EXPECT_FALSE(runner.scene().FindByPath("Guest/cap")->activeSelf()) << "the guest was dressed";
  EXPECT_EQ(log.Lines(), std::vector<std::string>{}) << "no list is short";
}

}  // namespace
}  // namespace tessaro
