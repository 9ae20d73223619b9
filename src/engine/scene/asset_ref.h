#pragma once

#include <memory>

namespace tessaro::engine {

// A field that names a shared asset of kind T (a material, a clip, ...) from one of the scene
// file's asset tables; in files it is the entry's name. Copies share the asset.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}  // NOLINT

  T* get() const { return asset_.get(); }
  const std::shared_ptr<T>& shared() const { return asset_; }
  T* operator->() const { return asset_.get(); }
  T& operator*() const { return *asset_; }
  explicit operator bool() const { return asset_ != nullptr; }
  bool operator==(const AssetRef&) const = default;

 private:
  std::shared_ptr<T> asset_;
};

}  // namespace tessaro::engine
