/*
 * Turns scene JSON into a Scene in two passes. The first builds the objects and components,
 * descending into included files and model trees, and queues each component's entry; the second,
 * ReadFields, fills the fields once the whole hierarchy stands, so that a field may refer to an
 * object further down the file. Layers and asset tables are read before either pass, because
 * objects name both. Queued entries point into the parsed documents, which must therefore outlive
 * the second pass. The first problem ends the load with a SceneFileError, and the partly built
 * scene goes with its builder.
 */
#include "engine/scene/scene_file.h"

#include <algorithm>
#include <fstream>
#include <list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "core/quoted.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/json_field_reader.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// "line L, column C" of a byte offset (1-based, as the parser reports it).
std::string LineAndColumn(std::string_view text, std::size_t byte) {
  // Counts the bytes before the given one. For "{\n x" and byte 4 it passes '{', the line break
  // and the space, and returns "2:2", the place of the x. Bytes 0 and 1 both give "1:1".
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

// The parser's text of a problem without its kind and position, echoing only the start of the
// token: "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error while
// ..." or "[json.exception.out_of_range.406] number overflow parsing '1e400'".
std::string ParserProblem(std::string what, const std::string& token) {
  // Drops the bracketed kind, then the parser's own position, which ParseJson replaces with one
  // from LineAndColumn.
  if (const std::size_t kind = what.find("] "); kind != std::string::npos) what.erase(0, kind + 2);
  if (what.starts_with("parse error at line ")) what.erase(0, what.find(": ") + 2);
  // Takes the last occurrence, as the same characters may also stand in the wording before it. An
  // empty token is left out because it would match at the end of any text.
  if (const std::size_t echoed = what.rfind(token); !token.empty() && echoed != std::string::npos) {
    what.replace(echoed, token.size(), Escaped(token));
  }
  return what;
}

// The document builder of nlohmann-json, keeping the first problem instead of throwing it.
class DocumentReader : public nlohmann::detail::json_sax_dom_parser<json> {
 public:
  // The false tells the base class not to throw on errors, so the outcome reaches ParseJson as the
  // result of sax_parse.
  explicit DocumentReader(json& document) : json_sax_dom_parser(document, false) {}

  // Hides the base class's function rather than overriding it: sax_parse is a template on the
  // reader's type and so calls this one. Returning false stops the parser, which is why the first
  // problem is the one kept.
  bool parse_error(std::size_t byte, const std::string& token,
                   const nlohmann::detail::exception& error) {
    byte_ = byte;
    problem_ = ParserProblem(error.what(), token);
    return false;
  }

  std::size_t byte() const { return byte_; }
  const std::string& problem() const { return problem_; }

 private:
  std::size_t byte_ = 0;
  std::string problem_;
};

// Messages read "label:line:column: problem". Strict mode refuses anything but white space and
// comments after the JSON value, and comments are skipped wherever they stand.
json ParseJson(std::string_view text, const std::string& label) {
  json document;
  DocumentReader reader(document);
  if (!json::sax_parse(text, &reader, json::input_format_t::json, /*strict=*/true,
                       /*ignore_comments=*/true)) {
    throw SceneFileError(Escaped(label, kShownPathLength) + ":" +
                         LineAndColumn(text, reader.byte()) + ": " + reader.problem());
  }
  return document;
}

// Binary mode keeps the bytes as they are in the file, so the parser's offsets fit the text. An
// empty file yields an empty string, which ParseJson then refuses.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::error_code unchecked;
  // A directory can open as a stream on some platforms, hence the separate test; an error while
  // testing counts as unreadable too.
  if (!in || fs::is_directory(file, unchecked) || unchecked) {
    throw SceneFileError(Escaped(file.string(), kShownPathLength) + ": cannot be read");
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A layer given by its number: a whole number from 0 to 31.
bool IsLayerNumber(const json& value) {
  // 3.0 is a floating-point number in JSON terms and is refused. An unsigned value too large for
  // int64 turns negative in the conversion, 18446744073709551615 into -1 for one, and fails the
  // first comparison.
  return value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
         value.get<std::int64_t>() <= 31;
}

// How messages name a file that a scene file names: an include or a shared asset file.
struct FileRole {
  std::string_view noun;     // "include"
  std::string_view purpose;  // "to include": "no file \"x\" to include"
};
constexpr FileRole kInclude{"include", "to include"};
constexpr FileRole kAssetFile{"asset file", "of assets"};

// A document whose asset tables the scene reads: a shared asset file, or the scene file itself.
struct AssetSource {
  // Not owned: points to the document given to Build or to an element of includedDocuments_.
  const json* document;
  JsonPlace place;
  std::string file;  // as the scene lists it; empty for the scene file
};

// Good for one Build: the queue, the include stack and the nesting level belong to a single load,
// and the finished scene is moved out. Code after a Fail relies on its not returning.
class SceneBuilder {
 public:
  SceneBuilder(const ComponentRegistry& registry, const Time& clock, fs::path root)
      : registry_(registry), clock_(clock), root_(std::move(root)) {}

  std::unique_ptr<Scene> Build(const json& document, const std::string& label,
                               const fs::path& baseDir, const fs::path& file);

 private:
  // A component whose fields wait for ReadFields. The entry is a pointer into a parsed document,
  // and the place is kept so that a late problem still names its spot in the file.
  struct PendingComponent {
    Component* component;
    const json* entry;
    JsonPlace place;
    GameObject* holder;
  };

  // Needs scene_, so it may be called only after Build has created the scene. The holder is null
  // while asset records are read, which belong to no object.
  ReadContext Context(GameObject* holder) const { return {*scene_, registry_, holder}; }
  void ReadLayers(const json& layers, const JsonPlace& place);
  void ReadAssets(const json& document, const JsonPlace& place, const fs::path& baseDir);
  AssetSource ReadAssetFile(const json& path, const JsonPlace& place, const fs::path& baseDir);
  void ReadAssetTable(const AssetKind& kind, const AssetSource& source);
  GameObject& BuildObject(const json& entry, const JsonPlace& place, GameObject* parent,
                          const fs::path& baseDir);
  void PlaceModel(const json& name, const JsonPlace& place, GameObject& object);
  GameObject* MadeByModel(GameObject* parent, const std::string& name,
                          const JsonPlace& place) const;
  GameObject& BuildIncluded(const json& entry, const JsonPlace& place, GameObject* parent,
                            const fs::path& baseDir);
  void Fill(const json& entry, const JsonPlace& place, GameObject& object, const fs::path& baseDir);
  void ReadProperties(const json& entry, const JsonPlace& place, GameObject& object);
  void AddComponents(const json& components, const JsonPlace& place, GameObject& object);
  void AddChildren(const json& children, const JsonPlace& place, GameObject& object,
                   const fs::path& baseDir);
  void ReadFields();
  // Counts a level of nesting while `build` builds children or an included object.
  template <class Step>
  void Nested(const JsonPlace& place, const Step& build);
  fs::path NamedFile(const json& path, const JsonPlace& place, const fs::path& baseDir,
                     const FileRole& role) const;
  // Keeps what the included file gave `object`, before the entry's own properties, components
  // and children, for writing the scene back.
  void NoteIncluded(const GameObject& object, const fs::path& file);

  const ComponentRegistry& registry_;
  const Time& clock_;
  fs::path root_;
  std::unique_ptr<Scene> scene_;
  // A list, because adding a document must not move earlier ones: queued components and asset
  // sources hold pointers into them.
  std::list<json> includedDocuments_;  // alive until every field is read
  // Resolved paths of the files being built, outermost first. A file leaves the stack once its
  // object is built.
  std::vector<fs::path> includeStack_;
  std::vector<PendingComponent> pending_;
  int nesting_ = 1;  // the level of the objects being built
};

// Checks the top-level keys before it creates anything, then follows a fixed order: layers,
// assets, objects, fields. Objects look up layer names and models as they are built, so moving
// either step after them would make valid names fail.
std::unique_ptr<Scene> SceneBuilder::Build(const json& document, const std::string& label,
                                           const fs::path& baseDir, const fs::path& file) {
  const JsonPlace top{label, ""};
  // "scenes/Demo.json" gives "Demo". Both the check of an explicit "name" and the scene itself use
  // it.
  const std::string sceneName = fs::path(label).stem().string();
  if (!document.is_object()) Fail(top, "a scene file holds one JSON object");
  for (const auto& [key, value] : document.items()) {
    const bool isAssetTable =
        std::any_of(registry_.assetKinds().begin(), registry_.assetKinds().end(),
                    [&key](const AssetKind& kind) { return kind.section == key; });
    if (key != "name" && key != "layers" && key != "objects" && key != "assets" && !isAssetTable) {
      Fail(top / key, "unknown key " + Quoted(key));
    }
  }
  if (document.contains("name")) {
    const json& name = document["name"];
    if (!name.is_string() || name.get<std::string>() != sceneName) {
      Fail(top / "name", "the scene's name must be its file's name, " + Quoted(sceneName));
    }
  }
  scene_ = std::make_unique<Scene>(sceneName, clock_);
  // The file is empty for a scene parsed from text, which then has no entry of its own on the
  // include stack.
  if (!file.empty()) {
    std::string problem;
    const std::optional<fs::path> resolved = ResolveInside(root_, file, problem);
    if (!resolved) Fail(top, "the file " + problem);
    // The resolved form is stored because NamedFile returns resolved paths as well; otherwise two
    // spellings of one file would not compare equal in the cycle check.
    includeStack_.push_back(*resolved);
    scene_->source().folder = resolved->parent_path();
  } else {
    std::error_code unchecked;
    // If the folder cannot be resolved, this overload returns an empty path instead of throwing.
    scene_->source().folder = fs::weakly_canonical(baseDir, unchecked);
  }
  if (document.contains("layers")) ReadLayers(document["layers"], top / "layers");
  ReadAssets(document, top, baseDir);
  if (document.contains("objects")) {
    const json& objects = document["objects"];
    if (!objects.is_array()) Fail(top / "objects", "expected an array of objects");
    for (std::size_t i = 0; i < objects.size(); ++i) {
      BuildObject(objects[i], top / "objects" / i, nullptr, baseDir);
    }
  }
  // Must come after the last object, as the queue is complete only now and references need their
  // targets to exist.
  ReadFields();
  // The move is written out because scene_ is a member, which a return statement would not move by
  // itself.
  return std::move(scene_);
}

void SceneBuilder::ReadLayers(const json& layers, const JsonPlace& place) {
  if (!layers.is_object()) Fail(place, "expected an object of layer names and numbers");
  for (const auto& [name, number] : layers.items()) {
    if (!IsLayerNumber(number)) {
      Fail(place / name, "a layer number is a whole number from 0 to 31");
    }
    scene_->SetLayerName(number.get<int>(), name);
  }
}

// The shared asset files first, in their order, then the scene's own tables; table by table in
// registration order, so that an entry may name entries of earlier tables in any of the files.
void SceneBuilder::ReadAssets(const json& document, const JsonPlace& place,
                              const fs::path& baseDir) {
  std::vector<AssetSource> sources;
  if (document.contains("assets")) {
    const json& files = document["assets"];
    if (!files.is_array()) Fail(place / "assets", "expected an array of asset files");
    for (std::size_t i = 0; i < files.size(); ++i) {
      sources.push_back(ReadAssetFile(files[i], place / "assets" / i, baseDir));
    }
  }
  // The scene's own tables go last and carry an empty source, which ReadAssetTable reads back as
  // "the scene file".
  sources.push_back({&document, place, {}});
  // With files a and b and kinds first and second, the order is a.first, b.first, scene.first,
  // a.second, b.second, scene.second.
  for (const AssetKind& kind : registry_.assetKinds()) {
    for (const AssetSource& source : sources) ReadAssetTable(kind, source);
  }
}

// Parses the file into includedDocuments_, so the returned pointer stays valid for the whole load.
// Messages use the resolved path, while the scene's file list and the entries' source keep the
// path as written.
AssetSource SceneBuilder::ReadAssetFile(const json& path, const JsonPlace& place,
                                        const fs::path& baseDir) {
  const fs::path file = NamedFile(path, place, baseDir, kAssetFile);
  const std::string label = file.string();
  const json& document = includedDocuments_.emplace_back(ParseJson(ReadText(file), label));
  const JsonPlace top{label, ""};
  if (!document.is_object()) Fail(top, "an asset file holds one JSON object of asset tables");
  for (const auto& [key, unused] : document.items()) {
    if (std::none_of(registry_.assetKinds().begin(), registry_.assetKinds().end(),
                     [&key](const AssetKind& kind) { return kind.section == key; })) {
      Fail(top / key, "unknown key " + Quoted(key) + " of an asset file");
    }
  }
  scene_->assets().AddFile(path.get<std::string>());
  return {&document, top, path.get<std::string>()};
}

// Reads one kind's table from one document; a missing table is no problem. Each record is made,
// filled, named, checked and loaded before it is filed, so a refused one never enters the assets.
void SceneBuilder::ReadAssetTable(const AssetKind& kind, const AssetSource& source) {
  auto table = source.document->find(kind.section);
  if (table == source.document->end()) return;
  const JsonPlace tablePlace = source.place / kind.section;
  if (!table->is_object()) Fail(tablePlace, "expected an object of named entries");
  SceneAssets& assets = scene_->assets();
  for (const auto& [name, record] : table->items()) {
    const JsonPlace recordPlace = tablePlace / name;
    // Looks through the entries of this kind filed so far, whichever file they came from and
    // including those that loading another entry added. Listing a file twice is therefore refused
    // at its first repeated entry.
    if (assets.Find(kind.kind, name) != nullptr) {
      const std::string_view earlier = assets.SourceOf(kind.kind, name);
      Fail(recordPlace, Quoted(name) + " is defined twice, also in " +
                            (earlier.empty() ? std::string("the scene file")
                                             : Quoted(earlier, kShownPathLength)));
    }
    if (!record.is_object()) Fail(recordPlace, "expected an object");
    std::shared_ptr<void> asset = kind.create();
    JsonFieldReader reader(record, recordPlace, Context(nullptr));
    kind.visitFields(asset.get(), reader);
    reader.RejectUnknownKeys({}, std::string(kind.cppName));
    // Set before the check and the load, so both already see the entry's name.
    kind.setName(asset.get(), name);
    if (auto problem = kind.problem(asset.get())) Fail(recordPlace, *problem);
    // Loading is optional for a kind. The step gets the scene's assets, so it can file further
    // ones; this entry itself is not among them yet.
    if (kind.load) {
      if (auto problem = kind.load(asset.get(), AssetLoading{root_, assets})) {
        Fail(recordPlace, *problem);
      }
    }
    assets.Add(kind.kind, name, std::move(asset), source.file);
  }
}

// Takes one of three ways: an include goes to BuildIncluded, a name that the parent's model
// already made is filled in place, and anything else becomes a new object. Unknown keys are
// refused first, so a misspelt key cannot pass unnoticed.
GameObject& SceneBuilder::BuildObject(const json& entry, const JsonPlace& place, GameObject* parent,
                                      const fs::path& baseDir) {
  if (!entry.is_object()) Fail(place, "expected an object");
  static constexpr std::string_view kKeys[] = {
      "name", "tag", "layer", "active", "transform", "model", "components", "children", "include"};
  for (const auto& [key, unused] : entry.items()) {
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
      Fail(place / key, "unknown key " + Quoted(key) + " of an object");
    }
  }
  // Decided before the name is asked for, because an entry with an include may leave the name to
  // the included file.
  if (entry.contains("include")) {
    if (entry.contains("model")) {
      Fail(place / "model", "an included object takes its model from its own file");
    }
    return BuildIncluded(entry, place, parent, baseDir);
  }
  if (!entry.contains("name") || !entry["name"].is_string()) {
    Fail(place, "an object needs a \"name\"");
  }
  const std::string name = entry["name"].get<std::string>();
  if (GameObject* made = MadeByModel(parent, name, place)) {
    if (entry.contains("model")) Fail(place / "model", "an object of a model takes no model");
    Fill(entry, place, *made, baseDir);
    return *made;
  }
  GameObject& object = scene_->CreateObject(name, parent);
  // The model goes in before Fill, since the entry's children may name objects the model made and
  // must find them there.
  if (entry.contains("model")) PlaceModel(entry["model"], place / "model", object);
  Fill(entry, place, object, baseDir);
  return object;
}

// {"model": "person"}: the node tree of the "meshes" entry becomes the object's children, before
// any reference of the file is read.
void SceneBuilder::PlaceModel(const json& name, const JsonPlace& place, GameObject& object) {
  const AssetKind* kind = registry_.placingKind();
  if (kind == nullptr) Fail(place, "no asset table holds models");
  if (!name.is_string()) Fail(place, "expected the name of an entry of " + Quoted(kind->section));
  const std::string entry = name.get<std::string>();
  const std::shared_ptr<void> asset = scene_->assets().Find(kind->kind, entry);
  if (asset == nullptr) Fail(place, "no entry " + Quoted(entry) + " in " + Quoted(kind->section));
  kind->place(asset, object);
  // Keeps the entry's name on the object, beside the madeByModel marks set on its descendants
  // below.
  object.model = entry;
  // Every object the model made, with its level below `object`, walked without recursion.
  std::vector<std::pair<GameObject*, int>> open{{&object, 0}};
  while (!open.empty()) {
    // A copy, because pop_back destroys the element.
    const auto [current, level] = open.back();
    open.pop_back();
    // The object itself is at nesting_, its descendants below that. With nesting_ at 98 and a
    // limit of 100, children at 99 and grandchildren at 100 pass, and a further level at 101 is
    // refused.
    if (nesting_ + level > kDeepestNesting) {
      Fail(place, "the model's objects nest more than " + std::to_string(kDeepestNesting) +
                      " levels deep here");
    }
    for (GameObject* child : current->children()) {
      child->madeByModel = true;
      open.emplace_back(child, level + 1);
    }
  }
}

// The child of `parent` called `name` that a model made, which a scene entry of that name fills
// in instead of adding an object; nullptr when there is none.
GameObject* SceneBuilder::MadeByModel(GameObject* parent, const std::string& name,
                                      const JsonPlace& place) const {
  // Models place their objects below another one, so a root entry has nothing to match.
  if (parent == nullptr) return nullptr;
  GameObject* found = nullptr;
  for (GameObject* child : parent->children()) {
    if (!child->madeByModel || child->name != name) continue;
    // The search goes on after a match to find a second one: with two candidates, the entry could
    // not say which it means.
    if (found != nullptr) {
      Fail(place / "name", "the model made two objects named " + Quoted(name) + " here");
    }
    found = child;
  }
  return found;
}

// {"include": "templates/coin.json", ...}: the object of another file, with this entry's
// properties laid over it and its components and children added.
GameObject& SceneBuilder::BuildIncluded(const json& entry, const JsonPlace& place,
                                        GameObject* parent, const fs::path& baseDir) {
  const fs::path file = NamedFile(entry["include"], place / "include", baseDir, kInclude);
  // Only files still being built are on the stack, so one file may be included many times side by
  // side. With a.json and b.json open, including a.json again reports "a.json -> b.json ->
  // a.json".
  if (std::find(includeStack_.begin(), includeStack_.end(), file) != includeStack_.end()) {
    std::string cycle;
    for (const fs::path& each : includeStack_) cycle += each.filename().string() + " -> ";
    Fail(place / "include", "include cycle: " + cycle + file.filename().string());
  }
  const std::string label = file.string();
  // Kept in the list beyond this call, because components built from it are queued with pointers
  // into it.
  const json& document = includedDocuments_.emplace_back(ParseJson(ReadText(file), label));
  includeStack_.push_back(file);
  GameObject* object = nullptr;
  Nested(place / "include", [&] {
    // The included file's own folder becomes the base for paths inside it. A model's child is
    // matched by the name in that file, since the including entry's name is laid over only later.
    object = &BuildObject(document, JsonPlace{label, ""}, parent, file.parent_path());
  });
  includeStack_.pop_back();
  // Has to stand before the lines below, which would otherwise mix the entry's own name and
  // additions into the record.
  NoteIncluded(*object, file);
  if (entry.contains("name")) {
    if (!entry["name"].is_string()) Fail(place / "name", "a name is a string");
    object->name = entry["name"].get<std::string>();
  }
  // Back to the including file's folder: includes among this entry's children are relative to the
  // file that holds the entry.
  Fill(entry, place, *object, baseDir);
  return *object;
}

// The entry's properties, components and children, on `object`.
void SceneBuilder::Fill(const json& entry, const JsonPlace& place, GameObject& object,
                        const fs::path& baseDir) {
  ReadProperties(entry, place, object);
  if (entry.contains("components")) {
    AddComponents(entry["components"], place / "components", object);
  }
  if (entry.contains("children")) {
    AddChildren(entry["children"], place / "children", object, baseDir);
  }
}

// Touches only what the entry mentions, so an included or model-made object keeps its other
// properties.
void SceneBuilder::ReadProperties(const json& entry, const JsonPlace& place, GameObject& object) {
  if (entry.contains("tag")) {
    if (!entry["tag"].is_string()) Fail(place / "tag", "a tag is a string");
    object.tag = entry["tag"].get<std::string>();
  }
  if (entry.contains("layer")) {
    const json& layer = entry["layer"];
    if (layer.is_string()) {
      // An unknown name comes back as a negative number. Storing it first does no harm, as the
      // Fail below ends the load.
      object.layer = scene_->NameToLayer(layer.get<std::string>());
      if (object.layer < 0)
        Fail(place / "layer", "no layer named " + Quoted(layer.get<std::string>()));
    } else if (IsLayerNumber(layer)) {
      object.layer = layer.get<int>();
    } else {
      Fail(place / "layer", "a layer is a name or a whole number from 0 to 31");
    }
  }
  if (entry.contains("active")) {
    if (!entry["active"].is_boolean()) Fail(place / "active", "expected true or false");
    object.SetActive(entry["active"].get<bool>());
  }
  if (entry.contains("transform")) {
    const json& transform = entry["transform"];
    if (!transform.is_object()) Fail(place / "transform", "expected an object");
    Transform& placement = object.transform();
    // Starts from the current placement, so a value the reader does not write goes back unchanged:
    // a transform giving just a position keeps the rotation and scale the object already had. The
    // setters run only after unknown keys have been refused.
    Placement values{placement.localPosition(), placement.localRotation(),
                     placement.localScale()};
    JsonFieldReader reader(transform, place / "transform", Context(&object));
    values.Fields(reader);
    reader.RejectUnknownKeys({}, "a transform");
    placement.SetLocalPosition(values.position);
    placement.SetLocalRotation(values.rotation);
    placement.SetLocalScale(values.scale);
  }
}

// Creates or finds the components and sets their enabled state at once, but leaves the fields to
// ReadFields.
void SceneBuilder::AddComponents(const json& components, const JsonPlace& place,
                                 GameObject& object) {
  if (!components.is_array()) Fail(place, "expected an array of components");
  for (std::size_t i = 0; i < components.size(); ++i) {
    const json& entry = components[i];
    const JsonPlace entryPlace = place / i;
    if (!entry.is_object()) Fail(entryPlace, "expected a component object");
    if (!entry.contains("type") || !entry["type"].is_string()) {
      Fail(entryPlace, "a component needs a \"type\"");
    }
    const std::string typeName = entry["type"].get<std::string>();
    const ComponentType* type = registry_.Find(typeName);
    if (type == nullptr) Fail(entryPlace / "type", "unknown component " + Quoted(typeName));
    // On an object of a model, an entry fills in the component of its type the model gave it.
    Component* given = nullptr;
    // Types are compared by address, which takes the registry to hand out the same ComponentType
    // object the component refers to. Should several components match, the last one is used. On
    // other objects an entry always adds a component, even beside one of the same type.
    if (object.madeByModel) {
      for (const auto& existing : object.components()) {
        if (&existing->type() == type) given = existing.get();
      }
    }
    Component& component = given != nullptr ? *given : object.AddComponent(*type);
    if (entry.contains("enabled")) {
      if (!entry["enabled"].is_boolean()) Fail(entryPlace / "enabled", "expected true or false");
      component.SetEnabled(entry["enabled"].get<bool>());
    }
    // The entry's address stays valid because the document is not changed after parsing.
    pending_.push_back({&component, &entry, entryPlace, &object});
  }
}

void SceneBuilder::AddChildren(const json& children, const JsonPlace& place, GameObject& object,
                               const fs::path& baseDir) {
  if (!children.is_array()) Fail(place, "expected an array of objects");
  // An empty list adds no level, so "children": [] is accepted even on an object at the deepest
  // level.
  if (children.empty()) return;
  Nested(place, [&] {
    for (std::size_t i = 0; i < children.size(); ++i) {
      BuildObject(children[i], place / i, &object, baseDir);
    }
  });
}

template <class Step>
void SceneBuilder::Nested(const JsonPlace& place, const Step& build) {
  // nesting_ starts at 1 for roots, so 99 steps down reach level 100 and the next is refused. An
  // include takes a step of its own: a root entry that includes a file puts that file's object at
  // level 2. When build fails the level is not put back, which matters little as the builder is
  // given up.
  if (nesting_ == kDeepestNesting) {
    Fail(place, "objects and includes nested more than " + std::to_string(kDeepestNesting) +
                    " levels deep");
  }
  ++nesting_;
  build();
  --nesting_;
}

// Works through the queue in the order the components were built. Each component is checked right
// after its own fields are read, so its check cannot count on the fields of components later in
// the queue.
void SceneBuilder::ReadFields() {
  for (const PendingComponent& pending : pending_) {
    JsonFieldReader reader(*pending.entry, pending.place, Context(pending.holder));
    Component& component = *pending.component;
    component.type().visitFields(component, reader);
    // "type" and "enabled" were handled in AddComponents, so they are allowed here although no
    // field reads them.
    reader.RejectUnknownKeys({"type", "enabled"}, std::string(component.type().displayName()));
    reader.WireEvents(component);
    if (auto problem = component.type().problem(component)) Fail(pending.place, *problem);
  }
}

void SceneBuilder::NoteIncluded(const GameObject& object, const fs::path& file) {
  // Takes the properties as they stand now; the two empty lists are filled below.
  IncludedObject included{file, ObjectProperties::Of(object), {}, {}};
  for (const auto& component : object.components()) included.components.push_back(component);
  for (const GameObject* child : object.children()) {
    // A weak reference, so the record does not keep a child alive that is destroyed later.
    included.children.push_back(child->weak_from_this());
  }
  scene_->source().NoteIncluded(object, std::move(included));
}

// A path is relative to the naming file but bounded by root_. From levels/a.json below the root,
// "../shared/coin.json" resolves to shared/coin.json and is accepted, while "../../coin.json" ends
// above the root and is refused.
fs::path SceneBuilder::NamedFile(const json& path, const JsonPlace& place, const fs::path& baseDir,
                                 const FileRole& role) const {
  const std::string purpose(role.purpose);
  if (!path.is_string() || path.get<std::string>().empty()) {
    Fail(place, "expected the path of a file " + purpose);
  }
  const fs::path relative(path.get<std::string>());
  // Joining a folder with an absolute path would drop the folder altogether, so this is caught
  // before the join.
  if (relative.is_absolute()) {
    Fail(place, "an " + std::string(role.noun) + " path is relative to its file");
  }
  const std::string name = Quoted(relative.string(), kShownPathLength);
  std::string problem;
  const std::optional<fs::path> file = ResolveInside(root_, baseDir / relative, problem);
  if (!file) Fail(place, std::string(role.noun) + " " + name + " " + problem);
  std::error_code unchecked;
  // Needed because ResolveInside also accepts paths that do not exist. An error during the test
  // gives the same message as a missing file.
  if (!fs::is_regular_file(*file, unchecked)) Fail(place, "no file " + name + " " + purpose);
  return *file;
}

}  // namespace

std::optional<fs::path> ResolveInside(const fs::path& root, const fs::path& file,
                                      std::string& problem) {
  std::error_code unchecked;
  // Both paths are resolved before they are compared; a root reached through a symbolic link would
  // otherwise not match the files inside it.
  const fs::path folder = fs::weakly_canonical(root, unchecked);
  // Skipped when the root already failed, so that the first error is the one reported.
  const fs::path resolved = unchecked ? fs::path() : fs::weakly_canonical(file, unchecked);
  if (unchecked) {
    problem = "cannot be checked (" + unchecked.message() + ")";
    return std::nullopt;
  }
  // Compares whole path elements, not characters. For the folder /g/scenes, the file
  // /g/scenes2/a.json gives "../scenes2/a.json" and is refused, though its text begins like the
  // folder's. The folder itself gives "." and passes.
  const fs::path inside = resolved.lexically_relative(folder);
  // An empty result means no relative path exists, as between two drives.
  if (inside.empty() || *inside.begin() == "..") {
    problem = "lies outside the scenes folder";
    return std::nullopt;
  }
  return resolved;
}

std::unique_ptr<Scene> LoadSceneFile(const fs::path& file, const fs::path& root,
                                     const ComponentRegistry& registry, const Time& clock) {
  const std::string label = file.string();
  // Lives until Build returns, as the builder's queue points into it.
  const json document = ParseJson(ReadText(file), label);
  return SceneBuilder(registry, clock, root).Build(document, label, file.parent_path(), file);
}

std::unique_ptr<Scene> ParseSceneText(std::string_view text, const std::string& label,
                                      const fs::path& root, const ComponentRegistry& registry,
                                      const Time& clock) {
  const json document = ParseJson(text, label);
  // Passes the root as the base folder for includes and no file, so the text itself takes no part
  // in the check for include cycles.
  return SceneBuilder(registry, clock, root).Build(document, label, root, {});
}

}  // namespace tessaro::engine
