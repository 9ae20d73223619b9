/*
 * Checks that a scene can be written as text and read back without loss. Most tests parse a scene,
 * write it, parse the result and write that again; the two written texts must be equal, while the
 * first input may differ in layout and in spelled-out defaults. Other tests pin the exact layout,
 * the paths chosen for references, the refusals, and how included objects and shared assets are
 * kept apart from what the scene itself owns. Scene text is parsed from memory, and the folder on
 * disk serves the files it includes or lists.
 */
#include "engine/scene/scene_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/maths/rotation.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "test_components.h"

namespace tessaro::engine {
namespace {

namespace fs = std::filesystem;
using testing::Everything;
using testing::Mood;

// A scenes folder of its own for every test, removed afterwards.
class SceneWriterTest : public ::testing::Test {
 protected:
  SceneWriterTest() {
    testing::RegisterTestComponents(registry);
    root = fs::temp_directory_path() /
           ("tessaro-writer-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Creates the root as well as the subfolder, since missing parents are made too. Write relies
    // on both, because an ofstream does not create folders.
    fs::create_directories(root / "templates");
  }
  ~SceneWriterTest() override { fs::remove_all(root); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root / name) << text;
  }
  std::unique_ptr<Scene> Parse(const std::string& text) {
    // The text is never saved under this file name; the name still matters, because a scene
    // without a name of its own is written as "Demo".
    return ParseSceneText(text, "Demo.json", root, registry, Time::Shared());
  }
  std::string TextOf(const Scene& scene) { return SceneWriter(scene, registry).Text(); }
  // The problem writing the scene as it is now is refused with.
  std::string Refusal(const Scene& scene) {
    try {
      TextOf(scene);
    } catch (const SceneWriteError& error) {
      return error.what();
    }
    // No problem text looks like this, so a scene that is written by mistake shows up clearly in a
    // failed comparison.
    return "(written)";
  }

  ComponentRegistry registry;
  fs::path root;
};

TEST_F(SceneWriterTest, WritesEveryFieldKindSoThatItReadsTheSame) {
  const auto scene = Parse(R"({
    "paints": {"red": {"color": [1, 0, 0]}, "blue": {"color": [0, 0, 1, 0.5]}},
    "objects": [
      {"name": "Board", "children": [{"name": "Centre"}]},
      {"name": "Thing", "components": [
        {"type": "Everything", "flag": true, "count": -4, "speed": 2.5, "title": "hello",
         "size": [1, 2], "offset": [1, 2, 3], "plane": [1, 2, 3, 4], "tint": [0.5, 0.5, 0.5],
         "turn": [0, 0, 90], "mood": "cross", "moods": ["sleepy", "calm"], "numbers": [1, 2],
         "words": ["a", "b"], "target": {"ref": "Board/Centre"}, "peer": {"ref": "Thing"},
         "stops": [{"ref": "Board"}, null, {"ref": "./Inner"}], "peers": [{"ref": "Thing/Inner"}],
         "smooth": [{"time": 0, "value": 0}, {"time": 1, "value": 1, "inTangent": 2}],
         "home": {"label": "start", "marker": {"ref": "Board"}},
         "route": [{"label": "a"}, {"label": "b", "offset": [0, 1, 0]}],
         "paint": "red", "paints": ["blue", "red"],
         "switched": [{"ref": "Thing/Inner", "call": "Toggle"}],
         "poked": [{"ref": "Thing/Inner", "call": "Poke", "component": "Everything"}]}],
       "children": [{"name": "Inner", "components": [{"type": "Everything", "enabled": false}]}]}
    ]})");
  const std::string text = TextOf(*scene);
  const auto again = Parse(text);
  EXPECT_EQ(TextOf(*again), text);

  // Equal texts alone would not notice a field that is lost in the first reading and so missing
  // from both. The values are therefore checked on the second scene too.
  const auto* e = again->FindByPath("Thing")->GetComponent<Everything>();
  auto* inner = again->FindByPath("Thing/Inner")->GetComponent<Everything>();
  EXPECT_FALSE(inner->enabled());
  EXPECT_EQ(e->count, -4);
  // The file gave three numbers, so alpha takes its default of 1.
  EXPECT_EQ(e->tint, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
  // The angle passes through a float quaternion and back, so it is compared with a small
  // tolerance.
  EXPECT_NEAR(RotationToEuler(e->turn).z, 90.0f, 1e-3f);
  EXPECT_EQ(e->moods, (std::vector<Mood>{Mood::sleepy, Mood::calm}));
  EXPECT_EQ(e->target, again->FindByPath("Board/Centre"));
  EXPECT_EQ(e->peer.get(), e);
  // The null entry keeps its place in the list, and "./Inner" is looked up from the object that
  // holds the reference, here Thing.
  EXPECT_EQ(e->stops, (std::vector<ObjectRef>{again->FindByPath("Board"), nullptr,
                                             again->FindByPath("Thing/Inner")}));
  EXPECT_EQ(e->peers.at(0).get(), inner);
  EXPECT_EQ(e->smooth.keys().at(1).inTangent, 2.0f);
  EXPECT_EQ(e->home.marker, again->FindByPath("Board"));
  EXPECT_EQ(e->route.at(1).offset, glm::vec3(0, 1, 0));
  EXPECT_EQ(e->paints.at(0)->color.a, 0.5f);
  // The field must refer to the very asset in the scene's table, not to a copy with the same
  // color.
  EXPECT_EQ(e->paint, again->assets().Find<testing::Paint>("red"));
  // The events were only described in the file; invoking them shows that the names were bound to
  // real methods. Inner's component is disabled, and the calls reach it all the same. The cast is
  // allowed because the component itself is not const.
  const_cast<Everything*>(e)->switched.Invoke(false);
  const_cast<Everything*>(e)->poked.Invoke();
  EXPECT_EQ(inner->calls, (std::vector<std::string>{"Toggle(false)", "Poke"}));
}

// What a new object or component has is left out; keys come in a fixed order; what fits on a
// line stays on it.
TEST_F(SceneWriterTest, WritesOnlyWhatDiffersFromANewObjectInAFixedLayout) {
  // Values equal to the defaults, such as count 0, scale 1 and the tag "Untagged", must disappear.
  // In the component of B, turn comes first in the input but last in the output, which follows the
  // order of Everything::Fields. The size 0.30000001 is written as 0.3 and 1e-9 as 0. The paint
  // "white" stays although it is empty, since its name is what fields refer to.
  const auto scene = Parse(R"({"objects": [
    {"components": [{"count": 0, "type": "Everything", "title": "x", "route": [{"label": "a"}]}],
     "transform": {"scale": [1, 1, 1], "position": [0, 0.1, 0]}, "name": "A", "tag": "Untagged"},
    {"name": "B", "layer": "Water", "active": false,
     "components": [{"type": "Everything", "enabled": false, "turn": [30, -45, 0],
                     "size": [0.30000001, 1e-9], "tint": [1, 1, 1, 0.25]}]}],
    "layers": {"InteractRaycast": 8}, "paints": {"red": {"color": [1, 0, 0]}, "white": {}}})");
  EXPECT_EQ(TextOf(*scene), R"({
  "name": "Demo",
  "layers": { "InteractRaycast": 8 },
  "paints": { "red": { "color": [1, 0, 0] }, "white": {} },
  "objects": [
    {
      "name": "A",
      "transform": { "position": [0, 0.1, 0] },
      "components": [ { "type": "Everything", "title": "x", "route": [ { "label": "a" } ] } ]
    },
    {
      "name": "B",
      "layer": "Water",
      "active": false,
      "components": [
        {
          "type": "Everything",
          "enabled": false,
          "size": [0.3, 0],
          "tint": [1, 1, 1, 0.25],
          "turn": [30, -45, 0]
        }
      ]
    }
  ]
}
)");
}

struct ReferenceCase {
  // Also becomes the last part of the test's name, so it may hold only letters, digits and
  // underscores and must differ between cases.
  const char* name;
  const char* scene;   // the object "Holder" refers to an object by `target`
  const char* target;  // its path from the roots (the first object on it)
  // The exact text expected after "ref", relative to Holder where it starts with a dot.
  const char* written;
};

class WrittenReference : public SceneWriterTest,
                         public ::testing::WithParamInterface<ReferenceCase> {};

// A reference is written as the path the reader resolves to the same object.
TEST_P(WrittenReference, NamesTheSameObject) {
  const ReferenceCase& each = GetParam();
  const auto scene = Parse(each.scene);
  GameObject* target = nullptr;
  // Builds each object's full path by climbing to its root and putting every parent's name in
  // front: "Logo", "Body/Logo", "Holder/Body/Logo". The first match in hierarchy order wins, which
  // decides between objects with equal paths.
  for (GameObject* object : scene->AllObjectsInHierarchy()) {
    std::string path;
    for (const GameObject* step = object; step != nullptr; step = step->parent()) {
      path = step->name + (path.empty() ? "" : "/") + path;
    }
    if (path == each.target) {
      target = object;
      break;
    }
  }
  ASSERT_NE(target, nullptr);
  GameObject* holder = nullptr;
  for (GameObject* object : scene->AllObjectsInHierarchy()) {
    if (object->name == "Holder") holder = object;
  }
  // The reference is set in code, so the scene text gives the writer no path to copy and it must
  // find one itself.
  holder->AddComponent<Everything>()->target = target;
  const std::string text = TextOf(*scene);
  EXPECT_NE(text.find(std::string(R"("target": { "ref": ")") + each.written + "\" }"),
            std::string::npos)
      << text;
  const auto again = Parse(text);
  EXPECT_EQ(TextOf(*again), text);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WrittenReference,
    ::testing::Values(
        ReferenceCase{"itself", R"({"objects": [{"name": "Holder"}]})", "Holder", "."},
        ReferenceCase{"below", R"({"objects": [{"name": "Holder", "children": [
          {"name": "Body", "children": [{"name": "Logo"}]}]}]})",
                      "Holder/Body/Logo", "./Body/Logo"},
        ReferenceCase{"elsewhere", R"({"objects": [{"name": "Holder"},
          {"name": "Board", "children": [{"name": "Centre"}]}]})",
                      "Board/Centre", "Board/Centre"},
        // Two roots of the same name: the path climbs from the holder instead.
        ReferenceCase{"climbing", R"({"objects": [{"name": "Bank", "children": [
          {"name": "Holder"}, {"name": "Marker"}]}, {"name": "Bank"}]})",
                      "Bank/Marker", "../Marker"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SceneWriterTest, WhatNoFileCanHoldIsRefusedNamingWhere) {
  const auto scene = Parse(R"({"objects": [{"name": "Twin"}, {"name": "Twin"},
    {"name": "Holder", "components": [{"type": "Everything"}]}]})");
  auto* holder = scene->FindByPath("Holder")->GetComponent<Everything>();
  // Both twins are roots, so there is no differently named parent to tell them apart, and a path
  // from the roots fits either.
  holder->target = scene->roots()[1];
  EXPECT_EQ(Refusal(*scene),
            "Holder: Everything.target: no path names \"Twin\" alone: two objects named \"Twin\" "
            "stand side by side");
  // Each problem is cleared before the next is set, so the next refusal can only be about the new
  // one.
  holder->target = nullptr;
  // This paint exists only in memory; with no entry in a table there is no name a file could use
  // for it.
  holder->paint = std::make_shared<testing::Paint>();
  EXPECT_EQ(Refusal(*scene),
            "Holder: Everything.paint: it names an asset that is in none of the scene's tables");
  holder->paint = {};
  holder->speed = std::numeric_limits<float>::infinity();
  EXPECT_EQ(Refusal(*scene), "Holder: Everything.speed: a file holds only finite numbers");
}

// Float rotations near a quarter turn of pitch do not give back their angles exactly; once
// written, they must still read and write as the same text.
TEST_F(SceneWriterTest, RotationsComeBackTheSameWhenWrittenAgain) {
  // At a pitch of 90 degrees yaw and roll turn about the same axis, so many pairs of angles
  // describe one rotation and tiny float errors can shift them widely. A to C sit at or near that
  // point. In E, 359.9999999 is 360 at float precision and is written as 0, and -180 becomes 180,
  // which are the same turns.
  const auto scene = Parse(R"({"objects": [
    {"name": "A", "transform": {"rotation": [89.9, 30, 10]}},
    {"name": "B", "transform": {"rotation": [90, 45, 0]}},
    {"name": "C", "transform": {"rotation": [-89.99, 10, 0]}},
    {"name": "D", "transform": {"rotation": [180, 0, 180]}},
    {"name": "E", "transform": {"rotation": [-30, 359.9999999, -180]}}]})");
  // F gets its rotation as a quaternion about a slightly tilted axis, so there are no round angles
  // from a file to fall back on.
  scene->CreateObject("F").transform().SetLocalRotation(AngleAxis(89.97f, {1, 0.002f, 0}));
  const std::string text = TextOf(*scene);
  EXPECT_NE(text.find(R"("rotation": [89.9, 30, 10])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("rotation": [-30, 0, 180])"), std::string::npos) << text;
  const auto again = Parse(text);
  EXPECT_EQ(TextOf(*again), text);
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
    const glm::quat was = scene->FindByPath(name)->transform().localRotation();
    const glm::quat now = again->FindByPath(name)->transform().localRotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.99999 allows a difference of
    // about half a degree.
    EXPECT_GT(std::abs(glm::dot(was, now)), 0.99999f) << name;
  }
}

// Assets of a shared file stay in that file: the scene keeps its list, writes only its own
// tables, and its fields still name the shared assets.
TEST_F(SceneWriterTest, SharedAssetFilesStayListedAndUnwritten) {
  Write("shared.json", R"({"paints": {"green": {"color": [0, 1, 0]}}})");
  const auto scene = Parse(R"({"assets": ["shared.json"], "paints": {"red": {"color": [1, 0, 0]}},
    "objects": [{"name": "Thing", "components": [{"type": "Everything", "paint": "green"}]}]})");
  const std::string text = TextOf(*scene);
  EXPECT_NE(text.find(R"("assets": ["shared.json"])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("red")"), std::string::npos) << text;
  // The search includes the opening brace, so it finds a table entry for green but not the field
  // that merely names it.
  EXPECT_EQ(text.find(R"("green": {)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("paint": "green")"), std::string::npos) << text;
  const auto again = Parse(text);
  EXPECT_EQ(TextOf(*again), text);
}

class IncludedObjects : public SceneWriterTest {
 protected:
  IncludedObjects() {
    // The file makes the coin inactive and gives it a Body; the scene below adds its own name,
    // position and the child Extra. The tests depend on which side each part comes from.
    Write("templates/coin.json", R"({"name": "Coin", "active": false,
      "components": [{"type": "Everything", "title": "coin", "target": {"ref": "./Body"}}],
      "children": [{"name": "Body", "components": [{"type": "Everything"}]}]})");
    scene = Parse(R"({"objects": [{"name": "Bank", "children": [
      {"include": "templates/coin.json", "name": "Template", "transform": {"position": [0, 1, 0]},
       "children": [{"name": "Extra"}]}]}]})");
    // Made straight after parsing and before a test edits anything, so that later changes can be
    // told from what was read.
    writer = std::make_unique<SceneWriter>(*scene, registry);
    coin = scene->FindByPath("Bank/Template");
  }

  std::unique_ptr<Scene> scene;
  // Declared after scene, so it is destroyed before the scene it was made for.
  std::unique_ptr<SceneWriter> writer;
  GameObject* coin = nullptr;
};

TEST_F(IncludedObjects, StayIncludesWithTheirOwnPropertiesAndChildren) {
  // True is the default for a new object, yet it has to be written here, because the included file
  // says false.
  coin->SetActive(true);
  scene->CreateObject("Added", coin);
  const std::string text = writer->Text();
  EXPECT_NE(text.find(R"({
          "name": "Template",
          "include": "templates/coin.json",
          "active": true,
          "transform": { "position": [0, 1, 0] },
          "children": [ { "name": "Extra" }, { "name": "Added" } ]
        })"),
            std::string::npos)
      << text;
  const auto again = Parse(text);
  EXPECT_EQ(SceneWriter(*again, registry).Text(), text);
}

TEST_F(IncludedObjects, AreWrittenInFullOnceWhatTheirFileGaveHasChanged) {
  // Body comes from the included file, and the include entry has no place for a change inside it.
  // The link is given up, and everything the file supplied must now stand in the scene's own text,
  // including the inactive state and the reference to Body.
  coin->FindChild("Body")->GetComponent<Everything>()->count = 3;
  const std::string text = writer->Text();
  EXPECT_EQ(text.find("include"), std::string::npos) << text;
  const auto again = Parse(text);
  GameObject* copy = again->FindByPath("Bank/Template");
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->GetComponent<Everything>()->title, "coin");
  EXPECT_EQ(copy->GetComponent<Everything>()->target, copy->FindChild("Body"));
  EXPECT_EQ(copy->FindChild("Body")->GetComponent<Everything>()->count, 3);
  EXPECT_NE(copy->FindChild("Extra"), nullptr);
}

TEST_F(IncludedObjects, ChangesSinceReadingAreToldObjectByObject) {
  EXPECT_TRUE(writer->Changes().empty());
  coin->GetComponent<Everything>()->count = 2;
  coin->transform().SetLocalPosition({1, 1, 0});
  // Takes effect without a frame, so the object is already gone when the changes are listed and
  // its path must come from what was remembered.
  scene->DestroyImmediate(*coin->FindChild("Extra"));
  scene->CreateObject("Fresh", coin);
  coin->FindChild("Body")->AddComponent<Everything>();
  // A changed object names its differing parts, and an added component is named without its
  // fields. Removed objects come last, after those still in the scene.
  EXPECT_EQ(writer->Changes(),
            (std::vector<std::string>{"Bank/Template: transform, Everything.count",
                                      "Bank/Template/Body: Everything added",
                                      "Bank/Template/Fresh: added",
                                      "Bank/Template/Extra: removed"}));
}

}  // namespace
}  // namespace tessaro::engine
