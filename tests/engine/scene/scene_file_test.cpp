/*
 * Checks the reading of JSON scene files: what a good file builds, and the exact message a broken
 * one is refused with. Most tests parse text held in memory under the name Demo.json, while
 * included templates, and files loaded by name, are written to a temporary folder that belongs to
 * the test. Refusals are compared as whole strings where possible, because the file name, the
 * place and the wording are all part of what is promised. The last tests push nesting to its limit
 * and walk, copy and destroy the result.
 */
#include "engine/scene/scene_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/quoted.h"

#include "engine/runtime/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "test_components.h"
#include "tests/engine/scene_support/scene_refusal.h"

namespace tessaro::engine {
namespace {

namespace fs = std::filesystem;
using testing::Everything;
using testing::Mood;

// A scenes folder of its own for every test, removed afterwards.
class SceneFileTest : public ::testing::Test {
 protected:
  SceneFileTest() {
    testing::RegisterTestComponents(registry);
    // The process id and the test's name keep runs that happen side by side out of each other's
    // files.
    root = fs::temp_directory_path() /
           ("tessaro-scene-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Creates the root on the way to its templates folder, so Write can put files into either.
    fs::create_directories(root / "templates");
  }
  ~SceneFileTest() override { fs::remove_all(root); }

  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the function returns.
    std::ofstream(root / name) << text;
  }
  std::unique_ptr<Scene> Parse(const std::string& text) {
    // The text never reaches the disk: "Demo.json" serves for messages and as the expected scene
    // name, and root is where includes are looked up.
    return ParseSceneText(text, "Demo.json", root, registry, Time::Shared());
  }
  // The problem a broken scene text is refused with.
  std::string Refusal(const std::string& text) {
    // Text that parses without trouble yields "(loaded)", which the nesting tests use as their
    // sign of success.
    return testing::RefusalOf([&] { Parse(text); });
  }

  ComponentRegistry registry;
  fs::path root;
};

TEST_F(SceneFileTest, ReadsObjectsComponentsAndEveryFieldType) {
  // Some references point forward, such as Thing's to its child Inner, which is written after the
  // component that names it. References therefore cannot be resolved until the objects have been
  // built.
  auto scene = Parse(R"({
    "name": "Demo",
    "layers": {"InteractRaycast": 8},
    "paints": {"red": {"color": [1, 0, 0]}, "blue": {"color": [0, 0, 1, 0.5]}},
    "objects": [
      {"name": "Board", "tag": "Ground", "layer": "InteractRaycast",
       "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
       "children": [{"name": "Centre"}]},
      {"name": "Hidden", "active": false, "layer": 3},
      {"name": "Thing", "components": [
        {"type": "Everything", "flag": true, "count": -4, "speed": 2.5, "title": "hello",
         "size": [1, 2], "offset": [1, 2, 3], "plane": [1, 2, 3, 4], "tint": [0.5, 0.5, 0.5],
         "turn": [0, 0, 90], "mood": "cross", "moods": ["sleepy", "calm"], "numbers": [1, 2],
         "words": ["a", "b"], "target": {"ref": "Board/Centre"}, "peer": {"ref": "Thing"},
         "stops": [{"ref": "Board"}, null, {"ref": "./Inner"}],
         "peers": [{"ref": "Thing/Inner"}],
         "smooth": [{"time": 0, "value": 0}, {"time": 1, "value": 1, "inTangent": 2}],
         "home": {"label": "start", "marker": {"ref": "Hidden"}},
         "route": [{"label": "a"}, {"label": "b", "offset": [0, 1, 0]}],
         "paint": "red", "paints": ["blue", "red"],
         "switched": [{"ref": "Thing/Inner", "call": "Toggle"}],
         "poked": [{"ref": "Thing/Inner", "call": "Poke", "component": "Everything"}]}
       ],
       "children": [{"name": "Inner", "components": [{"type": "Everything", "enabled": false}]}]}
    ]})");
  ASSERT_EQ(scene->name(), "Demo");
  GameObject* board = scene->FindByPath("Board");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->tag, "Ground");
  EXPECT_EQ(board->layer, 8);
  EXPECT_EQ(board->transform().localPosition(), glm::vec3(1, 2, 3));
  // The angle goes through a rotation and back, so it is compared with a tolerance, unlike the
  // position and scale.
  EXPECT_NEAR(board->transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(board->transform().localScale(), glm::vec3(2));
  EXPECT_FALSE(scene->FindByPath("Hidden")->activeSelf());
  EXPECT_EQ(scene->FindByPath("Hidden")->layer, 3);

  GameObject* thing = scene->FindByPath("Thing");
  GameObject* inner = scene->FindByPath("Thing/Inner");
  auto* e = thing->GetComponent<Everything>();
  auto* innerE = inner->GetComponent<Everything>();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(innerE->enabled());
  EXPECT_TRUE(e->flag);
  EXPECT_EQ(e->count, -4);
  EXPECT_EQ(e->speed, 2.5f);
  EXPECT_EQ(e->title, "hello");
  EXPECT_EQ(e->size, glm::vec2(1, 2));
  EXPECT_EQ(e->offset, glm::vec3(1, 2, 3));
  EXPECT_EQ(e->plane, glm::vec4(1, 2, 3, 4));
  // The file gives three numbers, and alpha is filled in as 1.
  EXPECT_EQ(e->tint, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_NEAR(RotationToEuler(e->turn).z, 90.0f, 1e-3f);
  EXPECT_EQ(e->mood, Mood::cross);
  EXPECT_EQ(e->moods, (std::vector<Mood>{Mood::sleepy, Mood::calm}));
  EXPECT_EQ(e->numbers, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(e->words, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(e->target, scene->FindByPath("Board/Centre"));
  // A component reference names an object, and the component is then found there by the field's
  // type. Here the path leads back to the component's own object.
  EXPECT_EQ(e->peer.get(), e);
  // The file's null becomes an empty reference and keeps its place in the list. "./Inner" is
  // looked up from the object that holds the component, where the other paths start at the scene's
  // roots.
  EXPECT_EQ(e->stops, (std::vector<ObjectRef>{board, nullptr, inner}));
  ASSERT_EQ(e->peers.size(), 1u);
  EXPECT_EQ(e->peers[0].get(), innerE);
  ASSERT_EQ(e->smooth.keys().size(), 2u);
  EXPECT_EQ(e->smooth.keys()[1].inTangent, 2.0f);
  EXPECT_EQ(e->home.label, "start");
  EXPECT_EQ(e->home.marker, scene->FindByPath("Hidden"));
  ASSERT_EQ(e->route.size(), 2u);
  EXPECT_EQ(e->route[1].offset, glm::vec3(0, 1, 0));
  EXPECT_EQ(e->paint->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(e->paint->name, "red");
  // "paints" lists blue first, so the half-transparent entry is at index 0 whatever the order in
  // the palette.
  EXPECT_EQ(e->paints[0]->color.a, 0.5f);

  e->switched.Invoke(true);
  e->poked.Invoke();
  // "Toggle" was wired without naming a component and is found by the action's name; "Poke" names
  // its component. Both calls arrive although Inner's component is disabled.
  EXPECT_EQ(innerE->calls, (std::vector<std::string>{"Toggle(true)", "Poke"}));
}

TEST_F(SceneFileTest, IncludedTemplatesTakeOverridesAndResolveRelativeReferences) {
  // "./Body" is relative to the template's own root object, so it must still resolve after the
  // include renames that object and puts it under Bank.
  Write("templates/coin.json", R"({"name": "Coin", "active": false,
    "components": [{"type": "Everything", "target": {"ref": "./Body"}}],
    "children": [{"name": "Body"}]})");
  auto scene = Parse(R"({"objects": [
    {"name": "Bank", "children": [
      {"include": "templates/coin.json", "name": "CoinTemplate",
       "transform": {"position": [0, 1, 0]}, "children": [{"name": "Extra"}]}]}]})");
  GameObject* coin = scene->FindByPath("Bank/CoinTemplate");
  ASSERT_NE(coin, nullptr);
  // The include entry does not mention "active", so the template's false stands, while the name
  // and position it does give take over.
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(coin->transform().localPosition(), glm::vec3(0, 1, 0));
  EXPECT_EQ(coin->GetComponent<Everything>()->target, coin->FindChild("Body"));
  // The children of the include entry are added to those of the template: Extra sits beside Body.
  EXPECT_NE(coin->FindChild("Extra"), nullptr);
}

TEST_F(SceneFileTest, IncludeCyclesAndEscapesAreRefused) {
  // The two templates name each other without a folder, so an include inside a template is looked
  // up from that template's folder, whereas the scene writes "templates/a.json".
  Write("templates/a.json", R"({"name": "A", "children": [{"include": "b.json"}]})");
  Write("templates/b.json", R"({"name": "B", "children": [{"include": "a.json"}]})");
  const std::string cycle = Refusal(R"({"objects": [{"include": "templates/a.json"}]})");
  // Searched for as a part of the message, so whatever precedes b.json in it does not matter. The
  // chain begins and ends with the same file.
  EXPECT_NE(cycle.find("b.json:/children/0/include: include cycle: a.json -> b.json -> a.json"),
            std::string::npos)
      << cycle;
  // No such file was created, yet the message is about the place and not about a missing file: the
  // path is judged before the file is looked for.
  EXPECT_EQ(Refusal(R"({"objects": [{"include": "../secret.json"}]})"),
            "Demo.json:/objects/0/include: include \"../secret.json\" lies outside the scenes "
            "folder");
  // The link points to itself, so its real location cannot be worked out. The include is refused
  // with the system's own error text instead of being taken to lie inside the folder.
  fs::create_symlink("loop.json", root / "templates" / "loop.json");
  EXPECT_EQ(Refusal(R"({"objects": [{"include": "templates/loop.json"}]})"),
            "Demo.json:/objects/0/include: include \"templates/loop.json\" cannot be checked (Too "
            "many levels of symbolic links)");
}

TEST_F(SceneFileTest, BrokenFilesAreRefusedWithFileJsonPointerAndProblem) {
  // A syntax error is placed by line and column: the first text has 13 characters, so its end is
  // met at column 14. The other cases give a JSON pointer instead. A missing key is reported at
  // the object that lacks it, an unknown key or a wrong value at that key, and a bad list element
  // at its index. Where names can be listed, as for the moods, the message offers them.
  const struct {
    const char* text;
    const char* refusal;
  } cases[] = {
      {R"({"objects": [)",
       "Demo.json:1:14: syntax error while parsing value - unexpected end of "
       "input; expected '[', '{', or a literal"},
      {R"([1])", "Demo.json:/: a scene file holds one JSON object"},
      {R"({"object": []})", "Demo.json:/object: unknown key \"object\""},
      {R"({"name": "Other"})",
       "Demo.json:/name: the scene's name must be its file's name, \"Demo\""},
      {R"({"objects": [{"tag": "x"}]})", "Demo.json:/objects/0: an object needs a \"name\""},
      {R"({"objects": [{"name": "A", "colour": 1}]})",
       "Demo.json:/objects/0/colour: unknown key \"colour\" of an object"},
      {R"({"objects": [{"name": "A", "layer": "Nowhere"}]})",
       "Demo.json:/objects/0/layer: no layer named \"Nowhere\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Spaceship"}]}]})",
       "Demo.json:/objects/0/components/0/type: unknown component \"Spaceship\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "sped": 1}]}]})",
       "Demo.json:/objects/0/components/0/sped: unknown field \"sped\" of Everything"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "speed": "fast"}]}]})",
       "Demo.json:/objects/0/components/0/speed: expected a number, found a string"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "count": 1.5}]}]})",
       "Demo.json:/objects/0/components/0/count: expected a whole number, found a number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "offset": [1, 2]}]}]})",
       "Demo.json:/objects/0/components/0/offset: expected an array of 3 numbers, found 2"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "mood": "happy"}]}]})",
       "Demo.json:/objects/0/components/0/mood: unknown value \"happy\" (one of: calm, cross, "
       "sleepy)"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "moods": [1]}]}]})",
       "Demo.json:/objects/0/components/0/moods/0: expected a name, found a number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything",
           "target": {"ref": "Nobody"}}]}]})",
       "Demo.json:/objects/0/components/0/target/ref: no object at \"Nobody\""},
      {R"({"objects": [{"name": "A"}, {"name": "A"}, {"name": "B", "components": [
           {"type": "Everything", "target": {"ref": "A"}}]}]})",
       "Demo.json:/objects/2/components/0/target/ref: path \"A\" is ambiguous: two objects named "
       "\"A\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "peer": {"ref": "B"}}]},
                       {"name": "B"}]})",
       "Demo.json:/objects/0/components/0/peer: \"B\" has no Everything"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything",
           "target": {"ref": "../.."}}]}]})",
       "Demo.json:/objects/0/components/0/target/ref: path \"../..\" climbs above the scene's "
       "roots"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "paint": "green"}]}]})",
       "Demo.json:/objects/0/components/0/paint: no entry \"green\" in \"paints\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything",
           "home": {"lable": "x"}}]}]})",
       "Demo.json:/objects/0/components/0/home/lable: unknown field \"lable\" of this record"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything",
           "smooth": [{"time": 0}]}]}]})",
       "Demo.json:/objects/0/components/0/smooth/0: a key needs \"time\" and \"value\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything",
           "poked": [{"ref": "A", "call": "Explode"}]}]}]})",
       "Demo.json:/objects/0/components/0/poked/0/call: no component of \"A\" offers \"Explode\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything",
           "poked": [{"ref": "A", "call": "Toggle"}]}]}]})",
       "Demo.json:/objects/0/components/0/poked/0: \"Toggle\" takes an argument this event does "
       "not carry"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything",
           "route": [{"label": "good"}, {"label": "bad"}]}]}]})",
       "Demo.json:/objects/0/components/0/route/1: a waypoint is never labelled \"bad\""},
      {R"({"paints": {"glow": {"color": [1, 1, 1, 2]}}})", "Demo.json:/paints/glow: alpha above 1"},
      {R"({"objects": [{"include": "templates/missing.json"}]})",
       "Demo.json:/objects/0/include: no file \"templates/missing.json\" to include"},
  };
  for (const auto& broken : cases) {
    // Prints the scene text on failure, since the cases share this one line.
    EXPECT_EQ(Refusal(broken.text), broken.refusal) << broken.text;
  }
}

// Keys, names, tokens and file names from a file reach the terminal escaped and cut short.
TEST_F(SceneFileTest, RefusalsEchoTheFileEscapedAndCutShort) {
  const std::string longKey(100'000, 'k');
  // Built from the same constant as the cut itself, so the expectation follows if the shown length
  // changes.
  const std::string shownKey(kShownLength, 'k');
  // The columns show that the whole input was counted although little of it is echoed: in the
  // unclosed string 14 characters come before the 5,000,000 x's, so the end is met at 5,000,015.
  // In the control character case 35 come before the y's, which puts the character at 5,000,036.
  // The opening quote counts towards the shown length, so one letter fewer follows it.
  const struct {
    std::string text;
    std::string refusal;
  } cases[] = {
      {R"({"objects": [{"name": "A", "co\u001b[2Jlour\n": 1}]})",
       R"(Demo.json:/objects/0/co\x1b[2Jlour\x0a: unknown key "co\x1b[2Jlour\x0a" of an object)"},
      {R"({"objects": [{"name": "A", ")" + longKey + R"(": 1}]})",
       "Demo.json:/objects/0/" + shownKey + "...: unknown key \"" + shownKey +
           "...\" of an object"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Everything",
           "target": {"ref": "No\nbody\""}}]}]})",
       R"(Demo.json:/objects/0/components/0/target/ref: no object at "No\x0abody\"")"},
      {R"({"objects": [")" + std::string(5'000'000, 'x'),
       "Demo.json:1:5000015: syntax error while parsing value - invalid string: missing closing "
       "quote; last read: '\"" + std::string(kShownLength - 1, 'x') + "...'"},
      {R"({"objects": [{"name": "A", "tag": ")" + std::string(5'000'000, 'y') + "\x01\"}]}",
       "Demo.json:1:5000036: syntax error while parsing value - invalid string: control "
       "character U+0001 (SOH) must be escaped to \\u0001; last read: '\"" +
           std::string(kShownLength - 1, 'y') + "...'"},
  };
  for (const auto& broken : cases) {
    // Prints just the start of the text, as some cases are megabytes long.
    EXPECT_EQ(Refusal(broken.text), broken.refusal) << broken.text.substr(0, 100);
  }
  // The file name itself holds a newline and an escape character, which must reach the message as
  // visible text, like keys and values do.
  Write("Bro\nken\x1b.json", R"({"objects": [{"name": 5}]})");
  EXPECT_EQ(testing::RefusalOf([&] {
              LoadSceneFile(root / "Bro\nken\x1b.json", root, registry, Time::Shared());
            }),
            (root / "Bro\\x0aken\\x1b.json").string() + ":/objects/0: an object needs a \"name\"");
}

// `levels` objects, each the only child of the one before, each a step up from its parent; the
// last one is `deepest`.
std::string NestedObjects(int levels, const std::string& deepest = R"({"name": "L"})") {
  // For 3 levels this writes two opening parts, the deepest object and two closings. One level
  // gives the deepest object alone. Only the wrapping objects carry a Slider and a step up, so
  // there are levels - 1 of each. Loops instead of recursion let the helper build 20,000 levels
  // without using up the stack itself.
  std::string text;
  for (int level = 1; level < levels; ++level) {
    text += R"({"name": "L", "transform": {"position": [0, 1, 0]},
               "components": [{"type": "Slider"}], "children": [)";
  }
  text += deepest;
  for (int level = 1; level < levels; ++level) text += "]}";
  return text;
}

std::string SceneOf(const std::string& object) {
  return R"({"objects": [)" + object + "]}";
}

TEST_F(SceneFileTest, NestingDeeperThanTheDeepestLevelIsRefused) {
  // The limit itself is still allowed; one level more is refused.
  EXPECT_EQ(Refusal(SceneOf(NestedObjects(kDeepestNesting))), "(loaded)");
  const std::string tooDeep = Refusal(SceneOf(NestedObjects(kDeepestNesting + 1)));
  // A search that may match only at position 0, which makes it a test for how the message starts.
  EXPECT_EQ(tooDeep.rfind("Demo.json:/objects/0/children/0/children/0/", 0), 0u) << tooDeep;
  EXPECT_TRUE(tooDeep.ends_with("/children: objects and includes nested more than 100 levels deep"))
      << tooDeep;
  // The message is the same as for one level too many, pointer included, so the reader gives up at
  // the limit and does not go on down.
  EXPECT_EQ(Refusal(SceneOf(NestedObjects(20'000))), tooDeep) << "no stack runs out";
  // The included object is a level below the entry that includes it.
  const std::string includer = SceneOf(NestedObjects(50, R"({"include": "templates/deep.json"})"));
  // The including entry is at level 50, so the 50 levels of the template take up levels 51 to 100
  // and just fit.
  Write("templates/deep.json", NestedObjects(50));
  EXPECT_EQ(Refusal(includer), "(loaded)");
  // One more level in the template reaches 101, so the depth is counted across files and does not
  // start again in each.
  Write("templates/deep.json", NestedObjects(51));
  EXPECT_TRUE(
      Refusal(includer).ends_with(": objects and includes nested more than 100 levels deep"))
      << Refusal(includer);
}

// Everything that walks the hierarchy copes with the deepest file, and with a copy of it hung
// below its own deepest object.
TEST_F(SceneFileTest, TheDeepestNestingIsWalkedCopiedAndDestroyed) {
  auto scene = Parse(SceneOf(NestedObjects(kDeepestNesting)));
  // Wakes the components down through the whole chain before the tree is changed.
  scene->Begin();
  GameObject& top = *scene->roots().front();
  GameObject* deepest = &top;
  while (deepest->childCount() > 0) deepest = deepest->children().front();
  // Each object above the deepest adds one step up and the deepest adds none, so with 100 levels
  // it stands at 99.
  EXPECT_EQ(deepest->transform().position().y, kDeepestNesting - 1.0f);
  // The copy hangs below the deepest original, which makes the live tree twice as deep as a file
  // may be: the limit holds for reading files, not for scenes at run time.
  GameObject& copy = scene->Instantiate(top, deepest);
  EXPECT_EQ(scene->AllObjectsInHierarchy().size(), 2u * kDeepestNesting);
  // The deepest object has no Slider, in the original or in the copy, hence one less for each.
  EXPECT_EQ(top.GetComponentsInChildren<testing::Slider>().size(), 2u * (kDeepestNesting - 1));
  top.SetActive(false);
  // Switching off the top alone hides the Sliders at every level below it, and its own.
  EXPECT_EQ(top.GetComponentInChildren<testing::Slider>(), nullptr);
  top.SetActive(true);
  // All objects are named L, so this path leads down through ten levels.
  EXPECT_NE(scene->FindByPath("L/L/L/L/L/L/L/L/L/L"), nullptr);
  GameObject* copyDeepest = &copy;
  while (copyDeepest->childCount() > 0) copyDeepest = copyDeepest->children().front();
  // The copy keeps its local placements and starts from the deepest original at 99, so its own 99
  // steps end at 198.
  EXPECT_EQ(copyDeepest->transform().position().y, 2.0f * (kDeepestNesting - 1));
  scene->DestroyImmediate(copy);
  // Only the copied half goes; the original chain above it is left whole.
  EXPECT_EQ(scene->objectCount(), static_cast<std::size_t>(kDeepestNesting));
}

TEST_F(SceneFileTest, LoadingAFileNamesItInMessages) {
  Write("Broken.json", R"({"objects": [{"name": 5}]})");
  // Caught by its type here, so the test also fixes which exception a refused file throws. FAIL is
  // reached only if nothing was thrown.
  try {
    LoadSceneFile(root / "Broken.json", root, registry, Time::Shared());
    FAIL() << "loaded";
  } catch (const SceneFileError& error) {
    // A file loaded by path is named by that full path in the message. A name that is a number
    // counts as no name at all.
    EXPECT_EQ(std::string(error.what()),
              (root / "Broken.json").string() + ":/objects/0: an object needs a \"name\"");
  }
}

}  // namespace
}  // namespace tessaro::engine
