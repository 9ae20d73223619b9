/*
 * Renders a live scene as JSON images and compares them with the images taken when the writer was
 * made. Imager renders the head, objects and components, and Images stores them with an index by
 * object. EntryBuilder turns the current images into file entries and consults the earlier ones to
 * decide whether an include entry can stay; ListChanges compares the same two sets for the report.
 * Objects are matched by ownership, so a renamed or moved object is still recognised. Text and
 * Changes take fresh images on each call; only the first set is kept.
 */
#include "engine/scene/scene_writer.h"

#include <algorithm>
#include <map>

#include "core/quoted.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/json_field_writer.h"
#include "engine/scene/json_text.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {

namespace {

using Json = WrittenJson;

// The order in which changed properties are reported. Overlay has a shorter list, since name and
// transform follow rules of their own when written.
constexpr const char* kPropertyKeys[] = {"name", "tag", "layer", "active", "transform"};

// A component as its file entry would hold it.
struct ComponentImage {
  // Held weakly, so the snapshot keeps no destroyed component alive; ObjectChanges reads expiry as
  // removal.
  std::weak_ptr<const Component> component;
  std::string type;
  Json entry;  // "type", "enabled" when off, and the fields beyond a new component's
};

// An object with all its properties, components and children as a file would hold them in full.
struct ObjectImage {
  std::weak_ptr<const GameObject> object;
  std::string path;  // names from the roots, for the report
  Json properties;   // every property, including those equal to a new object's
  std::vector<ComponentImage> components;
  std::vector<ObjectImage> children;
};

// Two weak pointers share an owner when neither orders before the other, which can be asked
// without locking them. The expired check comes first because two empty pointers would also count
// as equal.
bool SameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
  return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

// The same properties, components and children, all the way down.
bool SameImage(const ObjectImage& a, const ObjectImage& b) {
  // Only what would be written is compared, not paths or owners. The sizes are checked first, so
  // the loops below can index both sides. Order counts: two swapped components differ if their
  // entries do.
  if (a.properties != b.properties || a.components.size() != b.components.size() ||
      a.children.size() != b.children.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.components.size(); ++i) {
    if (a.components[i].entry != b.components[i].entry) return false;
  }
  for (std::size_t i = 0; i < a.children.size(); ++i) {
    if (!SameImage(a.children[i], b.children[i])) return false;
  }
  return true;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

// The keys whose values differ between two JSON objects, in the order of `now` then `was`.
std::vector<std::string> DifferingKeys(const Json& now, const Json& was) {
  // With now {a:1, b:2} and was {a:1, c:3} the result is b, c. The key is looked for before its
  // value is read, since a const lookup needs it to exist.
  std::vector<std::string> keys;
  for (const auto& [key, value] : now.items()) {
    if (!was.contains(key) || was[key] != value) keys.push_back(key);
  }
  for (const auto& [key, value] : was.items()) {
    if (!now.contains(key)) keys.push_back(key);
  }
  return keys;
}

// Takes the images of a scene's objects, its layers and its asset tables.
class Imager {
 public:
  Imager(const Scene& scene, const ComponentRegistry& registry)
      : scene_(scene), registry_(registry) {}

  Json Head() const;
  ObjectImage Image(const GameObject& object, const std::string& parentPath);
  Json Properties(const ObjectProperties& properties, const std::string& place) const;

 private:
  Json LayerOf(int layer) const;
  Json Layers() const;
  Json Table(const AssetKind& kind) const;
  Json Entry(Component& component, const GameObject& holder, const std::string& place);
  // The fields of a new component of the type, as written.
  const Json& Made(const ComponentType& type, const std::string& place);

  const Scene& scene_;
  const ComponentRegistry& registry_;
  std::map<const ComponentType*, Json> made_;
};

Json Imager::Head() const {
  // Sections with no content are left out, so a scene that adds nothing to the built-in layers
  // gets no "layers" key.
  Json head{{"name", scene_.name()}};
  if (Json layers = Layers(); !layers.empty()) head["layers"] = std::move(layers);
  if (const auto& files = scene_.assets().files(); !files.empty()) head["assets"] = files;
  for (const AssetKind& kind : registry_.assetKinds()) {
    if (Json table = Table(kind); !table.empty()) head[kind.section] = std::move(table);
  }
  return head;
}

Json Imager::Layers() const {
  Json layers = Json::object();
  const std::map<int, std::string>& builtIn = Scene::BuiltInLayers();
  for (const auto& [number, name] : scene_.layerNames()) {
    auto same = builtIn.find(number);
    // Only layers that are new or named differently from the built-in ones are written, with the
    // name as key and the number as value.
    if (same == builtIn.end() || same->second != name) layers[name] = number;
  }
  return layers;
}

Json Imager::Table(const AssetKind& kind) const {
  Json table = Json::object();
  // One fresh asset serves as the reference for the whole table; each entry then holds only the
  // fields that differ from it.
  const std::shared_ptr<void> made = kind.create();
  for (const auto& [name, entry] : scene_.assets().Entries(kind.kind)) {
    // Entries of the shared asset files, and those a loaded entry made, stay where they came from.
    if (!entry.source.empty()) continue;
    const std::string place = kind.section + "/" + name;
    JsonFieldWriter writer({scene_, registry_, nullptr, nullptr, place});
    kind.visitFields(entry.asset.get(), writer);
    JsonFieldWriter madeWriter({scene_, registry_, nullptr, nullptr, place, true});
    kind.visitFields(made.get(), madeWriter);
    table[name] = Beyond(writer.written(), madeWriter.written());
  }
  return table;
}

Json Imager::LayerOf(int layer) const {
  const std::string_view name = scene_.LayerToName(layer);
  // The name is used only if it leads back to the same number. If layers 8 and 9 shared a name
  // that resolves to 8, layer 9 would be written as 9.
  if (!name.empty() && scene_.NameToLayer(name) == layer) return std::string(name);
  return layer;
}

Json Imager::Properties(const ObjectProperties& properties, const std::string& place) const {
  // A copy, because Fields hands out mutable references and the properties are const.
  Placement placement = properties.placement;
  JsonFieldWriter transform({scene_, registry_, nullptr, nullptr, place + ": transform"});
  placement.Fields(transform);
  return {{"name", properties.name},
          {"tag", properties.tag},
          {"layer", LayerOf(properties.layer)},
          {"active", properties.active},
          {"transform", std::move(transform.written())}};
}

ObjectImage Imager::Image(const GameObject& object, const std::string& parentPath) {
  ObjectImage image;
  image.object = object.weak_from_this();
  // Paths are for messages and the report; siblings with equal names get equal paths, so lookups
  // go by owner instead.
  image.path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
  image.properties = Properties(ObjectProperties::Of(object), image.path);
  for (const auto& component : object.components()) {
    const std::string place = image.path + ": " + std::string(component->type().displayName());
    image.components.push_back(
        {component, component->type().name, Entry(*component, object, place)});
  }
  for (const GameObject* child : object.children()) {
    image.children.push_back(Image(*child, image.path));
  }
  return image;
}

Json Imager::Entry(Component& component, const GameObject& holder, const std::string& place) {
  const ComponentType& type = component.type();
  // A component without a type name has nothing to put under "type", so this is checked before the
  // entry is begun.
  if (type.name.empty()) FailToWrite(place, "its type is not registered for scene files");
  Json entry{{"type", type.name}};
  if (!component.enabled()) entry["enabled"] = false;
  JsonFieldWriter writer({scene_, registry_, &holder, &component, place});
  type.visitFields(component, writer);
  // Fields equal to those of a newly made component are dropped; "type" and "enabled" are set
  // apart from that comparison.
  entry.update(Beyond(writer.written(), Made(type, place)));
  return entry;
}

// Renders a fresh component once per type and reuses the result. Map nodes do not move, so the
// returned reference stays valid while other types are added. The place matters only on the first
// call for a type.
const Json& Imager::Made(const ComponentType& type, const std::string& place) {
  auto found = made_.find(&type);
  if (found != made_.end()) return found->second;
  const std::shared_ptr<Component> made = type.create();
  JsonFieldWriter writer({scene_, registry_, nullptr, made.get(), place, true});
  type.visitFields(*made, writer);
  return made_.emplace(&type, std::move(writer.written())).first->second;
}


// Images of a whole scene: its head (name, layers, asset tables) and its objects, found by
// object.
struct Images {
  Json head;
  std::vector<ObjectImage> roots;
  // The pointers lead into roots, which must not change once indexed. Owner ordering still works
  // after an object is destroyed, so the snapshot's index outlives its objects.
  std::map<std::weak_ptr<const GameObject>, const ObjectImage*, std::owner_less<>> index;
  Json madeObject;  // the properties of a new object

  Images(const Scene& scene, const ComponentRegistry& registry);
  // A copy's index would still point into the roots of the object it was copied from.
  Images(const Images&) = delete;
  Images& operator=(const Images&) = delete;
  const ObjectImage* Find(const ObjectImage& image) const;

 private:
  void Index(const ObjectImage& image);
};

Images::Images(const Scene& scene, const ComponentRegistry& registry) {
  Imager imager(scene, registry);
  head = imager.Head();
  madeObject = imager.Properties(ObjectProperties{}, "a new object");
  for (const GameObject* root : scene.roots()) roots.push_back(imager.Image(*root, ""));
  // Indexing waits until the last root is in, since push_back may move the earlier ones and leave
  // their addresses stale.
  for (const ObjectImage& root : roots) Index(root);
}

void Images::Index(const ObjectImage& image) {
  index.emplace(image.object, &image);
  for (const ObjectImage& child : image.children) Index(child);
}

// Takes an image from either set and finds the image of the same object in this one; nullptr means
// the object was not in the scene then.
const ObjectImage* Images::Find(const ObjectImage& image) const {
  auto found = index.find(image.object);
  return found != index.end() ? found->second : nullptr;
}

// Builds the file's object entries from images of the scene now and as read.
class EntryBuilder {
 public:
  EntryBuilder(const Scene& scene, const Images& now, const Images& asRead, const Imager& imager)
      : scene_(scene), now_(now), asRead_(asRead), imager_(imager) {}

  Json Entry(const ObjectImage& image) const;

 private:
  Json PlainEntry(const ObjectImage& image) const;
  Json IncludeEntry(const ObjectImage& image, const IncludedObject& included) const;
  // Whether what the included file gave the object is as it was read.
  bool KeepsInclude(const ObjectImage& image, const IncludedObject& included) const;
  // The entry's properties that differ from `reference`.
  static void Overlay(Json& entry, const Json& properties, const Json& reference);
  // The components and children past those the entry's include gave.
  void AddOwn(Json& entry, const ObjectImage& image, std::size_t fromComponent,
              std::size_t fromChild) const;

  const Scene& scene_;
  const Images& now_;
  const Images& asRead_;
  const Imager& imager_;
};

Json EntryBuilder::Entry(const ObjectImage& image) const {
  // The object is dereferenced unchecked, so the image must come from the current set, whose
  // objects are alive, and not from the snapshot.
  const std::shared_ptr<const GameObject> object = image.object.lock();
  const IncludedObject* included = scene_.source().IncludedFrom(*object);
  if (included != nullptr && KeepsInclude(image, *included)) return IncludeEntry(image, *included);
  return PlainEntry(image);
}

Json EntryBuilder::PlainEntry(const ObjectImage& image) const {
  // The name is written even when it equals a new object's; the other properties only when they
  // differ, so tag "Untagged" and active true are left out.
  Json entry{{"name", image.properties["name"]}};
  Overlay(entry, image.properties, now_.madeObject);
  AddOwn(entry, image, 0, 0);
  return entry;
}

Json EntryBuilder::IncludeEntry(const ObjectImage& image, const IncludedObject& included) const {
  // What the included file gave is rendered by the same Imager as the current properties, so both
  // sides show layers alike, by name or by number.
  const Json given = imager_.Properties(included.properties, image.path);
  Json entry = Json::object();
  if (image.properties["name"] != given["name"]) entry["name"] = image.properties["name"];
  // Relative to the scene's folder and with forward slashes on each platform.
  entry["include"] = included.file.lexically_relative(scene_.source().folder).generic_string();
  Overlay(entry, image.properties, given);
  // What came from the file stands first. With two included components and three now, only the one
  // at index 2 is written.
  AddOwn(entry, image, included.components.size(), included.children.size());
  return entry;
}

// Decides whether an include entry can still stand for the object. The object's own properties are
// not compared, because Overlay can write those beside the include; a changed included component
// or child cannot be expressed that way.
bool EntryBuilder::KeepsInclude(const ObjectImage& image, const IncludedObject& included) const {
  const std::size_t components = included.components.size();
  const std::size_t children = included.children.size();
  const ObjectImage* read = asRead_.Find(image);
  // No image as read means the object came after the writer was made. The counts keep the indexes
  // below in range, and a lower count now shows that something was removed.
  if (read == nullptr || image.components.size() < components ||
      image.children.size() < children || read->components.size() < components ||
      read->children.size() < children) {
    return false;
  }
  for (std::size_t i = 0; i < components; ++i) {
    // The component at each place must be the one the file gave, both now and in the snapshot,
    // with an unchanged entry. Replacing or reordering it therefore ends the include.
    if (!SameOwner(included.components[i], image.components[i].component) ||
        !SameOwner(read->components[i].component, image.components[i].component) ||
        read->components[i].entry != image.components[i].entry) {
      return false;
    }
  }
  for (std::size_t i = 0; i < children; ++i) {
    if (!SameOwner(included.children[i], image.children[i].object) ||
        !SameImage(read->children[i], image.children[i])) {
      return false;
    }
  }
  return true;
}

void EntryBuilder::Overlay(Json& entry, const Json& properties, const Json& reference) {
  // Name is missing here because the two callers treat it differently: one always writes it, the
  // other only when changed.
  for (const char* key : {"tag", "layer", "active"}) {
    if (properties[key] != reference[key]) entry[key] = properties[key];
  }
  // Position, rotation and scale are compared one by one, so a moved object need not repeat its
  // scale.
  if (Json moved = Beyond(properties["transform"], reference["transform"]); !moved.empty()) {
    entry["transform"] = std::move(moved);
  }
}

void EntryBuilder::AddOwn(Json& entry, const ObjectImage& image, std::size_t fromComponent,
                          std::size_t fromChild) const {
  Json components = Json::array();
  for (std::size_t i = fromComponent; i < image.components.size(); ++i) {
    components.push_back(image.components[i].entry);
  }
  if (!components.empty()) entry["components"] = std::move(components);
  Json children = Json::array();
  for (std::size_t i = fromChild; i < image.children.size(); ++i) {
    // Goes back through Entry, so each child is judged on its own and may be an include entry even
    // under an object written out in full.
    children.push_back(Entry(image.children[i]));
  }
  if (!children.empty()) entry["children"] = std::move(children);
}

// What differs about one object that is still there: its properties, its components' fields,
// components added and removed, and where it stands now.
std::vector<std::string> ObjectChanges(const ObjectImage& now, const ObjectImage& was) {
  std::vector<std::string> what;
  // The path changes with any ancestor's name too. Renaming the root Menu to Main gives "Main: was
  // Menu, name" and, for its child, "Main/Play: was Menu/Play".
  if (now.path != was.path) what.push_back("was " + was.path);
  for (const char* key : kPropertyKeys) {
    if (now.properties[key] != was.properties[key]) what.push_back(key);
  }
  for (const ComponentImage& component : now.components) {
    auto before = std::find_if(was.components.begin(), was.components.end(), [&](const auto& c) {
      return SameOwner(c.component, component.component);
    });
    if (before == was.components.end()) {
      what.push_back(component.type + " added");
      continue;
    }
    // "enabled" is in the entry only when off, so switching a component either way shows up here
    // as a differing key.
    for (const std::string& field : DifferingKeys(component.entry, before->entry)) {
      what.push_back(component.type + "." + field);
    }
  }
  for (const ComponentImage& component : was.components) {
    // A component that is gone from the object is listed only once it has been destroyed.
    if (component.component.expired()) what.push_back(component.type + " removed");
  }
  return what;
}

// Walks the current tree for additions and changes, then the earlier siblings for removals. The
// lookup goes through the whole snapshot, so an object under a new parent is reported as changed
// rather than added.
void ListChanges(const std::vector<ObjectImage>& now, const std::vector<ObjectImage>& was,
                 const Images& asRead, std::vector<std::string>& lines) {
  for (const ObjectImage& image : now) {
    const ObjectImage* before = asRead.Find(image);
    if (before == nullptr) {
      lines.push_back(image.path + ": added");
      // The children of an added object get no lines of their own.
      continue;
    }
    if (const auto what = ObjectChanges(image, *before); !what.empty()) {
      lines.push_back(image.path + ": " + Joined(what));
    }
    ListChanges(image.children, before->children, asRead, lines);
  }
  for (const ObjectImage& image : was) {
    // An object that is still alive was moved, not removed. Children of a removed object are not
    // listed, since the walk descends only through objects that still exist.
    if (image.object.expired()) lines.push_back(image.path + ": removed");
  }
}

}  // namespace

// Lets the header declare the snapshot while Images stays in the unnamed namespace.
struct SceneWriter::Snapshot : Images {
  using Images::Images;
};

SceneWriter::SceneWriter(const Scene& scene, const ComponentRegistry& registry)
    : scene_(scene), registry_(registry), asRead_(std::make_unique<Snapshot>(scene, registry)) {}

// Defined here because the unique_ptr needs the complete Snapshot to destroy it.
SceneWriter::~SceneWriter() = default;

std::string SceneWriter::Text() const {
  const Images now(scene_, registry_);
  // The builder needs an Imager of its own to render what the included files gave; the one inside
  // Images ends with its constructor.
  const Imager imager(scene_, registry_);
  const EntryBuilder builder(scene_, now, *asRead_, imager);
  Json document = now.head;
  Json objects = Json::array();
  for (const ObjectImage& root : now.roots) objects.push_back(builder.Entry(root));
  if (!objects.empty()) document["objects"] = std::move(objects);
  return JsonText(document);
}

std::vector<std::string> SceneWriter::Changes() const {
  const Images now(scene_, registry_);
  std::vector<std::string> lines;
  // Head sections are compared as wholes: one changed material gives "(scene): materials", without
  // naming the entry.
  if (const auto tables = DifferingKeys(now.head, asRead_->head); !tables.empty()) {
    lines.push_back("(scene): " + Joined(tables));
  }
  ListChanges(now.roots, asRead_->roots, *asRead_, lines);
  return lines;
}

}  // namespace tessaro::engine
