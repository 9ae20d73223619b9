#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/asset_ref.h"

namespace tessaro::engine {

// A node of a model's tree; placing the model makes it an object of that name.
struct ModelNode {
  std::string name;
  std::int32_t parent = -1;  // the index of the parent node; -1 for a root of the tree
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  std::int32_t mesh = -1;  // the index of the mesh it draws, if any
  std::int32_t skin = -1;  // the index of the skin that poses that mesh, if any
};

// The joints that pose a skinned mesh: node indices, in the order of the mesh's joint numbers.
struct ModelSkin {
  std::vector<std::int32_t> joints;
  std::int32_t root = -1;  // the joint (node index) above all the others
};

// An entry of a scene file's "meshes" table: a glTF 2.0 model file (its path relative to the
// scenes folder) and, once the scene file is read, what the file holds, in the engine's axes.
// Its materials are the scene's materials "<entry>/<material>" ("person/skin"), each named
// after the file's material ("skin").
struct Model {
  std::string name;
  std::string file;

  std::vector<ModelNode> nodes;  // every parent before its children
  std::vector<std::shared_ptr<const Mesh>> meshes;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<ModelSkin> skins;

  template <class Visit>
  void Fields(Visit& v) {
    v("file", file);
  }

  // The mesh called `meshName`, or nullptr.
  const std::shared_ptr<const Mesh>* FindMesh(std::string_view meshName) const;
};

// A renderer's mesh out of a model: {"model": "person", "mesh": "skin_head"}. Without a model it
// names nothing and the renderer draws its shape.
struct ModelMesh {
  AssetRef<Model> model;
  std::string mesh;

  template <class Visit>
  void Fields(Visit& v) {
    v("model", model);
    v("mesh", mesh);
  }
  // The model has a mesh of that name.
  std::optional<std::string> Problem() const;

  // The mesh named, or null.
  std::shared_ptr<const Mesh> get() const;
  explicit operator bool() const { return static_cast<bool>(model); }
};

}  // namespace tessaro::engine
