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

  void Add(std::type_index kind, std::string name, std::shared_ptr<void> asset);
  std::shared_ptr<void> Find(std::type_index kind, std::string_view name) const;

 private:
  std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> tables_;
};

}  // namespace tessaro::engine
