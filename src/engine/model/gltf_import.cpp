/*
 * Turns a parsed glTF document into the engine's Model, stopping at the first problem and handing
 * it back as text. ImportGltf runs the steps in the order they depend on: nodes come first, since
 * the skins look up their joints in the NodePlaces that ImportNodes fills, and the choice of a
 * skin per mesh reads the finished model.nodes; the skins' bind poses then go on to ImportMeshes.
 * Nodes are renumbered, because only those in the scene are kept, while meshes, skins and
 * materials keep their document numbers, which pass into the model unchanged.
 */
#include "engine/model/gltf_import.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <set>
#include <utility>

#include "core/quoted.h"
#include "engine/model/gltf_accessors.h"
#include "engine/model/gltf_axes.h"
#include "engine/scene/scene_file.h"

namespace tessaro::engine {

namespace fs = std::filesystem;

namespace {

// Where each node of the document went: its number in the model (-1: not in the scene) and its
// level below the roots.
struct NodePlaces {
  std::vector<int> index;
  // 1 for a root, 2 for its children and so on; stays 0 for a node outside the scene.
  std::vector<int> level;
};

std::string NodeName(const tinygltf::Model& document, std::size_t node) {
  const std::string& name = document.nodes[node].name;
  return name.empty() ? "node " + std::to_string(node) : name;
}

// The roots of the scene to show: the default scene's, else the first scene's, else every node
// that is nobody's child.
std::optional<std::string> SceneRoots(const tinygltf::Model& document, std::vector<int>& roots) {
  if (!document.scenes.empty()) {
    // A negative default means that the document names none. The node numbers copied from the
    // scene are not checked here; ImportNodes refuses a bad one when it takes it up.
    const int scene = document.defaultScene >= 0 ? document.defaultScene : 0;
    if (static_cast<std::size_t>(scene) >= document.scenes.size()) {
      return "no scene " + std::to_string(scene);
    }
    roots = document.scenes[static_cast<std::size_t>(scene)].nodes;
    return std::nullopt;
  }
  std::vector<bool> isChild(document.nodes.size(), false);
  for (const tinygltf::Node& node : document.nodes) {
    for (int child : node.children) {
      if (child >= 0 && static_cast<std::size_t>(child) < isChild.size()) {
        isChild[static_cast<std::size_t>(child)] = true;
      }
    }
  }
  for (std::size_t i = 0; i < isChild.size(); ++i) {
    if (!isChild[i]) roots.push_back(static_cast<int>(i));
  }
  return std::nullopt;
}

// A node's place relative to its parent, as glTF gives it (translation, rotation, scale or a
// matrix), in the engine's axes.
std::optional<std::string> ReadPlacement(const tinygltf::Node& node, ModelNode& into) {
  const auto finite = [](const std::vector<double>& numbers) {
    for (double number : numbers) {
      // The limit stays far below a float's largest value, about 3.4e38, because these doubles are
      // narrowed to float further down.
      if (!std::isfinite(number) || std::abs(number) > 1e30) return false;
    }
    return true;
  };
  if (!finite(node.translation) || !finite(node.rotation) || !finite(node.scale) ||
      !finite(node.matrix)) {
    return "its placement holds a number that is not finite";
  }
  if (node.matrix.size() == 16) {
    glm::mat4 m(1.0f);
    // glTF lists a matrix column by column, as glm stores it: number 13 goes to m[3][1], the y of
    // the translation.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
    // Mirrored before it is taken apart, so that position, rotation and scale come out in the
    // engine's axes and need no mirroring of their own.
    m = MirroredX(m);
    glm::mat3 turn(m);
    glm::vec3 scale(glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2]));
    // Column lengths carry no sign, so a reflection would get lost. It is put on x: diag(2, 1, -1)
    // gives the scale (-2, 1, 1), and dividing the columns by that leaves diag(-1, 1, -1), a half
    // turn about y. A quaternion can hold that, but not a reflection.
    if (glm::determinant(turn) < 0.0f) scale.x = -scale.x;
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) {
      return "its matrix squashes it flat";
    }
    for (int axis = 0; axis < 3; ++axis) turn[axis] /= scale[axis];
    into.position = glm::vec3(m[3]);
    into.rotation = glm::normalize(glm::quat_cast(turn));
    into.scale = scale;
    return std::nullopt;
  }
  if (node.translation.size() == 3) {
    into.position =
        MirroredX(glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
  }
  if (node.rotation.size() == 4) {
    // glTF stores x, y, z, w, while this constructor takes w first.
    const glm::quat turn(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                         static_cast<float>(node.rotation[1]),
                         static_cast<float>(node.rotation[2]));
    if (glm::length(turn) < 1e-6f) return "its rotation is not a turn (all zeros)";
    into.rotation = MirroredX(glm::normalize(turn));
  }
  // The scale needs no mirroring: S diag(x, y, z) S is the same matrix again, as the two sign
  // changes on x cancel.
  if (node.scale.size() == 3) into.scale = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
  return std::nullopt;
}

// The nodes of the scene, every parent before its children, depth first in the file's order.
std::optional<std::string> ImportNodes(const tinygltf::Model& document, Model& model,
                                       NodePlaces& places) {
  std::vector<int> roots;
  if (auto problem = SceneRoots(document, roots)) return problem;
  const std::size_t count = document.nodes.size();
  places.index.assign(count, -1);
  places.level.assign(count, 0);
  // (node, parent's model index, level), taken from the back.
  std::vector<std::tuple<int, int, int>> open;
  // Pushed in reverse, so that the first root is taken first; children are pushed the same way.
  // Roots A and D, where A has the children B and C, become model nodes 0 to 3 in the order A, B,
  // C, D.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) open.emplace_back(*root, -1, 1);
  while (!open.empty()) {
    const auto [node, parent, level] = open.back();
    open.pop_back();
    if (node < 0 || static_cast<std::size_t>(node) >= count) {
      return "no node " + std::to_string(node);
    }
    const auto at = static_cast<std::size_t>(node);
    // A node that already has a number is refused, which also ends the walk on a cycle: no node is
    // expanded twice.
    if (places.index[at] >= 0) {
      return "node " + Quoted(NodeName(document, at)) +
             " is reached twice (it has two parents, or is its own ancestor)";
    }
    if (level > kDeepestNesting) {
      return "its nodes nest more than " + std::to_string(kDeepestNesting) + " levels deep";
    }
    const tinygltf::Node& source = document.nodes[at];
    ModelNode made;
    made.name = NodeName(document, at);
    made.parent = parent;
    if (auto problem = ReadPlacement(source, made)) {
      return "node " + Quoted(made.name) + ": " + *problem;
    }
    // SkinsOfMeshes later uses the mesh number as an index without checking it again, so it must
    // be in range here. A negative number means no mesh.
    if (source.mesh >= 0 && static_cast<std::size_t>(source.mesh) >= document.meshes.size()) {
      return "node " + Quoted(made.name) + ": no mesh " + std::to_string(source.mesh);
    }
    if (source.skin >= 0 && static_cast<std::size_t>(source.skin) >= document.skins.size()) {
      return "node " + Quoted(made.name) + ": no skin " + std::to_string(source.skin);
    }
    made.mesh = source.mesh;
    made.skin = source.mesh >= 0 ? source.skin : -1;
    // Set before the push, while the size is still the new node's index, and before the children
    // are queued with it as their parent.
    places.index[at] = static_cast<int>(model.nodes.size());
    places.level[at] = level;
    model.nodes.push_back(std::move(made));
    for (auto child = source.children.rbegin(); child != source.children.rend(); ++child) {
      open.emplace_back(*child, places.index[at], level + 1);
    }
  }
  return std::nullopt;
}

// A URI's %XX escapes decoded ("my%20cloth.png" is "my cloth.png").
std::string DecodedUri(const std::string& uri) {
  std::string decoded;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    // A "%" without two hex digits after it stays as it is, as in "100%.png". Decoding is done
    // once: "%2520" becomes "%20", not a space.
    if (uri[i] == '%' && i + 2 < uri.size() &&
        std::isxdigit(static_cast<unsigned char>(uri[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(uri[i + 2]))) {
      decoded += static_cast<char>(std::stoi(uri.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      decoded += uri[i];
    }
  }
  return decoded;
}

// The texture path (relative to `root`) of the image a material's base colour texture shows.
std::optional<std::string> TexturePath(const tinygltf::Model& document, int texture,
                                       const fs::path& modelFolder, const fs::path& root,
                                       std::string& path) {
  if (texture < 0 || static_cast<std::size_t>(texture) >= document.textures.size()) {
    return "no texture " + std::to_string(texture);
  }
  const int source = document.textures[static_cast<std::size_t>(texture)].source;
  if (source < 0 || static_cast<std::size_t>(source) >= document.images.size()) {
    return "texture " + std::to_string(texture) + " shows no image";
  }
  const std::string& uri = document.images[static_cast<std::size_t>(source)].uri;
  if (uri.empty() || uri.starts_with("data:")) {
    return "image " + std::to_string(source) + " is held in the model; give it as a file";
  }
  const fs::path relative(DecodedUri(uri));
  std::string problem;
  // An absolute path skips ResolveInside and leaves `problem` empty, which is how the message
  // below picks its wording.
  const std::optional<fs::path> file =
      relative.is_absolute() ? std::nullopt : ResolveInside(root, modelFolder / relative, problem);
  if (!file) {
    return "image " + Quoted(uri, kShownPathLength) + " " +
           (problem.empty() ? "is not relative to the model" : problem);
  }
  std::error_code unchecked;
  // lexically_relative compares only the names in the two paths, so `root` is made canonical
  // first. generic_string writes "/" between folders on every platform.
  path = file->lexically_relative(fs::weakly_canonical(root, unchecked)).generic_string();
  return std::nullopt;
}

std::optional<std::string> ImportMaterials(const tinygltf::Model& document,
                                           const fs::path& modelFolder, const fs::path& root,
                                           Model& model) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < document.materials.size(); ++i) {
    const tinygltf::Material& source = document.materials[i];
    auto made = std::make_shared<Material>();
    made->name = source.name.empty() ? "material " + std::to_string(i) : source.name;
    // Made-up names are checked too: an unnamed material at place 1 clashes with one that is
    // called "material 1".
    if (!names.insert(made->name).second) return "two materials are named " + Quoted(made->name);
    const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
    if (factor.size() == 4) {
      made->color = Color{static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                          static_cast<float>(factor[2]), static_cast<float>(factor[3])};
    }
    const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
    if (texture >= 0) {
      if (auto problem = TexturePath(document, texture, modelFolder, root, made->mainTexture)) {
        return "material " + Quoted(made->name) + ": " + *problem;
      }
    }
    model.materials.push_back(std::move(made));
  }
  return std::nullopt;
}

std::optional<std::string> ImportSkins(
    const tinygltf::Model& document, const NodePlaces& places, Model& model,
    std::vector<std::shared_ptr<const std::vector<glm::mat4>>>& bindPoses) {
  for (std::size_t s = 0; s < document.skins.size(); ++s) {
    const tinygltf::Skin& source = document.skins[s];
    const std::string named = "skin " + std::to_string(s) + ": ";
    if (source.joints.empty()) return named + "no joints";
    if (source.joints.size() > kMostJoints) {
      return named + std::to_string(source.joints.size()) + " joints, more than the " +
             std::to_string(kMostJoints) + " a mesh may have";
    }
    ModelSkin skin;
    int topLevel = 0;
    for (int joint : source.joints) {
      if (joint < 0 || static_cast<std::size_t>(joint) >= places.index.size() ||
          places.index[static_cast<std::size_t>(joint)] < 0) {
        return named + "joint " + std::to_string(joint) + " is not a node of the scene";
      }
      const auto at = static_cast<std::size_t>(joint);
      skin.joints.push_back(places.index[at]);
      // The root is the joint nearest the top of the tree, the first of equals: joints at levels
      // 3, 2 and 2 give the second one.
      if (skin.root < 0 || places.level[at] < topLevel) {
        skin.root = places.index[at];
        topLevel = places.level[at];
      }
    }
    // A skeleton node that is in the scene takes precedence; a number that is not is ignored, and
    // the joint found above stays.
    if (source.skeleton >= 0 && static_cast<std::size_t>(source.skeleton) < places.index.size() &&
        places.index[static_cast<std::size_t>(source.skeleton)] >= 0) {
      skin.root = places.index[static_cast<std::size_t>(source.skeleton)];
    }
    auto inverseBinds =
        std::make_shared<std::vector<glm::mat4>>(source.joints.size(), glm::mat4(1.0f));
    if (source.inverseBindMatrices >= 0) {
      std::vector<glm::mat4> read;
      if (auto problem = ReadMatrices(document, source.inverseBindMatrices, read)) {
        return named + *problem;
      }
      if (read.size() < source.joints.size())
        return named + "fewer inverse bind matrices than joints";
      // Mirroring each matrix by itself is enough: (S A S)(S B S) = S A B S, since S S is the
      // identity, so these fit the mirrored node placements.
      for (std::size_t j = 0; j < source.joints.size(); ++j)
        (*inverseBinds)[j] = MirroredX(read[j]);
    }
    // Both lists grow together, once per skin, so a node's skin number indexes either.
    bindPoses.push_back(std::move(inverseBinds));
    model.skins.push_back(std::move(skin));
  }
  return std::nullopt;
}

// The skin that poses each mesh: that of the nodes that draw it, which must agree.
std::optional<std::string> SkinsOfMeshes(const tinygltf::Model& document, const Model& model,
                                         std::vector<int>& skinOfMesh) {
  skinOfMesh.assign(document.meshes.size(), -2);  // -2: drawn by no node yet
  for (const ModelNode& node : model.nodes) {
    if (node.mesh < 0) continue;
    int& skin = skinOfMesh[static_cast<std::size_t>(node.mesh)];
    // Having no skin counts as a choice too: a mesh drawn once with skin 0 and once with none is
    // refused. Its influences are built once, for a single set of joints.
    if (skin != -2 && skin != node.skin) {
      return "mesh " + std::to_string(node.mesh) + " is drawn with two different skins";
    }
    skin = node.skin;
  }
  for (int& skin : skinOfMesh) skin = std::max(skin, -1);
  return std::nullopt;
}

}  // namespace

// Expects an empty `model`: the mesh, skin and material numbers taken over from the document would
// point at the wrong entries if others stood before them.
std::optional<std::string> ImportGltf(const tinygltf::Model& document, const fs::path& modelFolder,
                                      const fs::path& root, Model& model) {
  NodePlaces places;
  if (auto problem = ImportNodes(document, model, places)) return problem;
  if (auto problem = ImportMaterials(document, modelFolder, root, model)) return problem;
  std::vector<std::shared_ptr<const std::vector<glm::mat4>>> bindPoses;
  if (auto problem = ImportSkins(document, places, model, bindPoses)) return problem;
  std::vector<int> skinOfMesh;
  if (auto problem = SkinsOfMeshes(document, model, skinOfMesh)) return problem;
  return ImportMeshes(document, skinOfMesh, bindPoses, model);
}

}  // namespace tessaro::engine
