/*
 * Reads typed arrays out of a loaded glTF document. AccessorView::Of checks an accessor and the
 * buffer ranges it refers to, and hands back a view that Component can then read without further
 * range checks. The Read functions build on such a view, add their own rule about component types,
 * and copy the elements into the caller's vector. They return nullopt on success and a message on
 * failure, whereas Of returns nullopt on failure and puts the message in `problem`.
 */
#include "engine/model/gltf_accessors.h"

#include <cmath>
#include <cstring>

namespace tessaro::engine {
namespace {

// Bytes per component. Zero marks a type that is not handled, which AccessorView::Of turns into an
// error before the size is used.
std::size_t ComponentSize(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return 2;
    case TINYGLTF_COMPONENT_TYPE_INT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return 4;
    default:
      return 0;
  }
}

// Together with ComponentSize this gives the size of a packed element: a VEC3 of floats takes 3 *
// 4 = 12 bytes.
int ComponentCount(int type) {
  switch (type) {
    case TINYGLTF_TYPE_SCALAR:
      return 1;
    case TINYGLTF_TYPE_VEC2:
      return 2;
    case TINYGLTF_TYPE_VEC3:
      return 3;
    case TINYGLTF_TYPE_VEC4:
      return 4;
    case TINYGLTF_TYPE_MAT4:
      return 16;
    default:
      return 0;
  }
}

std::string TypeName(int type) {
  switch (type) {
    case TINYGLTF_TYPE_SCALAR:
      return "SCALAR";
    case TINYGLTF_TYPE_MAT4:
      return "MAT4";
    default:
      return "VEC" + std::to_string(ComponentCount(type));
  }
}

template <class T>
T Load(const unsigned char* at) {
  T value;
  // Copied rather than read through a cast pointer, since `at` need not be aligned for T.
  std::memcpy(&value, at, sizeof(T));
  return value;
}

bool IsUnsignedInteger(int componentType) {
  return componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
         componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
         componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
}

std::string Named(int index) {
  return "accessor " + std::to_string(index) + ": ";
}

// The view, if its components are floats or, where `fractions` allows them, normalised unsigned
// bytes or shorts.
std::optional<AccessorView> FloatView(const tinygltf::Model& document, int index, int type,
                                      bool fractions, std::string& problem) {
  std::optional<AccessorView> view = AccessorView::Of(document, index, type, problem);
  if (!view) return std::nullopt;
  const int kind = view->componentType();
  // Signed types do not count as fractions, even when normalised, because Component does not scale
  // them.
  const bool fraction = view->normalized() && (kind == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                               kind == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
  // Floats pass either way. A normalised unsigned byte passes if `fractions` is true, a plain one
  // is refused in both cases.
  if (kind != TINYGLTF_COMPONENT_TYPE_FLOAT && !(fractions && fraction)) {
    problem = Named(index) +
              (fractions ? "expected floats or normalised unsigned integers" : "expected floats");
    return std::nullopt;
  }
  return view;
}

// N has to match the component count of `type`, since the inner loop reads N components from each
// element. A bad number ends the read at once, leaving `values` already resized and filled only up
// to that component, so callers should not use it after an error.
template <int N>
std::optional<std::string> ReadFloatVectors(const tinygltf::Model& document, int index, int type,
                                            std::vector<glm::vec<N, float>>& values,
                                            bool fractions) {
  std::string problem;
  const std::optional<AccessorView> view = FloatView(document, index, type, fractions, problem);
  if (!view) return problem;
  values.resize(view->count());
  for (std::size_t i = 0; i < view->count(); ++i) {
    for (int c = 0; c < N; ++c) {
      const double number = view->Component(i, c);
      // Finite numbers larger than 1e30 in size are refused too, with the same message.
      if (!std::isfinite(number) || std::abs(number) > 1e30) {
        return Named(index) + "element " + std::to_string(i) + " is not a finite number";
      }
      values[i][c] = static_cast<float>(number);
    }
  }
  return std::nullopt;
}

}  // namespace

// The checks run from the accessor to its buffer view to its buffer, each index being tested
// before it is used. `type` must be one that ComponentCount knows, as the element size is derived
// from it. `problem` is written only on failure.
std::optional<AccessorView> AccessorView::Of(const tinygltf::Model& document, int index, int type,
                                             std::string& problem) {
  if (index < 0 || static_cast<std::size_t>(index) >= document.accessors.size()) {
    problem = "no accessor " + std::to_string(index);
    return std::nullopt;
  }
  const tinygltf::Accessor& accessor = document.accessors[static_cast<std::size_t>(index)];
  const std::string named = Named(index);
  if (accessor.sparse.isSparse) {
    problem = named + "sparse accessors are not read";
    return std::nullopt;
  }
  if (accessor.type != type) {
    problem = named + "expected " + TypeName(type) + " elements";
    return std::nullopt;
  }
  const std::size_t componentSize = ComponentSize(accessor.componentType);
  if (componentSize == 0) {
    problem = named + "unknown component type " + std::to_string(accessor.componentType);
    return std::nullopt;
  }
  // glTF lets an accessor leave out its buffer view, which tinygltf stores as -1; such an accessor
  // is refused here.
  if (accessor.bufferView < 0 ||
      static_cast<std::size_t>(accessor.bufferView) >= document.bufferViews.size()) {
    problem = named + "no buffer view " + std::to_string(accessor.bufferView);
    return std::nullopt;
  }
  const tinygltf::BufferView& bufferView =
      document.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
  if (bufferView.buffer < 0 ||
      static_cast<std::size_t>(bufferView.buffer) >= document.buffers.size()) {
    problem = named + "its buffer view names no buffer";
    return std::nullopt;
  }
  const std::vector<unsigned char>& buffer =
      document.buffers[static_cast<std::size_t>(bufferView.buffer)].data;
  // The first test keeps the subtraction in the second from wrapping below zero. Adding offset and
  // length instead could overflow and let a huge length pass.
  if (bufferView.byteOffset > buffer.size() ||
      bufferView.byteLength > buffer.size() - bufferView.byteOffset) {
    problem = named + "its buffer view reaches past the end of its buffer";
    return std::nullopt;
  }
  const std::size_t elementSize = componentSize * static_cast<std::size_t>(ComponentCount(type));
  // A stride of zero means tightly packed. Interleaved data sets its own: 12-byte positions may
  // lie 32 bytes apart, with other attributes in between.
  const std::size_t stride = bufferView.byteStride != 0 ? bufferView.byteStride : elementSize;
  if (stride < elementSize) {
    problem = named + "its elements overlap (the stride is shorter than an element)";
    return std::nullopt;
  }
  // Every element, the last one included, lies within the buffer view.
  const std::size_t room = bufferView.byteLength;
  // Arranged as subtractions and a division so that large counts cannot overflow. The last element
  // needs its own size, not a full stride. With 100 bytes of room, offset 4, element size 12 and
  // stride 16, (100 - 4 - 12) / 16 = 5, so 6 elements fit: the last starts at byte 84 and ends at
  // 96, while a seventh would end at 112.
  const bool fits = accessor.count == 0 ||
                    (accessor.byteOffset <= room && elementSize <= room - accessor.byteOffset &&
                     accessor.count - 1 <= (room - accessor.byteOffset - elementSize) / stride);
  if (!fits) {
    problem = named + "its " + std::to_string(accessor.count) +
              " elements reach past the end of their buffer view";
    return std::nullopt;
  }
  AccessorView view;
  // Points into the document's own buffer without copying, so the view must not outlive the
  // document or a change to that buffer's data.
  view.data_ = buffer.data() + bufferView.byteOffset + accessor.byteOffset;
  view.stride_ = stride;
  view.count_ = accessor.count;
  view.componentType_ = accessor.componentType;
  view.normalized_ = accessor.normalized;
  return view;
}

// Callers keep `element` below count() and `component` below the component count of the type given
// to Of. A double holds all the handled component types exactly, 32-bit integers included, so one
// return type serves them all.
double AccessorView::Component(std::size_t element, int component) const {
  const unsigned char* at = data_ + element * stride_ +
                            static_cast<std::size_t>(component) * ComponentSize(componentType_);
  switch (componentType_) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return Load<std::int8_t>(at);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      // Normalised values map the full range onto 0 to 1: 255 reads as 1.0 and 51 as 0.2.
      return normalized_ ? Load<std::uint8_t>(at) / 255.0 : Load<std::uint8_t>(at);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return Load<std::int16_t>(at);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return normalized_ ? Load<std::uint16_t>(at) / 65535.0 : Load<std::uint16_t>(at);
    case TINYGLTF_COMPONENT_TYPE_INT:
      return Load<std::int32_t>(at);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return Load<std::uint32_t>(at);
    // Float is what remains here, because Of has refused the types without a known size.
    default:
      return Load<float>(at);
  }
}

// This and the two overloads below pair the vector's length with the matching glTF type, which
// ReadFloatVectors relies on.
std::optional<std::string> ReadVectors(const tinygltf::Model& document, int index,
                                       std::vector<glm::vec2>& values, bool fractions) {
  return ReadFloatVectors<2>(document, index, TINYGLTF_TYPE_VEC2, values, fractions);
}

std::optional<std::string> ReadVectors(const tinygltf::Model& document, int index,
                                       std::vector<glm::vec3>& values, bool fractions) {
  return ReadFloatVectors<3>(document, index, TINYGLTF_TYPE_VEC3, values, fractions);
}

std::optional<std::string> ReadVectors(const tinygltf::Model& document, int index,
                                       std::vector<glm::vec4>& values, bool fractions) {
  return ReadFloatVectors<4>(document, index, TINYGLTF_TYPE_VEC4, values, fractions);
}

std::optional<std::string> ReadJointNumbers(const tinygltf::Model& document, int index,
                                            std::vector<glm::u32vec4>& values) {
  std::string problem;
  const std::optional<AccessorView> view =
      AccessorView::Of(document, index, TINYGLTF_TYPE_VEC4, problem);
  if (!view) return problem;
  const int kind = view->componentType();
  // Joint numbers are indices, so a normalised accessor, whose values would be scaled to
  // fractions, is refused. They are not compared with the number of joints here; that is up to the
  // caller.
  if (view->normalized() || (kind != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                             kind != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)) {
    return Named(index) + "joint numbers are unsigned bytes or shorts";
  }
  values.resize(view->count());
  for (std::size_t i = 0; i < view->count(); ++i) {
    for (int c = 0; c < 4; ++c) values[i][c] = static_cast<std::uint32_t>(view->Component(i, c));
  }
  return std::nullopt;
}

std::optional<std::string> ReadIndices(const tinygltf::Model& document, int index,
                                       std::vector<std::uint32_t>& values) {
  std::string problem;
  const std::optional<AccessorView> view =
      AccessorView::Of(document, index, TINYGLTF_TYPE_SCALAR, problem);
  if (!view) return problem;
  // Signed and float components are refused, so the conversion below never meets a negative number
  // or a fraction.
  if (view->normalized() || !IsUnsignedInteger(view->componentType())) {
    return Named(index) + "indices are unsigned integers";
  }
  values.resize(view->count());
  for (std::size_t i = 0; i < view->count(); ++i) {
    // The detour through double loses nothing: even 4294967295 is held exactly.
    values[i] = static_cast<std::uint32_t>(view->Component(i, 0));
  }
  return std::nullopt;
}

// Passes false for `fractions`, so matrices must be stored as floats. As with the vectors, an
// error found midway leaves `values` partly filled.
std::optional<std::string> ReadMatrices(const tinygltf::Model& document, int index,
                                        std::vector<glm::mat4>& values) {
  std::string problem;
  const std::optional<AccessorView> view =
      FloatView(document, index, TINYGLTF_TYPE_MAT4, false, problem);
  if (!view) return problem;
  values.resize(view->count());
  for (std::size_t i = 0; i < view->count(); ++i) {
    for (int c = 0; c < 16; ++c) {
      const double number = view->Component(i, c);
      if (!std::isfinite(number)) {
        return Named(index) + "element " + std::to_string(i) + " is not a finite number";
      }
      // Component 13, for example, goes to column 13 / 4 = 3, row 13 % 4 = 1, which is the y part
      // of a translation.
      values[i][c / 4][c % 4] = static_cast<float>(number);  // column by column, as GLM
    }
  }
  return std::nullopt;
}

}  // namespace tessaro::engine
