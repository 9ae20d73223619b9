/*
 * Runs a scene-parsing callback and turns a SceneFileError into its text; other exceptions pass
 * through to the caller.
 */
#include "tests/engine/scene_support/scene_refusal.h"

#include "engine/scene/scene_file.h"

namespace tessaro::engine::testing {

std::string RefusalOf(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const SceneFileError& error) {
    return error.what();
  }
  return "(loaded)";
}

}  // namespace tessaro::engine::testing
