/*
 * Turns field values into JSON that JsonFieldReader can read back. Each Visit converts one field
 * and stores it through Put, while lists and records go through nested writers made with Below.
 * References become paths from PathTo, which accepts only paths that the reader would resolve to
 * the same object. Whatever the file could not express goes to Unwritable or FailToWrite instead
 * of being saved as something else. Beyond reduces a record to its differences from a given one,
 * as lists do against a new element.
 */
#include "engine/scene/json_field_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/quoted.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_writer.h"

namespace tessaro::engine {

namespace {

// Whether `name` can stand in a path: not empty, no '/', not a step up or a step in place.
bool Spellable(const std::string& name) {
  // ResolveObjectPath splits at '/' and treats "." and ".." as steps, so an object with such a
  // name could not be reached by it.
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// The problem with stepping to `object` by its name among `siblings`, or an empty text.
std::string StepProblem(const GameObject& object, const std::vector<GameObject*>& siblings) {
  if (!Spellable(object.name)) return "the name " + Quoted(object.name) + " cannot stand in a path";
  for (const GameObject* sibling : siblings) {
    // Mirrors the ambiguity check of ResolveObjectPath: a path through either of two equally named
    // siblings would be refused on loading.
    if (sibling != &object && sibling->name == object.name) {
      return "two objects named " + Quoted(object.name) + " stand side by side";
    }
  }
  return {};
}

const std::vector<GameObject*>& SiblingsOf(const GameObject& object) {
  return object.parent() != nullptr ? object.parent()->children() : object.scene().roots();
}

// The names from below `top` (nullptr: the roots) down to `target`, or the problem with one step.
std::string Descent(const GameObject& target, const GameObject* top, std::string& problem) {
  std::vector<const GameObject*> chain;
  // `top` must be null, the target itself or one of its ancestors; otherwise the walk would run
  // past the root and dereference null. When the target is `top`, the chain stays empty and so
  // does the path, with no problem set.
  for (const GameObject* step = &target; step != top; step = step->parent()) chain.push_back(step);
  std::string path;
  for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
    // Every step is checked, not just the last, since one ambiguous ancestor is enough to make the
    // path unreadable.
    if (problem = StepProblem(**step, SiblingsOf(**step)); !problem.empty()) return {};
    path += (path.empty() ? "" : "/") + (*step)->name;
  }
  return path;
}

std::string ClimbingPath(const GameObject& target, const GameObject& holder,
                         std::string& problem) {
  std::string up;
  // Climbs from the holder to the nearest ancestor that also contains the target, then descends.
  // From A/B/C to A/D, B does not contain D but A does, which gives "../../D". A target that is
  // itself the ancestor gives "../.". Higher ancestors are not tried after a problem, as their
  // paths would pass through the same names.
  for (const GameObject* ancestor = holder.parent(); ancestor != nullptr;
       ancestor = ancestor->parent()) {
    up += "../";
    if (target.IsSelfOrDescendantOf(*ancestor)) {
      const std::string down = Descent(target, ancestor, problem);
      return problem.empty() ? up + (down.empty() ? "." : down) : std::string();
    }
  }
  problem = "it lies under another root";
  return {};
}

// A number as files keep it: at most five decimals and six significant digits, so that the float
// noise of a computed placement goes (0.0599997 is 0.06, -4.37114e-08 is 0).
double Tidy(float value) {
  // Rounding to five decimals comes first, then to six significant digits: 0.00123456 becomes
  // 0.00123 in the first step, and 1234.5678 becomes 1234.57 in the second. Going through text
  // yields the double closest to the short decimal, so 0.06 is written rather than the longer
  // digits of the float 0.06f.
  const double decimals = std::round(static_cast<double>(value) * 1e5) / 1e5;
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", decimals);
  const double tidy = std::strtod(text, nullptr);
  return tidy == 0.0 ? 0.0 : tidy;  // never -0
}

// Euler angles as files keep them: tidy numbers, each in (-180, 180]; float noise of a computed
// rotation, below a ten-thousandth of a degree, is 0.
glm::vec3 TidyAngles(glm::vec3 degrees) {
  for (int axis = 0; axis < 3; ++axis) {
    // fmod leaves an angle between -360 and 360, and one turn more or less brings it into range:
    // 270 becomes -90, 540 becomes 180 and -180 becomes 180.
    float angle = std::fmod(degrees[axis], 360.0f);
    if (angle > 180.0f) angle -= 360.0f;
    if (angle <= -180.0f) angle += 360.0f;
    angle = std::abs(angle) < 1e-4f ? 0.0f : static_cast<float>(Tidy(angle));
    // Rounding can reach the excluded end again: -179.9999 has too many digits and becomes -180,
    // which is then written as 180.
    degrees[axis] = angle == -180.0f ? 180.0f : angle;
  }
  return degrees;
}

bool IsEmptyObject(const WrittenJson& value) {
  return value.is_object() && value.empty();
}

}  // namespace

void FailToWrite(const std::string& place, std::string_view problem) {
  throw SceneWriteError(place + ": " + std::string(problem));
}

std::string PathTo(const GameObject& target, const GameObject* holder, const std::string& place) {
  std::string problem;
  // Within the holder's own subtree the path starts at the holder: "." for itself, "./B" for a
  // child. No other form is tried, because it would have to pass through the same names below the
  // holder.
  if (holder != nullptr && target.IsSelfOrDescendantOf(*holder)) {
    const std::string down = Descent(target, holder, problem);
    if (problem.empty()) return down.empty() ? "." : "./" + down;
  } else {
    const std::string fromRoots = Descent(target, nullptr, problem);
    if (problem.empty()) return fromRoots;
    if (holder != nullptr) {
      // Climbing can succeed where the path from the roots fails, for example when two roots share
      // a name but the holder and the target lie under the same one. If both fail, the message
      // gives the problem of the path from the roots.
      std::string climbingProblem;
      std::string climbing = ClimbingPath(target, *holder, climbingProblem);
      if (climbingProblem.empty()) return climbing;
    }
  }
  FailToWrite(place, "no path names " + Quoted(target.name) + " alone: " + problem);
}

WrittenJson TidyNumber(float value, const std::string& place) {
  if (!std::isfinite(value)) FailToWrite(place, "a file holds only finite numbers");
  const double tidy = Tidy(value);
  // Whole numbers are stored as integers so that the file says 2 and not 2.0. The bound keeps the
  // conversion well inside the range of int64, and the reader takes either form for a float.
  if (tidy == std::floor(tidy) && std::abs(tidy) < 1e9) return static_cast<std::int64_t>(tidy);
  return tidy;
}

JsonFieldWriter::JsonFieldWriter(WriteContext context)
    : context_(std::move(context)), written_(WrittenJson::object()) {}

std::string JsonFieldWriter::PlaceOf(std::string_view name) const {
  if (name.empty()) return context_.place;
  return context_.place + "." + std::string(name);
}

// Keeps scene, holder and leniency for a nested writer but clears the owner. Wirings are matched
// by the name of a field of the owner, so an event field met inside a list or record writes
// nothing.
WriteContext JsonFieldWriter::Below(std::string place) const {
  WriteContext below = context_;
  below.owner = nullptr;
  below.place = std::move(place);
  return below;
}

void JsonFieldWriter::Put(std::string_view name, WrittenJson value) {
  // An empty name replaces the whole result, which is how a list element that is a plain value
  // becomes a number or string instead of an object.
  if (name.empty()) {
    written_ = std::move(value);
  } else {
    written_[std::string(name)] = std::move(value);
  }
}

void JsonFieldWriter::Unwritable(std::string_view name, std::string_view problem) {
  // Returns only in lenient mode, where null takes the place of the value. Callers therefore have
  // to leave afterwards, or a later Put would overwrite that null.
  if (!context_.lenient) FailToWrite(PlaceOf(name), problem);
  Put(name, nullptr);
}

void JsonFieldWriter::Visit(std::string_view name, bool& field) {
  Put(name, field);
}

void JsonFieldWriter::Visit(std::string_view name, std::int32_t& field) {
  Put(name, field);
}

void JsonFieldWriter::Visit(std::string_view name, float& field) {
  Put(name, TidyNumber(field, PlaceOf(name)));
}

void JsonFieldWriter::Visit(std::string_view name, std::string& field) {
  Put(name, field);
}

void JsonFieldWriter::Visit(std::string_view name, glm::vec2& field) {
  const std::string place = PlaceOf(name);
  Put(name, WrittenJson::array({TidyNumber(field.x, place), TidyNumber(field.y, place)}));
}

void JsonFieldWriter::Visit(std::string_view name, glm::vec3& field) {
  const std::string place = PlaceOf(name);
  Put(name, WrittenJson::array({TidyNumber(field.x, place), TidyNumber(field.y, place),
                                TidyNumber(field.z, place)}));
}

void JsonFieldWriter::Visit(std::string_view name, glm::vec4& field) {
  const std::string place = PlaceOf(name);
  Put(name, WrittenJson::array({TidyNumber(field.x, place), TidyNumber(field.y, place),
                                TidyNumber(field.z, place), TidyNumber(field.w, place)}));
}

void JsonFieldWriter::Visit(std::string_view name, Color& field) {
  const std::string place = PlaceOf(name);
  WrittenJson channels = WrittenJson::array(
      {TidyNumber(field.r, place), TidyNumber(field.g, place), TidyNumber(field.b, place)});
  // The reader fills in a missing alpha with 1, so only another alpha needs the fourth number.
  if (field.a != 1.0f) channels.push_back(TidyNumber(field.a, place));
  Put(name, std::move(channels));
}

void JsonFieldWriter::Visit(std::string_view name, glm::quat& field) {
  // Angles read are written back as they were: computed ones from a rotation made of angles
  // close to a quarter turn of pitch would come out a little different on every save.
  const std::optional<glm::vec3> read = context_.scene.source().AnglesOf(field);
  // Both sources pass through TidyAngles, so angles that were read are also brought into its
  // range. The call below stores them through the vec3 overload.
  glm::vec3 angles = TidyAngles(read ? *read : RotationToEuler(field));
  Visit(name, angles);
}

void JsonFieldWriter::Visit(std::string_view name, AnimationCurve& field) {
  const std::string place = PlaceOf(name);
  WrittenJson keys = WrittenJson::array();
  for (const Keyframe& key : field.keys()) {
    WrittenJson entry{{"time", TidyNumber(key.time, place)},
                      {"value", TidyNumber(key.value, place)}};
    // A tangent of 0 is left out, as the reader then keeps the default of Keyframe.
    if (key.inTangent != 0.0f) entry["inTangent"] = TidyNumber(key.inTangent, place);
    if (key.outTangent != 0.0f) entry["outTangent"] = TidyNumber(key.outTangent, place);
    keys.push_back(std::move(entry));
  }
  Put(name, std::move(keys));
}

void JsonFieldWriter::Visit(std::string_view name, EnumField& field) {
  // When several entries share a value, the first one's name is written.
  for (const EnumEntry& entry : field.entries) {
    if (entry.value == *field.value) {
      Put(name, std::string(entry.name));
      return;
    }
  }
  Unwritable(name, "the value " + std::to_string(*field.value) + " has no name");
}

void JsonFieldWriter::Visit(std::string_view name, ObjectRef& field) {
  const GameObject* target = field.get();
  if (target == nullptr) {
    Put(name, nullptr);
    return;
  }
  Put(name, {{"ref", PathTo(*target, context_.holder, PlaceOf(name))}});
}

void JsonFieldWriter::Visit(std::string_view name, ComponentSlot& field) {
  const Component* target = field.ref->getComponent();
  if (target == nullptr) {
    Put(name, nullptr);
    return;
  }
  // A file names the object; the reader takes its first component of the field's type.
  for (const auto& candidate : target->gameObject().components()) {
    if (!field.accepts(*candidate)) continue;
    if (candidate.get() != target) {
      // The path would load as the first accepted component, a different one from the target, so
      // the reference is refused rather than silently redirected.
      Unwritable(name, "it names the second " + std::string(field.typeName) + " of " +
                           Quoted(target->gameObject().name) + ", which a path cannot");
      return;
    }
    break;
  }
  Put(name, {{"ref", PathTo(target->gameObject(), context_.holder, PlaceOf(name))}});
}

void JsonFieldWriter::Visit(std::string_view name, AssetSlot& field) {
  const std::shared_ptr<void> asset = field.get(field.ref);
  if (asset == nullptr) {
    Put(name, nullptr);
    return;
  }
  // The asset is looked up by its address within its kind, and the entry's name is what the reader
  // later passes to Find.
  if (const std::string* entryName = context_.scene.assets().NameOf(field.kind, asset.get())) {
    Put(name, *entryName);
    return;
  }
  Unwritable(name, "it names an asset that is in none of the scene's tables");
}

void JsonFieldWriter::Visit(std::string_view name, ListField& field) {
  WrittenJson elements = WrittenJson::array();
  const std::string place = PlaceOf(name);
  // `made` holds what an untouched new element would write. It is lenient because such an element
  // may hold a value without a name, say in an enum field; that becomes null here, and the real
  // element's value then differs from it and is kept.
  WriteContext madeContext = Below(place);
  madeContext.lenient = true;
  JsonFieldWriter made(std::move(madeContext));
  field.VisitNewElement(made);
  // Each element adds exactly one entry, so the length and the indices survive. With a new element
  // of {"a": 1, "b": 2}, an element of {"a": 1, "b": 5} is written as {"b": 5}, and one equal to
  // it as {}.
  for (std::size_t index = 0; index < field.size(); ++index) {
    JsonFieldWriter element(Below(place + "/" + std::to_string(index)));
    field.VisitElement(index, element);
    // A record in a list is read into a new element: only what differs from one is written.
    elements.push_back(element.written().is_object() && made.written().is_object()
                           ? Beyond(element.written(), made.written())
                           : std::move(element.written()));
  }
  Put(name, std::move(elements));
}

void JsonFieldWriter::Visit(std::string_view name, StructField& field) {
  JsonFieldWriter record(Below(PlaceOf(name)));
  // All fields of the record are written here, without leaving out any that equal a default.
  field.VisitFields(record);
  Put(name, std::move(record.written_));
}

void JsonFieldWriter::Visit(std::string_view name, EventField&) {
  if (context_.owner == nullptr) return;
  WrittenJson listeners = WrittenJson::array();
  for (const EventWiring& wiring : context_.owner->eventWiring()) {
    const Component* target = wiring.target.getComponent();
    // A listener of a component that is gone does nothing; there is nothing to keep of it.
    if (wiring.field != name || target == nullptr) continue;
    const GameObject& object = target->gameObject();
    WrittenJson listener{{"ref", PathTo(object, context_.holder, PlaceOf(name))},
                         {"call", wiring.action->name}};
    // The reader calls the first component that offers the operation, or the first of the
    // named type.
    const Component* first = nullptr;
    const Component* firstOfType = nullptr;
    // Repeats the reader's search over the same component order. If a Light stands before a Door
    // and both offer "Open", a listener on the Door needs "component": "Door", while one on the
    // Light needs no type.
    for (const auto& candidate : object.components()) {
      if (candidate->type().FindAction(wiring.action->name) == nullptr) continue;
      if (first == nullptr) first = candidate.get();
      if (firstOfType == nullptr && &candidate->type() == &target->type()) {
        firstOfType = candidate.get();
      }
    }
    if (first != target) {
      // A second component of the same type cannot be told from the first by its type name, and
      // the reader takes an empty type name as no restriction, so neither can be saved.
      if (firstOfType != target || target->type().name.empty()) {
        FailToWrite(PlaceOf(name), "a listener calls a component of " + Quoted(object.name) +
                                       " that no file can name");
      }
      listener["component"] = target->type().name;
    }
    listeners.push_back(std::move(listener));
  }
  // With no listeners the key is left out altogether, and the reader then wires nothing.
  if (!listeners.empty()) Put(name, std::move(listeners));
}

// Both arguments must be objects. Nested objects are compared key by key: {"p": {"x": 1, "y": 2}}
// against {"p": {"x": 1, "y": 0}} gives {"p": {"y": 2}}. A key found only in `made` is not
// reported.
WrittenJson Beyond(const WrittenJson& value, const WrittenJson& made) {
  WrittenJson beyond = WrittenJson::object();
  for (const auto& [key, each] : value.items()) {
    const auto same = made.find(key);
    if (same == made.end()) {
      beyond[key] = each;
    } else if (each.is_object() && same->is_object()) {
      WrittenJson nested = Beyond(each, *same);
      // A nested record without differences would otherwise leave an empty object behind.
      if (!IsEmptyObject(nested)) beyond[key] = std::move(nested);
    } else if (each != *same) {
      // Arrays are written whole when anything in them differs, since the reader sets a list's
      // length from the array and a partial one would shorten it.
      beyond[key] = each;
    }
  }
  return beyond;
}

}  // namespace tessaro::engine
