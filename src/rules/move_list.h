#pragma once

#include <cstddef>
#include <memory>

#include "core/check.h"
#include "rules/move.h"

namespace tessaro {

// A list of moves in storage of its own, large enough for any list the rules engine builds (every
// bank slot with every point), so that filling one allocates nothing. The search keeps one per
// node on the stack. The storage is left uninitialised until a move is added.
class MoveList {
 public:
  static constexpr std::size_t kCapacity = 9 * 24;

  MoveList() {}

  void Add(const Move& move) {
    TESSARO_CHECK(size_ < kCapacity, "a move list holds at most nine slots times 24 points");
    std::construct_at(&moves_[size_++], move);
  }
  void Clear() { size_ = 0; }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Move& operator[](std::size_t i) const { return moves_[i]; }

  Move* begin() { return moves_; }
  Move* end() { return moves_ + size_; }
  const Move* begin() const { return moves_; }
  const Move* end() const { return moves_ + size_; }

 private:
  std::size_t size_ = 0;
  union {
    Move moves_[kCapacity];
  };
};

}  // namespace tessaro
