#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/game_event.h"
#include "engine/maths/animation_curve.h"
#include "engine/scene/asset_ref.h"
#include "engine/scene/color.h"
#include "engine/scene/object_ref.h"

namespace tessaro::engine {

class Component;
class FieldVisitor;

// The names of an enumeration's values, for scene files. An enum E used as a field provides
//   std::span<const EnumEntry> EnumEntries(E);
// in its own namespace (found by argument-dependent lookup). Enumerations are 32-bit.
struct EnumEntry {
  std::string_view name;
  std::int32_t value;
};

// An enum field seen through its 32-bit value and its names.
struct EnumField {
  std::int32_t* value;
  std::span<const EnumEntry> entries;
};

// A ComponentRef<T> field seen without T: the reference, a test for "is a T", and T's name.
struct ComponentSlot {
  ComponentRefBase* ref;
  bool (*accepts)(const Component& candidate);
  std::string_view typeName;
};

// An AssetRef<T> field seen without T.
struct AssetSlot {
  void* ref;
  std::type_index kind;
  std::shared_ptr<void> (*get)(const void* ref);
  void (*set)(void* ref, std::shared_ptr<void> asset);
};

// A std::vector<T> field of any field type T.
class ListField {
 public:
  virtual ~ListField() = default;
  virtual std::size_t size() const = 0;
  virtual void resize(std::size_t count) = 0;
  // Visits element `index` as a field with an empty name.
  virtual void VisitElement(std::size_t index, FieldVisitor& visitor) = 0;
  // Visits a new element, as a list that grows makes one, as a field with an empty name.
  virtual void VisitNewElement(FieldVisitor& visitor) = 0;
  virtual const void* storage() const = 0;
  // Copies a list of the same element type, given by its storage().
  virtual void CopyFrom(const void* sameTypeStorage) = 0;
};

// A nested record: a struct with its own `template <class Visit> void Fields(Visit& v)`.
class StructField {
 public:
  virtual ~StructField() = default;
  virtual void VisitFields(FieldVisitor& visitor) = 0;
  virtual std::optional<std::string> Problem() const = 0;
  virtual const void* storage() const = 0;
  virtual void CopyFrom(const void* sameTypeStorage) = 0;
};

// A GameEvent field whose listeners a scene may wire to named operations of components.
class EventField {
 public:
  virtual ~EventField() = default;
  // Adds a listener that calls `call` with the address of the event's first argument (nullptr
  // for an event without arguments).
  virtual void AddSceneListener(std::function<void(const void* firstArgument)> call) = 0;
  // The type of the event's first argument, or nullptr for an event without arguments.
  virtual const std::type_info* argumentType() const = 0;
};

template <class T>
concept HasFields = requires(T& record, FieldVisitor& visitor) {
  record.Fields(visitor);
};

// A record (component, nested record or asset) may check itself once its fields are read:
//   std::optional<std::string> Problem() const;
// A text refuses the scene file at the record's place.
template <class T>
concept ChecksItself = requires(const T& record) {
  { record.Problem() } -> std::convertible_to<std::optional<std::string>>;
};

template <class T>
std::optional<std::string> ProblemOf(const T& record) {
  if constexpr (ChecksItself<T>) {
    return record.Problem();
  } else {
    (void)record;
    return std::nullopt;
  }
}

// Walks the fields of a component or record. A component lists its fields once:
//
//   template <class Visit> void Fields(Visit& v) {
//     v("target", target); v("move", move); v("time", time); v("smooth", smooth);
//   }
//
// and the scene loader, Instantiate and design-time tools all use that list through a visitor.
// The supported field types are the overloads of Visit below, plus enums (see EnumEntry),
// ComponentRef<T>, std::vector<T> of any field type (not bool), nested records with Fields, and
// AssetRef<T> and GameEvent<Args...> (scene wiring of listeners).
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  template <class F>
  void operator()(std::string_view name, F& field);

  virtual void Visit(std::string_view name, bool& field) = 0;
  virtual void Visit(std::string_view name, std::int32_t& field) = 0;
  virtual void Visit(std::string_view name, float& field) = 0;
  virtual void Visit(std::string_view name, std::string& field) = 0;
  virtual void Visit(std::string_view name, glm::vec2& field) = 0;
  virtual void Visit(std::string_view name, glm::vec3& field) = 0;
  virtual void Visit(std::string_view name, glm::vec4& field) = 0;
  virtual void Visit(std::string_view name, Color& field) = 0;
  virtual void Visit(std::string_view name, glm::quat& field) = 0;
  virtual void Visit(std::string_view name, AnimationCurve& field) = 0;
  virtual void Visit(std::string_view name, EnumField& field) = 0;
  virtual void Visit(std::string_view name, ObjectRef& field) = 0;
  virtual void Visit(std::string_view name, ComponentSlot& field) = 0;
  virtual void Visit(std::string_view name, AssetSlot& field) = 0;
  virtual void Visit(std::string_view name, ListField& field) = 0;
  virtual void Visit(std::string_view name, StructField& field) = 0;
  virtual void Visit(std::string_view name, EventField& field) { (void)name, (void)field; }
};

namespace field_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsComponentRef : std::false_type {};
template <class T>
struct IsComponentRef<ComponentRef<T>> : std::true_type {
  using Target = T;
};

template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {
  using Asset = T;
};

template <class T>
struct IsGameEvent : std::false_type {};
template <class... Args>
struct IsGameEvent<GameEvent<Args...>> : std::true_type {};

std::string_view DemangledName(const char* mangled);

// The unqualified C++ name of T, for messages.
template <class T>
std::string_view TypeNameOf() {
  return DemangledName(typeid(T).name());
}

template <class T>
class VectorField final : public ListField {
 public:
  explicit VectorField(std::vector<T>& list) : list_(list) {}
  std::size_t size() const override { return list_.size(); }
  void resize(std::size_t count) override { list_.resize(count); }
  void VisitElement(std::size_t index, FieldVisitor& visitor) override {
    visitor("", list_[index]);
  }
  void VisitNewElement(FieldVisitor& visitor) override {
    T fresh{};
    visitor("", fresh);
  }
  const void* storage() const override { return &list_; }
  void CopyFrom(const void* other) override { list_ = *static_cast<const std::vector<T>*>(other); }

 private:
  std::vector<T>& list_;
};

template <class T>
class RecordField final : public StructField {
 public:
  explicit RecordField(T& record) : record_(record) {}
  void VisitFields(FieldVisitor& visitor) override { record_.Fields(visitor); }
  std::optional<std::string> Problem() const override { return ProblemOf(record_); }
  const void* storage() const override { return &record_; }
  void CopyFrom(const void* other) override { record_ = *static_cast<const T*>(other); }

 private:
  T& record_;
};

template <class... Args>
class GameEventField final : public EventField {
 public:
  explicit GameEventField(GameEvent<Args...>& event) : event_(event) {}
  void AddSceneListener(std::function<void(const void*)> call) override {
    event_.AddListener([call = std::move(call)](const Args&... args) {
      if constexpr (sizeof...(Args) == 0) {
        call(nullptr);
      } else {
        call(FirstAddress(args...));
      }
    });
  }
  const std::type_info* argumentType() const override {
    if constexpr (sizeof...(Args) == 0) {
      return nullptr;
    } else {
      return &typeid(std::tuple_element_t<0, std::tuple<Args...>>);
    }
  }

 private:
  template <class First, class... Rest>
  static const void* FirstAddress(const First& first, const Rest&...) {
    return &first;
  }
  GameEvent<Args...>& event_;
};

}  // namespace field_detail

template <class F>
void FieldVisitor::operator()(std::string_view name, F& field) {
  if constexpr (std::is_enum_v<F>) {
    static_assert(sizeof(F) == sizeof(std::int32_t), "enum fields are 32-bit");
    EnumField adapter{reinterpret_cast<std::int32_t*>(&field), EnumEntries(F{})};
    Visit(name, adapter);
  } else if constexpr (field_detail::IsComponentRef<F>::value) {
    using Target = typename field_detail::IsComponentRef<F>::Target;
    ComponentSlot slot{&field,
                       [](const Component& candidate) {
                         return dynamic_cast<const Target*>(&candidate) != nullptr;
                       },
                       field_detail::TypeNameOf<Target>()};
    Visit(name, slot);
  } else if constexpr (field_detail::IsAssetRef<F>::value) {
    using Asset = typename field_detail::IsAssetRef<F>::Asset;
    AssetSlot slot{&field, typeid(Asset),
                   [](const void* ref) -> std::shared_ptr<void> {
                     return static_cast<const AssetRef<Asset>*>(ref)->shared();
                   },
                   [](void* ref, std::shared_ptr<void> asset) {
                     *static_cast<AssetRef<Asset>*>(ref) = std::static_pointer_cast<Asset>(asset);
                   }};
    Visit(name, slot);
  } else if constexpr (field_detail::IsVector<F>::value) {
    static_assert(!std::is_same_v<F, std::vector<bool>>, "use std::vector<std::int32_t>");
    field_detail::VectorField<typename F::value_type> adapter(field);
    Visit(name, static_cast<ListField&>(adapter));
  } else if constexpr (field_detail::IsGameEvent<F>::value) {
    field_detail::GameEventField adapter(field);
    Visit(name, static_cast<EventField&>(adapter));
  } else if constexpr (HasFields<F>) {
    field_detail::RecordField<F> adapter(field);
    Visit(name, static_cast<StructField&>(adapter));
  } else {
    Visit(name, field);
  }
}

}  // namespace tessaro::engine
