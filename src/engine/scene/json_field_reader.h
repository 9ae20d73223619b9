#pragma once

// Private to the scene loader: reading component fields from JSON.

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/field_visitor.h"

namespace tessaro::engine {

class ComponentRegistry;
class GameObject;
class Scene;

// Where a JSON value stands: its file and its JSON pointer, for messages. Keys are added to the
// pointer as messages show them (escaped, long ones cut).
struct JsonPlace {
  std::string file;
  std::string pointer;

  JsonPlace operator/(std::string_view key) const;
  JsonPlace operator/(std::size_t index) const;
};

// Throws SceneFileError "file:pointer: problem".
[[noreturn]] void Fail(const JsonPlace& place, std::string_view problem);

// What references resolve against.
struct ReadContext {
  Scene& scene;
  const ComponentRegistry& registry;
  GameObject* holder = nullptr;  // the object of the component being read; nullptr in assets
};

// The object at a reference path: "A/B" from the scene's roots, "./B" or "../C" from the holder.
GameObject* ResolveObjectPath(const ReadContext& context, std::string_view path,
                              const JsonPlace& place);

// Reads the fields of a record from a JSON object, or (for list elements, name "") one value.
// Fields the JSON does not mention keep their values.
class JsonFieldReader final : public FieldVisitor {
 public:
  JsonFieldReader(const nlohmann::json& value, JsonPlace place, const ReadContext& context);

  // Fails on the first key of the object that no field read, other than `reserved`.
  void RejectUnknownKeys(std::initializer_list<std::string_view> reserved,
                         std::string_view owner) const;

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

  // Adds the listeners that the JSON wires to event fields of `owner` (the component whose
  // fields this reader read): [{"ref": "path", "call": "Action", "component": "Type"?}, ...].
  void WireEvents(Component& owner) const;

 private:
  struct PendingWiring {
    std::string field;
    const nlohmann::json* entries;
    JsonPlace place;
  };

  // The value for field `name` (the bound value itself for ""), or nullptr when absent.
  const nlohmann::json* Select(std::string_view name, JsonPlace& place);

  const nlohmann::json& value_;
  JsonPlace place_;
  ReadContext context_;
  std::set<std::string, std::less<>> read_;
  std::vector<PendingWiring> pendingWiring_;
};

}  // namespace tessaro::engine
