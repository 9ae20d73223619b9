#pragma once

#include <type_traits>

#include "engine/scene/object_ref.h"

namespace tessaro::engine {

// A GameEvent listener that calls `method` on `component` while the component lives and does
// nothing once it has been destroyed, so an event may outlive the components that listen to it:
//
//   coin->onAnimationDone.AddListener(CallWhileAlive(this, &CoinHome::OnCoinMoved));
//
// The component must already be on its object (from Awake on).
template <class T, class... Params>
auto CallWhileAlive(T* component, void (T::*method)(Params...)) {
  return [target = ComponentRef<T>(component),
          method](const std::remove_cvref_t<Params>&... arguments) {
    if (T* alive = target.get()) (alive->*method)(arguments...);
  };
}

}  // namespace tessaro::engine
