#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tessaro::people {

// The document laid out for people to read and for diffs to stay small: objects and arrays
// that fit go on one line, longer ones put each member on a line of its own. Numbers are
// written as nlohmann-json writes them (the shortest form that reads back the same).
std::string ReadableJson(const nlohmann::ordered_json& document);

}  // namespace tessaro::people
