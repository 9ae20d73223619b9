/*
 * Replays stored bits as floats through a wrapping cursor, and parses such bits from text.
 */
#include "ai/fixed_bits.h"

#include <utility>

namespace tessaro {

FixedBits::FixedBits(std::vector<bool> bits) : bits_(std::move(bits)) {}

float FixedBits::Value() {
  // An empty list would make the modulo below divide by zero.
  if (bits_.empty()) return 0.0f;
  const bool bit = bits_[next_];
  next_ = (next_ + 1) % bits_.size();
  return bit ? 1.0f : 0.0f;
}

std::optional<std::vector<bool>> FixedBits::Parse(std::string_view text) {
  std::vector<bool> bits;
  for (char c : text) {
    if (c != '0' && c != '1') return std::nullopt;
    bits.push_back(c == '1');
  }
  return bits;
}

}  // namespace tessaro
