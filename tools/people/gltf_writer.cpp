/*
 * Turns a person into a glTF scene description and the binary buffer it refers to, both returned
 * in memory. GltfBuilder collects the JSON and the bytes, and its adding methods return the index
 * of the new entry, which is how nodes, meshes, accessors and views refer to each other. The
 * skeleton must go in first, because the skin and the held pieces count on joint j being node j +
 * 1; the pieces follow, and Finish comes last. Positions and normals are mirrored in x on the way,
 * so triangles are rewound to match.
 */
#include "people/gltf_writer.h"

#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "people/skeleton.h"

namespace tessaro::people {
namespace {

using json = nlohmann::ordered_json;

// glTF uses the OpenGL enum values for component types and buffer targets.
constexpr int kFloat = 5126;
constexpr int kUnsignedShort = 5123;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;
// A power of two, so grid values are exact in binary: 0.1 becomes 1638/16384 = 0.0999755859375.
// Adding 0.0f in OnGrid turns a negative zero, which mirroring x = 0 produces, into a plain one.
constexpr float kGrid = 16384.0f;  // every number written is a multiple of 1/16384

// Rounded onto the grid, so that the last bits of floating point never reach the files.
float OnGrid(float value) { return std::round(value * kGrid) / kGrid + 0.0f; }

// Negating x alone flips the handedness, so whatever has a position or direction must pass through
// here, and ArraysOf must reverse the triangles.
glm::vec3 ToGltf(const glm::vec3& v) { return {OnGrid(-v.x), OnGrid(v.y), OnGrid(v.z)}; }

json Numbers(std::initializer_list<float> values) {
  json array = json::array();
  for (float v : values) array.push_back(static_cast<double>(v));
  return array;
}

class GltfBuilder {
 public:
  GltfBuilder() {
    root_["asset"] = {{"version", "2.0"}, {"generator", "tessaro_people_generator"}};
    root_["samplers"] = json::array({{{"magFilter", 9729}, {"minFilter", 9987},
                                      {"wrapS", 10497}, {"wrapT", 10497}}});
    // Creating the arrays up front fixes their order in the file. It also keeps references into
    // the root valid: an ordered_json object stores its members in a vector, so adding a key later
    // could move the others.
    for (const char* key : {"nodes", "meshes", "materials", "textures", "images", "accessors",
                            "bufferViews"}) {
      root_[key] = json::array();
    }
  }

  // Call it after everything has been added, since the buffer's length is recorded here. The uri
  // is relative to the .gltf, which sits in the same folder.
  std::vector<tools::OutputFile> Finish(const std::vector<int>& rootNodes) {
    root_["scene"] = 0;
    root_["scenes"] = json::array({{{"name", "person"}, {"nodes", rootNodes}}});
    root_["buffers"] = json::array({{{"uri", "person.bin"}, {"byteLength", buffer_.size()}}});
    return {{"models/person.gltf", root_.dump(1) + "\n"}, {"models/person.bin", buffer_}};
  }

  json& root() { return root_; }

  int AddNode(json node) {
    root_["nodes"].push_back(std::move(node));
    return static_cast<int>(root_["nodes"].size()) - 1;
  }

  // The floats as one accessor of `type` ("VEC3", "MAT4", ...), `width` numbers each.
  int AddFloats(const std::vector<float>& values, const char* type, int width, bool vertexData,
                bool bounds = false) {
    // Data that is not per vertex, such as the inverse bind matrices, passes 0, and AddView then
    // writes no target.
    const int view = AddView(values.data(), values.size() * sizeof(float),
                             vertexData ? kArrayBuffer : 0);
    json accessor = {{"bufferView", view},
                     {"componentType", kFloat},
                     {"count", values.size() / width},
                     {"type", type}};
    // glTF requires min and max on positions. They are kept per component through i % width, and
    // the starting values assume coordinates within 1e9 of zero.
    if (bounds) {
      std::vector<float> low(width, 1e9f);
      std::vector<float> high(width, -1e9f);
      for (std::size_t i = 0; i < values.size(); ++i) {
        low[i % width] = std::min(low[i % width], values[i]);
        high[i % width] = std::max(high[i % width], values[i]);
      }
      accessor["min"] = json(std::vector<double>(low.begin(), low.end()));
      accessor["max"] = json(std::vector<double>(high.begin(), high.end()));
    }
    return AddAccessor(std::move(accessor));
  }

  int AddShorts(const std::vector<std::uint16_t>& values, const char* type, int width,
                int target) {
    const int view = AddView(values.data(), values.size() * sizeof(std::uint16_t), target);
    return AddAccessor({{"bufferView", view},
                        {"componentType", kUnsignedShort},
                        {"count", values.size() / width},
                        {"type", type}});
  }

  int TextureOf(const std::string& picture) {
    // One image and one texture per picture, however many materials ask for it. The picture's path
    // is taken from the folder above models/, hence the "../".
    const auto found = textures_.find(picture);
    if (found != textures_.end()) return found->second;
    root_["images"].push_back({{"uri", "../" + picture}});
    const int image = static_cast<int>(root_["images"].size()) - 1;
    root_["textures"].push_back({{"sampler", 0}, {"source", image}});
    return textures_[picture] = static_cast<int>(root_["textures"].size()) - 1;
  }

 private:
  int AddView(const void* data, std::size_t bytes, int target) {
    while (buffer_.size() % 4 != 0) buffer_.push_back('\0');
    json view = {{"buffer", 0}, {"byteOffset", buffer_.size()}, {"byteLength", bytes}};
    if (target != 0) view["target"] = target;
    // The bytes go in as they lie in memory, while glTF is little-endian, so the generator has to
    // run on a little-endian machine.
    buffer_.append(static_cast<const char*>(data), bytes);
    root_["bufferViews"].push_back(std::move(view));
    return static_cast<int>(root_["bufferViews"].size()) - 1;
  }

  int AddAccessor(json accessor) {
    root_["accessors"].push_back(std::move(accessor));
    return static_cast<int>(root_["accessors"].size()) - 1;
  }

  json root_;
  std::string buffer_;
  std::map<std::string, int> textures_;
};

// The joints as nodes 1..kJointCount below the armature (node 0).
void AddSkeleton(GltfBuilder& gltf) {
  // Only node 1 hangs below the armature, so joint 0 must be the single root of the skeleton.
  json armature = {{"name", kArmature}, {"children", json::array({1})}};
  gltf.AddNode(std::move(armature));
  for (int joint = 0; joint < kJointCount; ++joint) {
    const glm::vec3 offset = ToGltf(RestOffset(joint));
    json node = {{"name", JointName(joint)}, {"translation", Numbers({offset.x, offset.y, offset.z})}};
    json children = json::array();
    for (int child = 0; child < kJointCount; ++child) {
      if (ParentJoint(child) == joint) children.push_back(child + 1);
    }
    // glTF does not allow an empty children array, so end joints have no such key; WriteGltf adds
    // it when one of them holds a piece.
    if (!children.empty()) node["children"] = std::move(children);
    gltf.AddNode(std::move(node));
  }
}

void AddSkin(GltfBuilder& gltf) {
  std::vector<float> inverseBinds;
  json joints = json::array();
  for (int joint = 0; joint < kJointCount; ++joint) {
    const glm::vec3 rest = ToGltf(RestPosition(joint));
    // Column by column, with the translation in the last four numbers. The joints have no rotation
    // at rest, so the inverse is just the negated position.
    const float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -rest.x, -rest.y, -rest.z, 1};
    inverseBinds.insert(inverseBinds.end(), std::begin(matrix), std::end(matrix));
    // The numbers in JOINTS_0 are positions in this list, so it must keep the order of the joints.
    joints.push_back(joint + 1);
  }
  gltf.root()["skins"] = json::array(
      {{{"name", "person"},
        {"inverseBindMatrices", gltf.AddFloats(inverseBinds, "MAT4", 16, false)},
        {"joints", std::move(joints)},
        {"skeleton", 0}}});
}

// A mesh's vertex data as glTF keeps it, mirrored into its frame.
struct VertexArrays {
  std::vector<float> positions;
  std::vector<float> normals;
  std::vector<float> uvs;
  std::vector<std::uint16_t> joints;
  std::vector<float> weights;
  std::vector<std::uint16_t> indices;  // wound the other way round, as mirroring asks
};

VertexArrays ArraysOf(const Piece& piece) {
  // The highest index is then 65534; glTF keeps 65535 out of 16-bit indices because it means
  // primitive restart.
  if (piece.mesh.vertices().size() > 65535) {
    throw std::length_error(piece.name + ": too many vertices for 16-bit indices");
  }
  VertexArrays arrays;
  for (const Vertex& v : piece.mesh.vertices()) {
    const glm::vec3 p = ToGltf(v.position);
    // Needs a normal of nonzero length; normalizing zero would put NaN in the file.
    const glm::vec3 n = ToGltf(glm::normalize(v.normal));
    arrays.positions.insert(arrays.positions.end(), {p.x, p.y, p.z});
    arrays.normals.insert(arrays.normals.end(), {n.x, n.y, n.z});
    arrays.uvs.insert(arrays.uvs.end(), {OnGrid(v.uv.x), OnGrid(v.uv.y)});
    arrays.joints.insert(arrays.joints.end(), v.influences.joints.begin(), v.influences.joints.end());
    arrays.weights.insert(arrays.weights.end(), v.influences.weights.begin(),
                          v.influences.weights.end());
  }
  const std::vector<std::uint32_t>& triangles = piece.mesh.indices();
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    // Triangle 0, 1, 2 is written as 0, 2, 1. Without the swap the mirrored faces would point
    // inwards.
    for (std::size_t corner : {i, i + 2, i + 1}) {
      arrays.indices.push_back(static_cast<std::uint16_t>(triangles[corner]));
    }
  }
  return arrays;
}

json Primitive(GltfBuilder& gltf, const Piece& piece, int material) {
  const VertexArrays arrays = ArraysOf(piece);
  json attributes = {{"POSITION", gltf.AddFloats(arrays.positions, "VEC3", 3, true, true)},
                     {"NORMAL", gltf.AddFloats(arrays.normals, "VEC3", 3, true)},
                     {"TEXCOORD_0", gltf.AddFloats(arrays.uvs, "VEC2", 2, true)}};
  // A piece that is not skinned follows its holder joint as a child node and needs no joints or
  // weights.
  if (piece.skinned()) {
    attributes["JOINTS_0"] = gltf.AddShorts(arrays.joints, "VEC4", 4, kArrayBuffer);
    attributes["WEIGHTS_0"] = gltf.AddFloats(arrays.weights, "VEC4", 4, true);
  }
  return {{"attributes", std::move(attributes)},
          {"indices", gltf.AddShorts(arrays.indices, "SCALAR", 1, kElementArrayBuffer)},
          {"material", material}};
}

int AddMaterial(GltfBuilder& gltf, const Piece& piece) {
  json& materials = gltf.root()["materials"];
  for (std::size_t i = 0; i < materials.size(); ++i) {
    // Materials are shared by name, and the first piece with a name decides the texture, so pieces
    // with the same material must also have the same texture.
    if (materials[i]["name"] == piece.material) return static_cast<int>(i);
  }
  materials.push_back(
      {{"name", piece.material},
       {"pbrMetallicRoughness",
        {{"baseColorTexture", {{"index", gltf.TextureOf(piece.texture)}}},
         {"metallicFactor", 0.0},
         {"roughnessFactor", 1.0}}}});
  return static_cast<int>(materials.size()) - 1;
}

json PieceNode(GltfBuilder& gltf, const Piece& piece) {
  const int material = AddMaterial(gltf, piece);
  gltf.root()["meshes"].push_back(
      {{"name", piece.name}, {"primitives", json::array({Primitive(gltf, piece, material)})}});
  json node = {{"name", piece.name},
               {"mesh", static_cast<int>(gltf.root()["meshes"].size()) - 1}};
  // A skinned mesh is placed by its joints, and glTF ignores its node's own transform, so no
  // translation is written.
  if (piece.skinned()) {
    node["skin"] = 0;
    return node;
  }
  const glm::vec3 place = ToGltf(piece.place);
  node["translation"] = Numbers({place.x, place.y, place.z});
  return node;
}

}  // namespace

std::vector<tools::OutputFile> WriteGltf(const Person& person) {
  GltfBuilder gltf;
  AddSkeleton(gltf);
  AddSkin(gltf);
  std::vector<int> roots = {0};
  for (const Piece& piece : person.pieces) {
    const int node = gltf.AddNode(PieceNode(gltf, piece));
    if (piece.skinned()) {
      roots.push_back(node);
    } else {
      // Looked up after AddNode, because appending to the nodes may move them and leave an earlier
      // reference dangling. The + 1 skips the armature.
      json& holder = gltf.root()["nodes"][piece.holder + 1];
      if (!holder.contains("children")) holder["children"] = json::array();
      holder["children"].push_back(node);
    }
  }
  return gltf.Finish(roots);
}

}  // namespace tessaro::people
