// ImportMeshes: the triangles of a document's meshes, in the engine's axes.
#include <cmath>
#include <glm/geometric.hpp>
#include <numeric>
#include <set>

#include "core/quoted.h"
#include "engine/model/gltf_accessors.h"
#include "engine/model/gltf_axes.h"
#include "engine/model/gltf_import.h"

namespace tessaro::engine {
namespace {

int Attribute(const tinygltf::Primitive& primitive, const char* name) {
  auto found = primitive.attributes.find(name);
  return found != primitive.attributes.end() ? found->second : -1;
}

// What one primitive holds, read and checked, still in glTF's axes.
struct PrimitiveData {
  // Its size is the vertex count that the other per-vertex lists are held to. Normals and uvs stay
  // empty when the file has none, joints and weights when the mesh has no skin.
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::u32vec4> joints;
  std::vector<glm::vec4> weights;
  std::vector<std::uint32_t> indices;
};

// Reads an optional attribute, which must have one element per vertex.
template <class T>
std::optional<std::string> ReadPerVertex(const tinygltf::Model& document,
                                         const tinygltf::Primitive& primitive, const char* name,
                                         std::size_t vertices, std::vector<T>& values,
                                         bool fractions) {
  const int accessor = Attribute(primitive, name);
  if (accessor < 0) return std::nullopt;
  if (auto problem = ReadVectors(document, accessor, values, fractions)) {
    return std::string(name) + ": " + *problem;
  }
  // AddPrimitive indexes these lists by vertex without looking at their size, so a list must be
  // either empty or exactly as long as the positions.
  if (values.size() != vertices) return std::string(name) + " does not have one value per vertex";
  return std::nullopt;
}

// The joints and weights of a skinned primitive: four per vertex, joints within the skin, weights
// not negative, made to add up to 1.
std::optional<std::string> ReadInfluences(const tinygltf::Model& document,
                                          const tinygltf::Primitive& primitive,
                                          std::size_t jointCount, PrimitiveData& data) {
  // A second set is refused rather than dropped, as leaving it out would change how the vertex
  // moves without a word.
  if (Attribute(primitive, "JOINTS_1") >= 0 || Attribute(primitive, "WEIGHTS_1") >= 0) {
    return "more than four joints move a vertex (JOINTS_1, WEIGHTS_1)";
  }
  const int joints = Attribute(primitive, "JOINTS_0");
  if (joints < 0 || Attribute(primitive, "WEIGHTS_0") < 0) {
    return "its node has a skin, but it has no JOINTS_0 and WEIGHTS_0";
  }
  if (auto problem = ReadJointNumbers(document, joints, data.joints))
    return "JOINTS_0: " + *problem;
  const std::size_t vertices = data.positions.size();
  if (data.joints.size() != vertices) return "JOINTS_0 does not have one value per vertex";
  if (auto problem =
          ReadPerVertex(document, primitive, "WEIGHTS_0", vertices, data.weights, true)) {
    return problem;
  }
  for (std::size_t v = 0; v < vertices; ++v) {
    const std::string vertex = "vertex " + std::to_string(v);
    for (int c = 0; c < 4; ++c) {
      if (data.joints[v][c] >= jointCount) {
        return vertex + " names joint " + std::to_string(data.joints[v][c]) + " of a skin of " +
               std::to_string(jointCount);
      }
      if (data.weights[v][c] < 0.0f) return vertex + " has a negative weight";
    }
    const float sum = data.weights[v].x + data.weights[v].y + data.weights[v].z + data.weights[v].w;
    // The negated comparison refuses a NaN sum too. Otherwise the weights are divided by their
    // sum: 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0.
    if (!(sum > 1e-6f)) return vertex + " has no weight";
    data.weights[v] /= sum;
  }
  return std::nullopt;
}

std::optional<std::string> ReadPrimitive(const tinygltf::Model& document,
                                         const tinygltf::Primitive& primitive,
                                         std::size_t jointCount, PrimitiveData& data) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
    return "only triangles are drawn (mode " + std::to_string(primitive.mode) + ")";
  }
  const int positions = Attribute(primitive, "POSITION");
  if (positions < 0) return "no POSITION";
  if (auto problem = ReadVectors(document, positions, data.positions, false)) {
    return "POSITION: " + *problem;
  }
  const std::size_t vertices = data.positions.size();
  if (auto problem = ReadPerVertex(document, primitive, "NORMAL", vertices, data.normals, false)) {
    return problem;
  }
  if (auto problem = ReadPerVertex(document, primitive, "TEXCOORD_0", vertices, data.uvs, true)) {
    return problem;
  }
  // A count of 0 means no skin, since ImportSkins refuses a skin without joints; joint attributes
  // in the file are then ignored.
  if (jointCount > 0) {
    if (auto problem = ReadInfluences(document, primitive, jointCount, data)) return problem;
  }
  if (primitive.indices >= 0) {
    if (auto problem = ReadIndices(document, primitive.indices, data.indices)) {
      return "indices: " + *problem;
    }
  } else {
    data.indices.resize(vertices);
    std::iota(data.indices.begin(), data.indices.end(), 0u);
  }
  if (data.indices.size() % 3 != 0) return "its indices do not make whole triangles";
  // FaceNormals and AddPrimitive look up vertices with these numbers unchecked, so one out of
  // range must stop here.
  for (std::uint32_t index : data.indices) {
    if (index >= vertices) {
      return "index " + std::to_string(index) + " beyond its " + std::to_string(vertices) +
             " vertices";
    }
  }
  if (primitive.material >= 0 &&
      static_cast<std::size_t>(primitive.material) >= document.materials.size()) {
    return "no material " + std::to_string(primitive.material);
  }
  return std::nullopt;
}

// Normals for a primitive that has none: each vertex's faces, weighed by their area.
std::vector<glm::vec3> FaceNormals(const PrimitiveData& data) {
  std::vector<glm::vec3> normals(data.positions.size(), glm::vec3(0.0f));
  for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const glm::vec3& a = data.positions[data.indices[i]];
    // The length of this cross product is twice the triangle's area, so adding it unnormalised
    // does the weighing: legs of 2 and 3 at a right angle add a length of 6, legs of 1 and 1 a
    // length of 1.
    const glm::vec3 face = glm::cross(data.positions[data.indices[i + 1]] - a,
                                      data.positions[data.indices[i + 2]] - a);
    for (std::size_t corner = 0; corner < 3; ++corner) normals[data.indices[i + corner]] += face;
  }
  for (glm::vec3& normal : normals) {
    const float length = glm::length(normal);
    // A vertex in no triangle, or whose faces cancel out, has no direction and would divide by
    // zero; it points up instead.
    normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
  }
  return normals;
}

// Adds the primitive to `mesh` as its next submesh, mirrored into the engine's axes.
void AddPrimitive(PrimitiveData data, std::int32_t material, Mesh& mesh) {
  // Worked out in glTF's axes and corner order; the loop below then mirrors these normals like
  // those from the file.
  if (data.normals.empty()) data.normals = FaceNormals(data);
  MeshGeometry& geometry = mesh.geometry;
  // A primitive's indices count from its own first vertex, but the submeshes share one vertex
  // list: after a primitive of 24 vertices, index 0 of the next becomes 24. Must be taken before
  // the new vertices are added.
  const auto base = static_cast<std::uint32_t>(geometry.vertices.size());
  for (std::size_t v = 0; v < data.positions.size(); ++v) {
    const glm::vec2 uv = data.uvs.empty() ? glm::vec2(0.0f) : data.uvs[v];
    // v is turned over, so 0.25 becomes 0.75: glTF counts it from the image's top. A primitive
    // without uvs gets (0, 1) throughout.
    geometry.vertices.push_back(
        {MirroredX(data.positions[v]), MirroredX(data.normals[v]), {uv.x, 1.0f - uv.y}});
    // `influences` runs parallel to `vertices`: a mesh's primitives are read with the same joint
    // count, so either all of them have joints or none. Joint numbers shrink to bytes here, which
    // holds only while kMostJoints is at most 256.
    if (!data.joints.empty())
      mesh.influences.push_back({glm::u8vec4(data.joints[v]), data.weights[v]});
  }
  const auto first = static_cast<std::uint32_t>(geometry.indices.size());
  for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    // The last two corners are swapped, (0, 1, 2) going in as (0, 2, 1), or the mirrored triangle
    // would face the other way.
    geometry.AddTriangle(base + data.indices[i], base + data.indices[i + 2],
                         base + data.indices[i + 1]);
  }
  mesh.submeshes.push_back(
      {first, static_cast<std::uint32_t>(geometry.indices.size()) - first, material});
}

// The boxes of the vertices each joint moves, in the joint's space at rest.
std::vector<JointBounds> JointBoxes(const Mesh& mesh) {
  std::vector<std::optional<Bounds>> boxes(mesh.jointCount());
  for (std::size_t v = 0; v < mesh.influences.size(); ++v) {
    const VertexInfluences& influence = mesh.influences[v];
    for (int c = 0; c < 4; ++c) {
      // A slot of weight 0 still names a joint; counting it would stretch the box of a joint that
      // does not move the vertex.
      if (influence.weights[c] <= 0.0f) continue;
      const std::size_t joint = influence.joints[c];
      const glm::vec3 point((*mesh.bindPoses)[joint] *
                            glm::vec4(mesh.geometry.vertices[v].position, 1.0f));
      boxes[joint] = boxes[joint] ? boxes[joint]->Union({point, point}) : Bounds{point, point};
    }
  }
  std::vector<JointBounds> moved;
  for (std::size_t joint = 0; joint < boxes.size(); ++joint) {
    // A joint that moves no vertex gets no entry, so an entry carries its joint number; its place
    // in the list does not tell it.
    if (boxes[joint]) moved.push_back({static_cast<std::uint32_t>(joint), *boxes[joint]});
  }
  return moved;
}

}  // namespace

// `skinOfMesh` needs one entry per document mesh, and its skin numbers must lie within
// `bindPoses`; neither is checked here.
std::optional<std::string> ImportMeshes(
    const tinygltf::Model& document, const std::vector<int>& skinOfMesh,
    const std::vector<std::shared_ptr<const std::vector<glm::mat4>>>& bindPoses, Model& model) {
  std::set<std::string> names;
  for (std::size_t m = 0; m < document.meshes.size(); ++m) {
    const tinygltf::Mesh& source = document.meshes[m];
    auto mesh = std::make_shared<Mesh>();
    mesh->name = source.name.empty() ? "mesh " + std::to_string(m) : source.name;
    const std::string named = "mesh " + Quoted(mesh->name);
    if (!names.insert(mesh->name).second) return "two meshes are named " + Quoted(mesh->name);
    const int skin = skinOfMesh[m];
    const std::size_t jointCount =
        skin >= 0 ? bindPoses[static_cast<std::size_t>(skin)]->size() : 0;
    for (std::size_t p = 0; p < source.primitives.size(); ++p) {
      PrimitiveData data;
      if (auto problem = ReadPrimitive(document, source.primitives[p], jointCount, data)) {
        return named + ", primitive " + std::to_string(p) + ": " + *problem;
      }
      AddPrimitive(std::move(data), source.primitives[p].material, *mesh);
    }
    if (skin >= 0) {
      // Set before JointBoxes runs, which reads the bind poses from the mesh.
      mesh->bindPoses = bindPoses[static_cast<std::size_t>(skin)];
      mesh->jointBounds = JointBoxes(*mesh);
    }
    // Added even if no node draws it or it has no primitives, to keep the mesh numbers that the
    // nodes hold valid.
    model.meshes.push_back(std::move(mesh));
  }
  return std::nullopt;
}

}  // namespace tessaro::engine
