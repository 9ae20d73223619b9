/*
 * Samples the animator's two codes once a frame: LateUpdate copies them into `frames` before Clear
 * overwrites them.
 */
#include "parameter_watch.h"

#include "engine/runtime/time.h"
#include "engine/scene/scene.h"

namespace tessaro::testing {

void ParameterWatch::Awake() {
  ani = GetComponent<engine::Animator>();
  // Without this the first frame would show the controller's default 0, which could pass for a
  // written code, instead of kUnwritten.
  Clear();
}

void ParameterWatch::LateUpdate() {
  frames.push_back({scene().clock().time, ani->GetInteger("arms"), ani->GetInteger("legs")});
  Clear();
}

void ParameterWatch::Clear() {
  ani->SetInteger("arms", kUnwritten);
  ani->SetInteger("legs", kUnwritten);
}

std::shared_ptr<engine::AnimatorController> CodesController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "codes";
  controller->parameters = {{"arms", engine::AnimatorParameterType::Integer, 0},
                            {"legs", engine::AnimatorParameterType::Integer, 0}};
  return controller;
}

}  // namespace tessaro::testing
