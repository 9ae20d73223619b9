#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace tessaro::engine::testing {

// A tiny skinned arm as a glTF document: "Armature" › "Upper" › "Lower" (one unit further along
// glTF +x), and "Arm", a mesh node of four vertices on the x axis at 0, 1, 2 and 2 (the last one
// raised) bound to the two joints. Vertex 0 follows "Upper", vertex 1 both halves each, vertices
// 2 and 3 "Lower". Its buffer is the side file "arm.bin".
nlohmann::json TinyArm();

// Writes `document` as `folder`/arm.gltf with its buffer arm.bin beside it.
void WriteTinyArm(const std::filesystem::path& folder, const nlohmann::json& document);

}  // namespace tessaro::engine::testing
