#include "engine/scene/scene_assets.h"

namespace tessaro::engine {

void SceneAssets::Add(std::type_index kind, std::string name, std::shared_ptr<void> asset) {
  tables_[kind][std::move(name)] = std::move(asset);
}

std::shared_ptr<void> SceneAssets::Find(std::type_index kind, std::string_view name) const {
  auto table = tables_.find(kind);
  if (table == tables_.end()) return nullptr;
  auto found = table->second.find(name);
  return found != table->second.end() ? found->second : nullptr;
}

const SceneAssets::Table& SceneAssets::Entries(std::type_index kind) const {
  static const Table kNone;
  auto table = tables_.find(kind);
  return table != tables_.end() ? table->second : kNone;
}

}  // namespace tessaro::engine
