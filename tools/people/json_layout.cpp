/*
 * Turns a JSON tree into indented text by recursion: each value is first rendered on one line, and
 * is split into its members only if it is too long or holds nested objects.
 */
#include "people/json_layout.h"

#include <nlohmann/json.hpp>

namespace tessaro::people {
namespace {

using json = nlohmann::ordered_json;

constexpr std::size_t kLineLength = 100;

// Arrays may nest, but an object inside any container makes that container not flat, so a list of
// objects is split however short it is.
bool IsFlat(const json& value) {
  if (value.is_primitive()) return true;
  for (const json& item : value) {
    if (!item.is_primitive() && !(item.is_array() && IsFlat(item))) return false;
  }
  return true;
}

std::string OneLine(const json& value) {
  if (value.is_primitive()) return value.dump();
  const bool object = value.is_object();
  std::string line = object ? "{ " : "[";
  bool first = true;
  for (auto item = value.begin(); item != value.end(); ++item) {
    if (!first) line += ", ";
    first = false;
    // Dumping the key as a JSON string adds its quotes and escapes.
    if (object) line += json(item.key()).dump() + ": ";
    line += OneLine(*item);
  }
  return line + (object ? (value.empty() ? "}" : " }") : "]");
}

void Lay(const json& value, std::size_t indent, std::string& out) {
  const std::string flat = OneLine(value);
  // Primitives and empty containers have nothing to split, so they ignore the limit. At indent 4,
  // 96 characters still fit and 97 do not.
  if (value.is_primitive() || value.empty() ||
      (IsFlat(value) && indent + flat.size() <= kLineLength)) {
    out += flat;
    return;
  }
  const bool object = value.is_object();
  const std::string inner(indent + 2, ' ');
  out += object ? "{\n" : "[\n";
  bool first = true;
  for (auto item = value.begin(); item != value.end(); ++item) {
    if (!first) out += ",\n";
    first = false;
    out += inner;
    if (object) out += json(item.key()).dump() + ": ";
    Lay(*item, indent + 2, out);
  }
  out += "\n" + std::string(indent, ' ') + (object ? "}" : "]");
}

}  // namespace

std::string ReadableJson(const json& document) {
  std::string out;
  Lay(document, 0, out);
  return out + "\n";
}

}  // namespace tessaro::people
