#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tessaro {

// An ordered list of listeners. Invoke calls every listener synchronously, on the calling thread,
// in the order they were added. Listeners are added when objects are wired and never removed.
template <class... Args>
class GameEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

  // A listener must not add listeners to the event that is calling it.
  void Invoke(const Args&... args) const {
    for (const Listener& listener : listeners_) listener(args...);
  }

  std::size_t ListenerCount() const { return listeners_.size(); }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace tessaro
