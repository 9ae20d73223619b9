#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/component_type.h"

namespace tessaro::engine {

class SceneAssets;

// What an entry's `load` may use: the scenes folder, which the files it reads must not leave, and
// the scene's assets, to which it may add entries of its own (a model its materials).
struct AssetLoading {
  const std::filesystem::path& root;
  SceneAssets& assets;
};

// What an asset table may do besides reading its entries' fields.
template <class T>
struct AssetHooks {
  // Runs once the entry's fields are read and checked: reads the files it names. The text of a
  // problem refuses the scene file at the entry.
  std::optional<std::string> (*load)(T& asset, const AssetLoading& loading) = nullptr;
  // Lets an object ask for the entry by name with "model": makes the entry's objects below it.
  void (*place)(const std::shared_ptr<T>& asset, GameObject& object) = nullptr;
};

// One kind of scene asset: a top-level table of a scene file ("materials": { "wood": {...} }),
// read into records of type T (a struct with Fields and a std::string `name`).
struct AssetKind {
  std::string section;
  std::type_index kind;
  std::string_view cppName;
  std::shared_ptr<void> (*create)();
  void (*visitFields)(void* asset, FieldVisitor& visitor);
  void (*setName)(void* asset, const std::string& name);
  std::optional<std::string> (*problem)(const void* asset);
  // AssetHooks seen without T; empty when the table has none.
  std::function<std::optional<std::string>(void* asset, const AssetLoading& loading)> load;
  std::function<void(const std::shared_ptr<void>& asset, GameObject& object)> place;
};

// Maps scene-file component names to component types. Each source folder that defines
// components has one function that registers them all, e.g.
//
//   void RegisterPresentationComponents(ComponentRegistry& registry) {
//     registry.Register<MoveToTarget>("MoveToTarget");
//     registry.Register<MoveCamera>("MoveCamera")
//         .Action("StartAnimationEnded", &MoveCamera::StartAnimationEnded)
//         .Action("MoveToNextTarget", &MoveCamera::MoveToNextTarget);
//   }
//
// and the app calls every folder's function once at start-up (no static self-registration:
// static libraries drop object files that nothing references).
class ComponentRegistry {
 public:
  template <class T>
  class Registration {
   public:
    explicit Registration(ComponentType& type) : type_(type) {}
    // Offers `method` to scenes under `name` (a later registration of the name replaces it).
    template <class Method>
    Registration& Action(std::string name, Method method) {
      AddAction(type_, MakeAction<T>(std::move(name), method));
      return *this;
    }

   private:
    ComponentType& type_;
  };

  template <class T>
  Registration<T> Register(std::string name) {
    ComponentType& type = ComponentTypeOf<T>();
    Add(name, type);
    return Registration<T>(type);
  }

  // Scene files may hold a table `section` of T records. Tables are read in registration order,
  // so a record may name assets of kinds registered before its own.
  template <class T>
  void RegisterAsset(std::string section, AssetHooks<T> hooks = {}) {
    static_assert(HasFields<T>, "asset records list their fields");
    AssetKind kind{
        std::move(section),
        typeid(T),
        field_detail::TypeNameOf<T>(),
        []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
        [](void* asset, FieldVisitor& visitor) { static_cast<T*>(asset)->Fields(visitor); },
        [](void* asset, const std::string& name) { static_cast<T*>(asset)->name = name; },
        [](const void* asset) { return ProblemOf(*static_cast<const T*>(asset)); },
        nullptr,
        nullptr};
    if (hooks.load != nullptr) {
      kind.load = [load = hooks.load](void* asset, const AssetLoading& loading) {
        return load(*static_cast<T*>(asset), loading);
      };
    }
    if (hooks.place != nullptr) {
      kind.place = [place = hooks.place](const std::shared_ptr<void>& asset, GameObject& object) {
        place(std::static_pointer_cast<T>(asset), object);
      };
    }
    AddAssetKind(std::move(kind));
  }
  const std::vector<AssetKind>& assetKinds() const { return assetKinds_; }
  const AssetKind* FindAssetKind(std::type_index kind) const;
  // The one table whose entries objects ask for with "model" (it has a `place` hook), or nullptr.
  const AssetKind* placingKind() const;

  // The type registered under `name`, or nullptr.
  const ComponentType* Find(std::string_view name) const;
  const std::map<std::string, const ComponentType*, std::less<>>& types() const { return types_; }

 private:
  // Throws std::logic_error when `name` is taken by another type or the type has another name.
  void Add(const std::string& name, ComponentType& type);
  static void AddAction(ComponentType& type, ComponentAction action);
  void AddAssetKind(AssetKind kind);

  std::map<std::string, const ComponentType*, std::less<>> types_;
  std::vector<AssetKind> assetKinds_;
};

}  // namespace tessaro::engine
