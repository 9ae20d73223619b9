#pragma once

#include <string>

#include "rules/mills_field.h"

namespace tessaro {

// The board as ASCII art with rank numbers and file letters, white stones as W, black as B and
// empty points as '.', followed by both bank rows slot by slot and the side to move with its
// phase. Every line ends with a newline.
std::string BoardText(const MillsField& field);

// One character per cell: 'W', 'B' or '.'.
char StoneChar(const Spot& spot);

// The nine slots of a bank row, one StoneChar each.
std::string BankText(const MillsField& field, bool black);

}  // namespace tessaro
