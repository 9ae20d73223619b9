#pragma once

// Private to the scene writer: writing component fields as JSON, the mirror of json_field_reader.h.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/scene/field_visitor.h"

namespace tessaro::engine {

class ComponentRegistry;
class GameObject;
class Scene;

using WrittenJson = nlohmann::ordered_json;

// What written values name: references are paths in `scene`, assets names in its tables.
struct WriteContext {
  const Scene& scene;
  const ComponentRegistry& registry;
  const GameObject* holder = nullptr;  // the object of the component written; nullptr in assets
  const Component* owner = nullptr;    // whose event listeners are written; nullptr below it
  std::string place;                   // where the value stands, for messages
  // For the fields of a component or record as it is made: what no file could name is written as
  // null instead of refused, since it is only compared with.
  bool lenient = false;
};

// Throws SceneWriteError "place: problem".
[[noreturn]] void FailToWrite(const std::string& place, std::string_view problem);

// The path a scene file names `target` by, as seen from the component of `holder` (nullptr: from
// the roots): "./Body" for the holder itself or what lies below it, else from the roots, else
// climbing from the holder ("../Other"); the first that names exactly one object. Throws
// SceneWriteError when none does.
std::string PathTo(const GameObject& target, const GameObject* holder, const std::string& place);

// A number as files keep it: at most five decimals and six significant digits.
WrittenJson TidyNumber(float value, const std::string& place);

// Writes the fields of a record into a JSON object, or (for list elements, name "") one value.
class JsonFieldWriter final : public FieldVisitor {
 public:
  explicit JsonFieldWriter(WriteContext context);

  // The object of the fields visited, or the one value.
  WrittenJson& written() { return written_; }

  void Visit(std::string_view name, bool& field) override;
  void Visit(std::string_view name, std::int32_t& field) override;
  void Visit(std::string_view name, float& field) override;
  void Visit(std::string_view name, std::string& field) override;
  void Visit(std::string_view name, glm::vec2& field) override;
  void Visit(std::string_view name, glm::vec3& field) override;
  void Visit(std::string_view name, glm::vec4& field) override;
  void Visit(std::string_view name, Color& field) override;
  void Visit(std::string_view name, glm::quat& field) override;
  void Visit(std::string_view name, AnimationCurve& field) override;
  void Visit(std::string_view name, EnumField& field) override;
  void Visit(std::string_view name, ObjectRef& field) override;
  void Visit(std::string_view name, ComponentSlot& field) override;
  void Visit(std::string_view name, AssetSlot& field) override;
  void Visit(std::string_view name, ListField& field) override;
  void Visit(std::string_view name, StructField& field) override;
  void Visit(std::string_view name, EventField& field) override;

 private:
  void Put(std::string_view name, WrittenJson value);
  std::string PlaceOf(std::string_view name) const;
  // A value no file can hold: refused, or null when lenient.
  void Unwritable(std::string_view name, std::string_view problem);
  WriteContext Below(std::string place) const;

  WriteContext context_;
  WrittenJson written_;
};

// What `value` says beyond `made` (the same record as it is made): the keys of objects whose
// values differ, nested objects compared key by key; any other value whole.
WrittenJson Beyond(const WrittenJson& value, const WrittenJson& made);

}  // namespace tessaro::engine
