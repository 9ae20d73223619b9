#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace tessaro::engine {

// The named assets of one scene, by kind: the scene file's tables ("materials", "clips", ...)
// and whatever code adds.
class SceneAssets {
 public:
  template <class T>
  void Add(std::string name, std::shared_ptr<T> asset) {
    Add(typeid(T), std::move(name), std::move(asset));
  }
  // The asset of kind T with this name, or null.
  template <class T>
  std::shared_ptr<T> Find(std::string_view name) const {
    return std::static_pointer_cast<T>(Find(typeid(T), name));
  }

  using Table = std::map<std::string, std::shared_ptr<void>, std::less<>>;

  void Add(std::type_index kind, std::string name, std::shared_ptr<void> asset);
  std::shared_ptr<void> Find(std::type_index kind, std::string_view name) const;
  // Every asset of a kind, by name; an empty table for a kind the scene has none of.
  const Table& Entries(std::type_index kind) const;

 private:
  std::map<std::type_index, Table> tables_;
};

}  // namespace tessaro::engine
