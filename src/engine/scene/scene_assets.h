#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace tessaro::engine {

// The named assets of one scene, by kind: the scene file's tables ("materials", "clips", ...),
// those of the shared asset files it lists, and whatever code adds.
//
// Each entry remembers where it came from (its `source`): empty for the scene file's own tables
// and for code, else a file of `files()` (the scene's "assets" list as written) or, for what a
// loaded entry added, "<table>/<entry>" ("meshes/person" for the materials of a model).
class SceneAssets {
 public:
  template <class T>
  void Add(std::string name, std::shared_ptr<T> asset, std::string source = {}) {
    Add(typeid(T), std::move(name), std::move(asset), std::move(source));
  }
  // The asset of kind T with this name, or null.
  template <class T>
  std::shared_ptr<T> Find(std::string_view name) const {
    return std::static_pointer_cast<T>(Find(typeid(T), name));
  }

  void Add(std::type_index kind, std::string name, std::shared_ptr<void> asset,
           std::string source = {});
  std::shared_ptr<void> Find(std::type_index kind, std::string_view name) const;
  // The name under which `asset` is filed as a `kind`, or nothing when it is not in the table
  // (a renderer's own material instance, say).
  const std::string* NameOf(std::type_index kind, const void* asset) const;
  // Where the entry came from (see above); empty for an unknown one.
  std::string_view SourceOf(std::type_index kind, std::string_view name) const;

  struct Entry {
    std::shared_ptr<void> asset;
    std::string source;
  };
  using Table = std::map<std::string, Entry, std::less<>>;
  // Every asset of a kind, by name; an empty table for a kind the scene has none of.
  const Table& Entries(std::type_index kind) const;

  // The shared asset files of the scene, in the order the scene file lists them.
  const std::vector<std::string>& files() const { return files_; }
  void AddFile(std::string file) { files_.push_back(std::move(file)); }

 private:
  std::map<std::type_index, Table> tables_;
  std::vector<std::string> files_;
};

}  // namespace tessaro::engine
