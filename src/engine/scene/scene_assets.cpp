/*
 * Keeps type-erased shared assets in one ordered table per kind. The type_index given to Find must
 * be the one given to Add, since the header's templates cast back without a check.
 */
#include "engine/scene/scene_assets.h"

namespace tessaro::engine {

void SceneAssets::Add(std::type_index kind, std::string name, std::shared_ptr<void> asset,
                      std::string source) {
  // Filing a name again replaces both the asset and its source, so a caller that refuses
  // duplicates has to look the name up first.
  tables_[kind][std::move(name)] = Entry{std::move(asset), std::move(source)};
}

std::shared_ptr<void> SceneAssets::Find(std::type_index kind, std::string_view name) const {
  auto table = tables_.find(kind);
  if (table == tables_.end()) return nullptr;
  auto found = table->second.find(name);
  return found != table->second.end() ? found->second.asset : nullptr;
}

const std::string* SceneAssets::NameOf(std::type_index kind, const void* asset) const {
  auto table = tables_.find(kind);
  if (table == tables_.end() || asset == nullptr) return nullptr;
  for (const auto& [name, entry] : table->second) {
    // Compares addresses entry by entry; an asset filed under two names reports the one that sorts
    // first.
    if (entry.asset.get() == asset) return &name;
  }
  return nullptr;
}

std::string_view SceneAssets::SourceOf(std::type_index kind, std::string_view name) const {
  auto table = tables_.find(kind);
  if (table == tables_.end()) return {};
  auto found = table->second.find(name);
  return found != table->second.end() ? std::string_view(found->second.source) : std::string_view();
}

const SceneAssets::Table& SceneAssets::Entries(std::type_index kind) const {
  static const Table kNone;
  auto table = tables_.find(kind);
  return table != tables_.end() ? table->second : kNone;
}

}  // namespace tessaro::engine
