#pragma once

#include <string>

namespace tessaro::engine {

class Component;
struct EventWiring;

// Adds `wiring` as a listener of the GameEvent field it names on `owner` and records it on the
// owner. Returns a problem ("no event field ...", "... takes ...") or an empty string.
std::string WireEvent(Component& owner, EventWiring wiring);

}  // namespace tessaro::engine
