/*
 * Turns an object's name into a grid cell and finds anchors by cell. GetCoordinates, run from
 * Awake, and Problem both rely on CellOfName, so the scene check and the stored coordinates agree
 * on which names are valid.
 */
#include "presentation/anchor.h"

#include <charconv>
#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/log.h"
#include "presentation/coin_home.h"
#include "rules/mills_field.h"

namespace tessaro {

namespace {

// Empty fields are kept: "P-3-0" gives three views, and "P--3" gives "P", "" and "3". The views
// point into the name's characters, which must outlive them.
std::vector<std::string_view> SplitAtDashes(std::string_view name) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t dash = name.find('-', start);
    fields.push_back(name.substr(start, dash - start));
    if (dash == std::string_view::npos) return fields;
    start = dash + 1;
  }
}

// The whole text must be a number: empty text, "3a" and a value too large for int all give
// nullopt.
std::optional<int> ReadDecimal(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// 0.00001 squared, in single precision.
constexpr float kMatchSquaredDistance = 9.9999994e-11f;

}  // namespace

Anchor* FindAnchor(const AnchorList& anchors, glm::vec2 point) {
  for (const engine::ComponentRef<Anchor>& anchor : anchors) {
    if (!anchor) continue;
    const glm::vec2 offset = anchor->coordinates - point;
    if (glm::dot(offset, offset) < kMatchSquaredDistance) return anchor.get();
  }
  return nullptr;
}

void Anchor::GetCoordinates() {
  const std::optional<Coord> cell = CellOfName();
  // An empty cell guarantees that Problem returns a text, so it can be dereferenced here.
  if (!cell) engine::Log::Shared().Error("anchor \"" + gameObject().name + "\": " + *Problem());
  coordinates = ToAnchorPoint(cell.value_or(Coord()));
}

std::optional<Coord> Anchor::CellOfName() const {
  const std::string& name = gameObject().name;
  const std::vector<std::string_view> fields = SplitAtDashes(name);
  std::optional<int> x;
  std::optional<int> y;
  if (fields.size() >= 3) {
    x = ReadDecimal(fields[1]);
    y = ReadDecimal(fields[2]);
  } else if (fields.size() == 1) {
    // A slot takes x from its bank's side and y from its name; without an enclosing bank it counts
    // as a slot of the side that is not black.
    const CoinHome* bank = GetComponentInParent<CoinHome>(true);
    x = MillsField::GetBankCoordinate(bank != nullptr && bank->black);
    y = ReadDecimal(name);
  }
  if (!x || !y) return std::nullopt;
  return Coord(*x, *y);
}

std::optional<std::string> Anchor::Problem() const {
  if (CellOfName()) return std::nullopt;
  return "the name is neither <word>-<x>-<y> nor a slot number";
}

}  // namespace tessaro
