#pragma once

#include "app/commands.h"
#include "app/scene_session.h"

namespace tessaro::app {

// RunWindow with one more setup step for each scene before it begins (after the window's own).
int RunInWindow(const WindowOptions& options, const SceneSession::SetupStep& sceneSetup);

}  // namespace tessaro::app
