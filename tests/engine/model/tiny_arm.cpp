/*
 * Builds the two-joint arm as a glTF document and writes it to disk with its buffer. The arrays in
 * ArmData are packed into one run of bytes, and the document describes that run through views,
 * which are byte ranges, and accessors, which give them a type and a count. The two sides are
 * linked by numbers alone, so a change to an array's size or order has to be repeated in the views
 * and accessors.
 */
#include "tiny_arm.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace tessaro::engine::testing {

namespace {

using nlohmann::json;

// The buffer: positions, indices, joints, weights, inverse bind matrices, one after the other.
struct ArmData {
  std::array<float, 12> positions{0, 0, 0, 1, 0, 0, 2, 0, 0, 2, 0.5f, 0};
  std::array<std::uint16_t, 6> indices{0, 1, 3, 1, 2, 3};
  // Four slots per vertex, numbered by the skin's joint list and not by node: 0 is "Upper" and 1
  // is "Lower".
  std::array<std::uint16_t, 16> joints{0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  // The four weights of a vertex add up to 1.
  std::array<float, 16> weights{1, 0, 0, 0, 0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  // Column-major: "Upper" at the origin, "Lower" one unit along x.
  std::array<float, 32> inverseBinds{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1,
                                     1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1};
};

std::vector<char> ArmBytes() {
  const ArmData data;
  std::vector<char> bytes(sizeof data.positions + sizeof data.indices + sizeof data.joints +
                          sizeof data.weights + sizeof data.inverseBinds);
  char* at = bytes.data();
  // The arrays are copied one by one, so the bytes lie without gaps even if the struct had
  // padding. The order has to be that of the buffer views.
  for (auto [from, size] : {std::pair<const void*, std::size_t>{&data.positions, sizeof data.positions},
                            {&data.indices, sizeof data.indices},
                            {&data.joints, sizeof data.joints},
                            {&data.weights, sizeof data.weights},
                            {&data.inverseBinds, sizeof data.inverseBinds}}) {
    std::memcpy(at, from, size);
    at += size;
  }
  return bytes;
}

json View(int offset, int length) {
  return {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", length}};
}

// The count is in whole elements, not bytes or numbers: four "VEC3" floats take 48 bytes.
json Accessor(int view, int componentType, int count, const char* type) {
  return {{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}};
}

// The codes glTF uses for component types, here of four and two bytes.
constexpr int kFloat = 5126;
constexpr int kUnsignedShort = 5123;

}  // namespace

json TinyArm() {
  json positions = Accessor(0, kFloat, 4, "VEC3");
  // glTF requires the bounds of the positions, so these follow the vertices: x reaches 2 and y
  // reaches 0.5.
  positions["min"] = {0, 0, 0};
  positions["max"] = {2, 0.5, 0};
  // Entries refer to each other by their index in these lists. The views follow on without gaps:
  // 48 bytes from 0, 12 from 48, 32 from 60, 64 from 92 and 128 from 156, which ends at the
  // buffer's 284.
  return {
      {"asset", {{"version", "2.0"}}},
      {"scene", 0},
      {"scenes", {{{"nodes", {0, 3}}}}},
      {"nodes",
       {{{"name", "Armature"}, {"children", {1}}},
        {{"name", "Upper"}, {"children", {2}}},
        {{"name", "Lower"}, {"translation", {1, 0, 0}}},
        {{"name", "Arm"}, {"mesh", 0}, {"skin", 0}}}},
      {"skins", {{{"joints", {1, 2}}, {"inverseBindMatrices", 4}}}},
      {"materials", {{{"name", "skin"}, {"pbrMetallicRoughness", {{"baseColorFactor", {0.9, 0.6, 0.5, 1}}}}}}},
      {"meshes",
       {{{"name", "arm"},
         {"primitives",
          {{{"attributes", {{"POSITION", 0}, {"JOINTS_0", 2}, {"WEIGHTS_0", 3}}},
            {"indices", 1},
            {"material", 0}}}}}}},
      {"accessors",
       {positions, Accessor(1, kUnsignedShort, 6, "SCALAR"), Accessor(2, kUnsignedShort, 4, "VEC4"),
        Accessor(3, kFloat, 4, "VEC4"), Accessor(4, kFloat, 2, "MAT4")}},
      {"bufferViews", {View(0, 48), View(48, 12), View(60, 32), View(92, 64), View(156, 128)}},
      {"buffers", {{{"uri", "arm.bin"}, {"byteLength", 284}}}}};
}

void WriteTinyArm(const std::filesystem::path& folder, const json& document) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "arm.gltf") << document.dump(1);
  // The bytes are the same whatever the document says, so a test can break the description while
  // the data stays whole.
  const std::vector<char> bytes = ArmBytes();
  std::ofstream(folder / "arm.bin", std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tessaro::engine::testing
