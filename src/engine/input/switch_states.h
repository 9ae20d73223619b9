#pragma once

#include <set>

namespace tessaro::engine {

// Held, pressed-this-frame and released-this-frame states of a set of switches (keys or pointer
// buttons), named by `Id`. A switch pressed and released within one frame is both down and up in
// that frame and not held after it.
template <class Id>
class SwitchStates {
 public:
  void Press(Id id) {
    held_.insert(id);
    down_.insert(id);
  }
  void Release(Id id) {
    held_.erase(id);
    up_.insert(id);
  }
  // Forgets this frame's presses and releases; held switches stay held.
  void ClearEdges() {
    down_.clear();
    up_.clear();
  }

  bool Held(Id id) const { return held_.contains(id); }
  bool Down(Id id) const { return down_.contains(id); }
  bool Up(Id id) const { return up_.contains(id); }

 private:
  std::set<Id> held_;
  std::set<Id> down_;
  std::set<Id> up_;
};

}  // namespace tessaro::engine
