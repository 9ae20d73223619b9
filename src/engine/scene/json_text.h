#pragma once

// Private to the scene writer: JSON laid out as a person would write a scene file.

#include <string>

#include "engine/scene/json_field_writer.h"

namespace tessaro::engine {

// `value` as text: a value that fits on its line stays on it ({ "a": 1, "b": [1, 2] }); a longer
// object or array has one member per line, indented by two spaces. Ends with a newline.
std::string JsonText(const WrittenJson& value);

}  // namespace tessaro::engine
