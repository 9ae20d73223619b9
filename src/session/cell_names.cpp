/*
 * Converts between the short names scripts use for places and board coordinates, in both
 * directions. Bank slots share the coordinate type with points: the bank gives x and the slot
 * number gives y. Some two-character names fit both a point and a slot, so reading prefers the
 * point and writing adds a colon wherever the short form would be read as one.
 */
#include "session/cell_names.h"

#include "rules/mills_field.h"
#include "rules/notation.h"

namespace tessaro::app {

namespace {

constexpr char kWhiteBank = 'w';
constexpr char kBlackBank = 'b';

// "w3" becomes white's bank column with y = 3. Slots are a single digit from 0 up to, but not
// including, kBankSlots.
std::optional<Coord> ParseSlot(char bank, char slot) {
  if ((bank != kWhiteBank && bank != kBlackBank) || slot < '0' ||
      slot >= '0' + MillsField::kBankSlots) {
    return std::nullopt;
  }
  return Coord(MillsField::GetBankCoordinate(bank == kBlackBank), slot - '0');
}

}  // namespace

std::optional<Coord> ParseCell(std::string_view text) {
  if (text.size() == 3 && text[1] == ':') return ParseSlot(text[0], text[2]);
  if (text.size() != 2) return std::nullopt;
  // Points go first: "b4" is a point, whereas "b0" is none and falls through to black's bank.
  if (const std::optional<Coord> point = ParsePoint(text)) return point;
  return ParseSlot(text[0], text[1]);
}

std::string CellText(Coord cell) {
  if (!MillsField::IsBankField(cell) || !cell.IsInGrid()) return PointText(cell);
  const bool black = cell.x == MillsField::GetBankCoordinate(true);
  const std::string bank(1, black ? kBlackBank : kWhiteBank);
  const std::string slot = std::to_string(cell.y);
  // Asks the point parser itself whether the short name is taken, so the colon appears just where
  // ParseCell needs it: slot 4 of black gives "b:4", slot 3 of white "w3".
  return ParsePoint(bank + slot) ? bank + ":" + slot : bank + slot;
}

}  // namespace tessaro::app
