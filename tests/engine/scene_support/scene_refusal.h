#pragma once

#include <functional>
#include <string>

namespace tessaro::engine::testing {

// The problem `parse` is refused with (the text of the SceneFileError it throws), or "(loaded)"
// when it loads.
std::string RefusalOf(const std::function<void()>& parse);

}  // namespace tessaro::engine::testing
