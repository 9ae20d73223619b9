#pragma once

#include <functional>

#include "app/commands.h"
#include "session/scene_session.h"

namespace tessaro::app {

// RunWindow, where `prepare` may add setup and frame steps to the session (after the window's own)
// before the scene is loaded.
int RunInWindow(const WindowOptions& options, const std::function<void(SceneSession&)>& prepare);

}  // namespace tessaro::app
