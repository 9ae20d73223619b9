#pragma once

#include "engine/scene/field_visitor.h"

namespace tessaro::engine {

// A visitor that passes over every field; visitors that look at a few kinds of field derive from
// it and override only those.
class SkippingFieldVisitor : public FieldVisitor {
 public:
  void Visit(std::string_view, bool&) override {}
  void Visit(std::string_view, std::int32_t&) override {}
  void Visit(std::string_view, float&) override {}
  void Visit(std::string_view, std::string&) override {}
  void Visit(std::string_view, glm::vec2&) override {}
  void Visit(std::string_view, glm::vec3&) override {}
  void Visit(std::string_view, glm::vec4&) override {}
  void Visit(std::string_view, Color&) override {}
  void Visit(std::string_view, glm::quat&) override {}
  void Visit(std::string_view, AnimationCurve&) override {}
  void Visit(std::string_view, EnumField&) override {}
  void Visit(std::string_view, ObjectRef&) override {}
  void Visit(std::string_view, ComponentSlot&) override {}
  void Visit(std::string_view, AssetSlot&) override {}
  void Visit(std::string_view, ListField&) override {}
  void Visit(std::string_view, StructField&) override {}
  void Visit(std::string_view, EventField&) override {}
};

}  // namespace tessaro::engine
