/*
 * Lays out JSON as text by trying each value on one line first. Append asks OneLine for the whole
 * value and, when that is too wide, puts each member on its own line and recurses with the column
 * it starts at.
 */
#include "engine/scene/json_text.h"

namespace tessaro::engine {

namespace {

// The widest line written, as in the project's sources.
constexpr std::size_t kLineWidth = 100;

std::string OneLine(const WrittenJson& value) {
  if (value.is_object()) {
    if (value.empty()) return "{}";
    std::string text = "{ ";
    bool first = true;
    for (const auto& [key, member] : value.items()) {
      text += (first ? "" : ", ") + WrittenJson(key).dump() + ": " + OneLine(member);
      first = false;
    }
    return text + " }";
  }
  if (value.is_array()) {
    if (value.empty()) return "[]";
    // Spaced like an object's braces when it lists objects: [ { "a": 1 }, { "a": 2 } ].
    const std::string pad = value[0].is_object() ? " " : "";
    std::string text = "[" + pad;
    for (std::size_t i = 0; i < value.size(); ++i) text += (i > 0 ? ", " : "") + OneLine(value[i]);
    return text + pad + "]";
  }
  return value.dump();
}

// Appends `value`, which starts at `column` of a line indented by `indent`.
void Append(const WrittenJson& value, std::size_t indent, std::size_t column, std::string& text) {
  std::string line = OneLine(value);
  const bool nested = value.is_object() || value.is_array();
  // The extra 1 leaves room for a following comma: at column 0, 99 characters fit and 100 break.
  // Scalars and empty containers stay whole at any width.
  if (!nested || value.empty() || column + line.size() + 1 <= kLineWidth) {
    text += line;
    return;
  }
  const std::string inner(indent + 2, ' ');
  text += value.is_object() ? "{\n" : "[\n";
  std::size_t index = 0;
  for (const auto& [key, member] : value.items()) {
    text += inner;
    if (value.is_object()) text += WrittenJson(key).dump() + ": ";
    // Four covers two quotes, colon and space: at indent 0, the value of "name" starts at 2 + 4 +
    // 4 = 10.
    const std::size_t start = value.is_object() ? inner.size() + key.size() + 4 : inner.size();
    Append(member, indent + 2, start, text);
    text += ++index < value.size() ? ",\n" : "\n";
  }
  text += std::string(indent, ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace

std::string JsonText(const WrittenJson& value) {
  std::string text;
  Append(value, 0, 0, text);
  return text + "\n";
}

}  // namespace tessaro::engine
