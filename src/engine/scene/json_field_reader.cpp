/*
 * Fills fields from a parsed JSON value. A field goes to the Visit overload for its type, which
 * looks up the key through Select, checks the JSON type, then assigns the field or throws through
 * Fail with the place of the value. Lists and records are read by a nested reader over the
 * sub-value, with the same context. Select records the keys it found, so RejectUnknownKeys is
 * meaningful only after the fields were visited. Event fields are merely noted during the visit;
 * WireEvents connects them afterwards, when the objects and components they name must exist.
 */
#include "engine/scene/json_field_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/quoted.h"
#include "engine/maths/rotation.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/event_wiring.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"

namespace tessaro::engine {

using nlohmann::json;

namespace {

// The three number types share one wording, so 1.5 in an integer field reports "expected a whole
// number, found a number".
std::string KindOf(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return "a number";
    case json::value_t::string:
      return "a string";
    case json::value_t::array:
      return "an array";
    case json::value_t::object:
      return "an object";
    default:
      return "an unsupported value";
  }
}

[[noreturn]] void Expected(const JsonPlace& place, std::string_view expected, const json& found) {
  Fail(place, "expected " + std::string(expected) + ", found " + KindOf(found));
}

float ReadNumber(const json& value, const JsonPlace& place) {
  if (!value.is_number()) Expected(place, "a number", value);
  const double number = value.get<double>();
  // The range is tested in double, before narrowing, because converting a double beyond the float
  // range is undefined behaviour. 1e39 fails here; 0.1 passes and is rounded to a float.
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
    Fail(place, "number out of range");
  }
  return static_cast<float>(number);
}

// An array of `count` numbers (or between `count` and `most`, filling the rest from `filler`).
template <int N>
glm::vec<N, float> ReadNumbers(const json& value, const JsonPlace& place, int least = N,
                               float filler = 0.0f) {
  const std::string shape =
      least == N ? "an array of " + std::to_string(N) + " numbers"
                 : "an array of " + std::to_string(least) + " to " + std::to_string(N) + " numbers";
  if (!value.is_array()) Expected(place, shape, value);
  if (value.size() < static_cast<std::size_t>(least) || value.size() > N) {
    Fail(place, "expected " + shape + ", found " + std::to_string(value.size()));
  }
  // Every component starts as the filler and the loop overwrites those present, so a short array
  // keeps the filler at its end: [1, 0.5, 0] with N = 4, least = 3 and filler 1 gives (1, 0.5, 0,
  // 1).
  glm::vec<N, float> numbers(filler);
  for (std::size_t i = 0; i < value.size(); ++i) numbers[i] = ReadNumber(value[i], place / i);
  return numbers;
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, key) != names.end();
}

void RejectUnknownKeysOf(const json& object, const JsonPlace& place,
                         std::initializer_list<std::string_view> known, std::string_view owner) {
  for (const auto& [key, unused] : object.items()) {
    if (!IsOneOf(key, known)) {
      Fail(place / key, "unknown field " + Quoted(key) + " of " + std::string(owner));
    }
  }
}

// The object a reference names: {"ref": "path"}.
GameObject* ReadReference(const json& value, const JsonPlace& place, const ReadContext& context,
                          std::initializer_list<std::string_view> extraKeys = {}) {
  // Null fails here as well, so a caller whose field may be null has to handle that before
  // calling.
  if (!value.is_object() || !value.contains("ref")) {
    Expected(place, "a reference {\"ref\": \"path\"} or null", value);
  }
  // Extra keys are refused unless the caller names them; WireEvents does so for "call" and
  // "component", which share the object with "ref".
  for (const auto& [key, unused] : value.items()) {
    if (key != "ref" && !IsOneOf(key, extraKeys)) {
      Fail(place / key, "unknown key " + Quoted(key) + " in a reference");
    }
  }
  const json& path = value["ref"];
  if (!path.is_string()) Expected(place / "ref", "a path", path);
  return ResolveObjectPath(context, path.get<std::string>(), place / "ref");
}

// JSON pointers separate keys with '/', so a slash inside a key becomes ~1, and '~' becomes ~0 to
// keep the two apart: "a/b" turns into "a~1b", while a key spelled "a~1b" turns into "a~01b".
std::string EscapePointerKey(std::string_view key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~') {
      escaped += "~0";
    } else if (c == '/') {
      escaped += "~1";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

JsonPlace JsonPlace::operator/(std::string_view key) const {
  return {file, pointer + "/" + Escaped(EscapePointerKey(key))};
}

JsonPlace JsonPlace::operator/(std::size_t index) const {
  return {file, pointer + "/" + std::to_string(index)};
}

void Fail(const JsonPlace& place, std::string_view problem) {
  std::string pointer = place.pointer.empty() ? "/" : place.pointer;
  // The shortened pointer keeps kShownLength characters of its start and fills up to
  // kShownPathLength from its end. With lengths of 40 and 100, say, that is the first 40, "..."
  // and the last 60. This needs kShownPathLength to be no smaller than kShownLength.
  if (pointer.size() > kShownPathLength) {
    // Deep in the file: the start and the end of the way there.
    pointer = pointer.substr(0, kShownLength) + "..." +
              pointer.substr(pointer.size() - (kShownPathLength - kShownLength));
  }
  throw SceneFileError(Escaped(place.file, kShownPathLength) + ":" + pointer + ": " +
                       std::string(problem));
}

GameObject* ResolveObjectPath(const ReadContext& context, std::string_view path,
                              const JsonPlace& place) {
  if (path.empty()) Fail(place, "empty reference path");
  // Only a leading "." or ".." step makes a path relative. A name that merely begins with a dot,
  // as in ".lamp/B", is looked up from the roots.
  const bool relative =
      path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
  if (relative && context.holder == nullptr) {
    Fail(place, "relative path " + Quoted(path) + " outside an object");
  }
  // A null `current` stands for the level above the roots, where the candidates are the scene's
  // roots instead of some object's children.
  GameObject* current = relative ? context.holder : nullptr;
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    // The rest is empty after the last part, which ends the loop. A trailing slash therefore
    // changes nothing ("A/" finds A), while "A//B" looks for a child of A with an empty name.
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part == ".") continue;
    if (part == "..") {
      // A root has no parent, so "A/.." fails when A is a root, while "A/B/../C" goes back to A
      // and finds its child C.
      if (current == nullptr || current->parent() == nullptr) {
        Fail(place, "path " + Quoted(path) + " climbs above the scene's roots");
      }
      current = current->parent();
      continue;
    }
    const auto& candidates = current != nullptr ? current->children() : context.scene.roots();
    GameObject* match = nullptr;
    // The search goes on after a match to catch a second sibling of the same name. Taking the
    // first would make the reference depend on the order of the siblings.
    for (GameObject* candidate : candidates) {
      if (candidate->name != part) continue;
      if (match != nullptr)
        Fail(place, "path " + Quoted(path) + " is ambiguous: two objects named " + Quoted(part));
      match = candidate;
    }
    if (match == nullptr) Fail(place, "no object at " + Quoted(path));
    current = match;
  }
  if (current == nullptr) Fail(place, "path " + Quoted(path) + " names no object");
  return current;
}

// The reader keeps a reference to `value`, and pendingWiring_ later points into it, so the JSON
// document must outlive the reader and stay unchanged until WireEvents is done. The context is
// copied, but the scene and registry inside it are still references.
JsonFieldReader::JsonFieldReader(const json& value, JsonPlace place, const ReadContext& context)
    : value_(value), place_(std::move(place)), context_(context) {}

const json* JsonFieldReader::Select(std::string_view name, JsonPlace& place) {
  // An empty name means the bound value itself, as for a list element that is a plain number. No
  // key is involved, so nothing is recorded in read_.
  if (name.empty()) {
    place = place_;
    return &value_;
  }
  auto found = value_.find(name);
  if (found == value_.end()) return nullptr;
  // The key counts as read as soon as it is found, before its value is checked. Without this,
  // RejectUnknownKeys would report a field that was read as unknown.
  read_.emplace(name);
  place = place_ / name;
  return &*found;
}

void JsonFieldReader::RejectUnknownKeys(std::initializer_list<std::string_view> reserved,
                                        std::string_view owner) const {
  // Compares the keys of the JSON with those Select recorded, so calling this before the fields
  // are visited would reject the first key that is not reserved.
  for (const auto& [key, unused] : value_.items()) {
    if (!read_.contains(key) && !IsOneOf(key, reserved)) {
      Fail(place_ / key, "unknown field " + Quoted(key) + " of " + std::string(owner));
    }
  }
}

void JsonFieldReader::Visit(std::string_view name, bool& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  if (!value->is_boolean()) Expected(place, "true or false", *value);
  field = value->get<bool>();
}

void JsonFieldReader::Visit(std::string_view name, std::int32_t& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  if (!value->is_number_integer()) Expected(place, "a whole number", *value);
  // Values stored as unsigned are compared as unsigned first, because reading a huge one as int64
  // would wrap: 18446744073709551615 would become -1 and pass the range test. 2147483648 fails,
  // 2147483647 is the largest accepted value. A number with a fraction part, even 3.0, was already
  // refused above.
  if (value->is_number_unsigned()
          ? value->get<std::uint64_t>() > INT32_MAX
          : (value->get<std::int64_t>() < INT32_MIN || value->get<std::int64_t>() > INT32_MAX)) {
    Fail(place, "whole number out of range");
  }
  field = static_cast<std::int32_t>(value->get<std::int64_t>());
}

void JsonFieldReader::Visit(std::string_view name, float& field) {
  JsonPlace place;
  if (const json* value = Select(name, place)) field = ReadNumber(*value, place);
}

void JsonFieldReader::Visit(std::string_view name, std::string& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  if (!value->is_string()) Expected(place, "a string", *value);
  field = value->get<std::string>();
}

void JsonFieldReader::Visit(std::string_view name, glm::vec2& field) {
  JsonPlace place;
  if (const json* value = Select(name, place)) field = ReadNumbers<2>(*value, place);
}

void JsonFieldReader::Visit(std::string_view name, glm::vec3& field) {
  JsonPlace place;
  if (const json* value = Select(name, place)) field = ReadNumbers<3>(*value, place);
}

void JsonFieldReader::Visit(std::string_view name, glm::vec4& field) {
  JsonPlace place;
  if (const json* value = Select(name, place)) field = ReadNumbers<4>(*value, place);
}

void JsonFieldReader::Visit(std::string_view name, Color& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  // Three channels are enough; alpha is then 1. The writer relies on this when it leaves out an
  // alpha of 1.
  const glm::vec4 rgba = ReadNumbers<4>(*value, place, 3, 1.0f);
  field = Color{rgba.r, rgba.g, rgba.b, rgba.a};
}

void JsonFieldReader::Visit(std::string_view name, glm::quat& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  const glm::vec3 degrees = ReadNumbers<3>(*value, place);
  field = Euler(degrees);
  // Remembers which angles produced this quaternion. The writer asks for them with AnglesOf, so a
  // rotation that was not changed is saved from its own angles rather than from ones computed
  // back.
  context_.scene.source().NoteRotation(degrees, field);
}

void JsonFieldReader::Visit(std::string_view name, AnimationCurve& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  if (!value->is_array()) Expected(place, "an array of keys", *value);
  // The keys are collected apart and assigned at the end, so a bad key throws before the field is
  // touched. They keep the order of the file, and an empty array gives a curve built from no keys.
  std::vector<Keyframe> keys;
  for (std::size_t i = 0; i < value->size(); ++i) {
    const json& entry = (*value)[i];
    const JsonPlace keyPlace = place / i;
    if (!entry.is_object()) Expected(keyPlace, "a key {\"time\": t, \"value\": v}", entry);
    RejectUnknownKeysOf(entry, keyPlace, {"time", "value", "inTangent", "outTangent"}, "a key");
    if (!entry.contains("time") || !entry.contains("value")) {
      Fail(keyPlace, "a key needs \"time\" and \"value\"");
    }
    Keyframe key;
    key.time = ReadNumber(entry["time"], keyPlace / "time");
    key.value = ReadNumber(entry["value"], keyPlace / "value");
    // A tangent that is not given keeps the default of Keyframe. The writer leaves out tangents of
    // 0, so that default has to stay 0 for curves to survive saving and loading.
    if (entry.contains("inTangent"))
      key.inTangent = ReadNumber(entry["inTangent"], keyPlace / "inTangent");
    if (entry.contains("outTangent"))
      key.outTangent = ReadNumber(entry["outTangent"], keyPlace / "outTangent");
    keys.push_back(key);
  }
  field = AnimationCurve(std::move(keys));
}

void JsonFieldReader::Visit(std::string_view name, EnumField& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  if (!value->is_string()) Expected(place, "a name", *value);
  const std::string text = value->get<std::string>();
  // Collects the names passed over, so that when no entry matches, the message can list every
  // accepted one.
  std::string names;
  for (const EnumEntry& entry : field.entries) {
    if (entry.name == text) {
      *field.value = entry.value;
      return;
    }
    names += (names.empty() ? "" : ", ") + std::string(entry.name);
  }
  Fail(place, "unknown value " + Quoted(text) + " (one of: " + names + ")");
}

void JsonFieldReader::Visit(std::string_view name, ObjectRef& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  // Null clears the reference, whereas a missing key returned above and left it alone. The path is
  // resolved at once, so the object it names must already stand in the scene under its final name
  // and parent.
  field = value->is_null() ? nullptr : ReadReference(*value, place, context_);
}

void JsonFieldReader::Visit(std::string_view name, ComponentSlot& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  if (value->is_null()) {
    *field.ref = ComponentRefBase();
    return;
  }
  GameObject* object = ReadReference(*value, place, context_);
  // The first component that the slot accepts wins, in the object's component order.
  // JsonFieldWriter refuses to save a reference to a later one for this reason. The components
  // must have been added before this runs.
  for (const auto& component : object->components()) {
    if (field.accepts(*component)) {
      *field.ref = ComponentRefBase(component.get());
      return;
    }
  }
  Fail(place, Quoted(object->name) + " has no " + std::string(field.typeName));
}

void JsonFieldReader::Visit(std::string_view name, AssetSlot& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  if (value->is_null()) {
    field.set(field.ref, nullptr);
    return;
  }
  // The kind is looked up before the value's type is checked, because the messages below name its
  // section. A null value needs no table and was handled above.
  const AssetKind* kind = context_.registry.FindAssetKind(field.kind);
  if (kind == nullptr) Fail(place, "no asset table holds this field's kind");
  if (!value->is_string())
    Expected(place, "the name of an entry of " + Quoted(kind->section), *value);
  const std::string assetName = value->get<std::string>();
  std::shared_ptr<void> asset = context_.scene.assets().Find(field.kind, assetName);
  if (asset == nullptr)
    Fail(place, "no entry " + Quoted(assetName) + " in " + Quoted(kind->section));
  field.set(field.ref, std::move(asset));
}

void JsonFieldReader::Visit(std::string_view name, ListField& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  if (!value->is_array()) Expected(place, "an array", *value);
  // The list takes the length of the array first, so that each index below has an element to read
  // into. An empty array empties the list.
  field.resize(value->size());
  for (std::size_t i = 0; i < value->size(); ++i) {
    JsonFieldReader element((*value)[i], place / i, context_);
    field.VisitElement(i, element);
  }
}

void JsonFieldReader::Visit(std::string_view name, StructField& field) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  if (!value->is_object()) Expected(place, "an object", *value);
  JsonFieldReader record(*value, place, context_);
  field.VisitFields(record);
  // Must follow VisitFields, which is what makes the nested reader record the keys it knows.
  record.RejectUnknownKeys({}, "this record");
  // Checks the record as a whole once its fields are in place. The new values have already been
  // assigned when this throws.
  if (auto problem = field.Problem()) Fail(place, *problem);
}

void JsonFieldReader::Visit(std::string_view name, EventField&) {
  JsonPlace place;
  const json* value = Select(name, place);
  if (value == nullptr) return;
  if (!value->is_array()) Expected(place, "an array of listeners", *value);
  // Only the array itself is checked here; its entries are examined in WireEvents. The stored
  // pointer refers to the caller's JSON, not to a copy.
  pendingWiring_.push_back({std::string(name), value, place});
}

// Call this once, after the fields were visited and once all objects and components that listeners
// name exist. The pending list is not cleared, so a second call would hand every listener to
// WireEvent again.
void JsonFieldReader::WireEvents(Component& owner) const {
  for (const PendingWiring& pending : pendingWiring_) {
    for (std::size_t i = 0; i < pending.entries->size(); ++i) {
      const json& entry = (*pending.entries)[i];
      const JsonPlace place = pending.place / i;
      GameObject* object = ReadReference(entry, place, context_, {"call", "component"});
      if (!entry.contains("call") || !entry["call"].is_string()) {
        Fail(place, "a listener needs \"call\": the name of an operation");
      }
      const std::string call = entry["call"].get<std::string>();
      std::string onlyType;
      if (entry.contains("component")) {
        if (!entry["component"].is_string())
          Expected(place / "component", "a component name", entry["component"]);
        onlyType = entry["component"].get<std::string>();
      }
      Component* target = nullptr;
      const ComponentAction* action = nullptr;
      // Takes the first component that offers the operation, in component order, limited to one
      // type when "component" is given. If a Light and a Door both offer "Open", only "component":
      // "Door" reaches the Door. An empty "component" counts as not given. The writer repeats this
      // choice to decide whether it has to write the type.
      for (const auto& component : object->components()) {
        if (!onlyType.empty() && component->type().name != onlyType) continue;
        action = component->type().FindAction(call);
        if (action != nullptr) {
          target = component.get();
          break;
        }
      }
      if (target == nullptr) {
        Fail(place / "call", "no component of " + Quoted(object->name) + " offers " + Quoted(call));
      }
      // WireEvent reports a refusal as text rather than by throwing, so it is turned into a
      // failure here, where the place of the listener is known.
      const std::string problem =
          WireEvent(owner, EventWiring{pending.field, ComponentRefBase(target), action});
      if (!problem.empty()) Fail(place, problem);
    }
  }
}

}  // namespace tessaro::engine
