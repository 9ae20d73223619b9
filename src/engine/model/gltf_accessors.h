#pragma once

// Private to the model folder: the numbers of a glTF document's accessors, every index and byte
// range checked before anything is read.

#include <tiny_gltf.h>

#include <cstddef>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::engine {

// One accessor's elements where they lie in their buffer.
class AccessorView {
 public:
  // The view of accessor `index` if it holds elements of `type` (TINYGLTF_TYPE_VEC3, ...) within
  // its buffer; otherwise nothing, and `problem` says why ("accessor 4: ...").
  static std::optional<AccessorView> Of(const tinygltf::Model& document, int index, int type,
                                        std::string& problem);

  std::size_t count() const { return count_; }
  int componentType() const { return componentType_; }
  bool normalized() const { return normalized_; }
  // Component `component` of element `element` as stored: integers as whole numbers, except that
  // normalised unsigned integers read as fractions from 0 to 1.
  double Component(std::size_t element, int component) const;

 private:
  const unsigned char* data_ = nullptr;
  std::size_t stride_ = 0;
  std::size_t count_ = 0;
  int componentType_ = 0;
  bool normalized_ = false;
};

// Floating-point vectors: VEC2, VEC3 or VEC4 of floats, or of normalised unsigned bytes or shorts
// where `fractions` allows them (texture coordinates, weights). Gives the problem, if any.
std::optional<std::string> ReadVectors(const tinygltf::Model& document, int index,
                                       std::vector<glm::vec2>& values, bool fractions);
std::optional<std::string> ReadVectors(const tinygltf::Model& document, int index,
                                       std::vector<glm::vec3>& values, bool fractions);
std::optional<std::string> ReadVectors(const tinygltf::Model& document, int index,
                                       std::vector<glm::vec4>& values, bool fractions);
// Four unsigned bytes or shorts per element (joint numbers).
std::optional<std::string> ReadJointNumbers(const tinygltf::Model& document, int index,
                                            std::vector<glm::u32vec4>& values);
// Scalar unsigned bytes, shorts or ints (triangle corners).
std::optional<std::string> ReadIndices(const tinygltf::Model& document, int index,
                                       std::vector<std::uint32_t>& values);
// MAT4 of floats (inverse bind matrices).
std::optional<std::string> ReadMatrices(const tinygltf::Model& document, int index,
                                        std::vector<glm::mat4>& values);

}  // namespace tessaro::engine
