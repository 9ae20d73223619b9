#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_parameters.h"
#include "engine/anim/layer_playback.h"
#include "engine/anim/layer_pose.h"
#include "engine/scene/asset_ref.h"
#include "engine/scene/component.h"

namespace tessaro::engine {

// Plays a controller on its object: named int, bool and trigger parameters choose each layer's
// state, whose clip poses the object's children and calls its events. The engine steps every
// enabled animator once per frame, after the routines and before LateUpdate; a switched-off
// animator keeps its parameters and its place in the clips, and goes on from there when switched
// on again.
//
// With a controller, the parameters are the controller's: using a name it does not declare, or
// one of another type, is ignored and logged once. Without a controller the animator is a plain
// store that keeps whatever parameters it is given.
class Animator : public Component {
 public:
  AssetRef<AnimatorController> controller;

  template <class Visit>
  void Fields(Visit& v) {
    v("controller", controller);
  }

  void SetInteger(std::string_view name, std::int32_t value);
  std::int32_t GetInteger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // Whether the trigger is set and waiting for a state to use it.
  bool GetTrigger(std::string_view name);

  // The name of the current state of a layer; empty before the first frame or without a layer.
  std::string_view GetCurrentStateName(std::size_t layer = 0) const;

  void Animate() override;
  // One step of every layer by `deltaTime` seconds (what Animate does with the frame's time).
  void Step(float deltaTime);

 private:
  // Builds the parameters and layers of the current controller when it has changed.
  void Prepare();
  void Set(std::string_view name, AnimatorParameterType type, std::int32_t value);
  std::int32_t Get(std::string_view name, AnimatorParameterType type);
  void WarnOnce(const std::string& problem);
  void CallEvents(const LayerPlayback::Frame& frame);

  std::shared_ptr<const AnimatorController> prepared_;
  AnimatorParameters parameters_;
  std::vector<LayerPlayback> layers_;
  std::vector<LayerPose> poses_;  // one per layer
  std::set<std::string, std::less<>> warned_;
};

}  // namespace tessaro::engine
