#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/runtime/random_source.h"

namespace tessaro {

// A random source that replays given bits: 1 for a true bit, 0 for a false one, starting over
// after the last. Handed to the computer opponent, bit i becomes bit i of its table.
class FixedBits final : public engine::RandomSource {
 public:
  explicit FixedBits(std::vector<bool> bits);
  float Value() override;

  // The bits of a text of '0' and '1' characters, bit i being character i; nothing when the text
  // holds any other character.
  static std::optional<std::vector<bool>> Parse(std::string_view text);

 private:
  std::vector<bool> bits_;
  std::size_t next_ = 0;
};

}  // namespace tessaro
