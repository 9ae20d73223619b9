#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tessaro::people {

inline constexpr const char* kController = "person";

// The asset tables of the people's animation: a clip for every arm code ("person-arms-walk")
// and every leg code ("person-legs-walk"), and the controller "person" with the int parameters
// "arms" and "legs" and two layers, each with a state per code: "legs" (the hips and legs) and,
// written after it, "arms" (the spine, the head and the arms). Both start in Idle, fade 0.2 s
// between states, and keep their state for a code that has none.
nlohmann::ordered_json AnimationAssets();

std::string ArmClipName(std::string_view code);
std::string LegClipName(std::string_view code);

}  // namespace tessaro::people
