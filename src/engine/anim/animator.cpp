/*
 * Drives a controller on its object: setters and getters reach the parameters through Set and Get,
 * and Step turns them into poses and events. All three call Prepare first, which rebuilds
 * parameters, playbacks and poses together when a different controller is assigned. Each step then
 * takes the layers in order: the playback picks a state and a clip time, the pose writes the clip,
 * and the clip's events go out. The layers share one parameter store, so a trigger used by one
 * layer is gone for those after it.
 */
#include "engine/anim/animator.h"

#include <string>

#include "core/quoted.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {
namespace {

std::string_view TypeName(AnimatorParameterType type) {
  for (const EnumEntry& entry : EnumEntries(type)) {
    if (entry.value == static_cast<std::int32_t>(type)) return entry.name;
  }
  return "?";
}

}  // namespace

void Animator::SetInteger(std::string_view name, std::int32_t value) {
  Set(name, AnimatorParameterType::Integer, value);
}

std::int32_t Animator::GetInteger(std::string_view name) {
  return Get(name, AnimatorParameterType::Integer);
}

void Animator::SetBool(std::string_view name, bool value) {
  Set(name, AnimatorParameterType::Bool, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) {
  return Get(name, AnimatorParameterType::Bool) != 0;
}

void Animator::SetTrigger(std::string_view name) {
  Set(name, AnimatorParameterType::Trigger, 1);
}

void Animator::ResetTrigger(std::string_view name) {
  Set(name, AnimatorParameterType::Trigger, 0);
}

bool Animator::GetTrigger(std::string_view name) {
  return Get(name, AnimatorParameterType::Trigger) != 0;
}

std::string_view Animator::GetCurrentStateName(std::size_t layer) const {
  // Does not call Prepare, so after a controller change it still answers for the old one until a
  // step, setter or getter runs.
  if (!prepared_ || layer >= layers_.size() || layers_[layer].currentState() < 0) return {};
  return prepared_->layers[layer].states[layers_[layer].currentState()].name;
}

void Animator::Animate() {
  Step(scene().clock().deltaTime);
}

void Animator::Step(float deltaTime) {
  Prepare();
  // Events may change the controller; what plays now stays alive until the step ends.
  const std::shared_ptr<const AnimatorController> playing = prepared_;
  // An event handler that assigns a controller and then sets a parameter runs Prepare, which
  // empties layers_; the comparison ends the loop before stale indices are used.
  for (std::size_t i = 0; i < layers_.size() && prepared_ == playing; ++i) {
    LayerPlayback::Frame frame = layers_[i].Step(parameters_, deltaTime);
    const AnimatorLayer& layer = playing->layers[i];
    // Comes before the clip check, so entering a state without a clip also marks the start of a
    // fade.
    if (frame.began) poses_[i].BeginFade(layer.fade);
    if (frame.clip == nullptr) continue;
    poses_[i].Write(*frame.clip, frame.clipTime, layer, gameObject(), deltaTime,
                    [&](const AnimationTrack& track, std::string_view problem) {
                      WarnOnce("clip " + Quoted(frame.clip->name) + ", track " +
                               Quoted(track.path) + ": " + std::string(problem));
                    });
    CallEvents(frame);
  }
}

void Animator::Prepare() {
  // Compares identity, not content. With no controller on either side it returns here, which is
  // what lets the plain store keep its values.
  if (controller.get() == prepared_.get()) return;
  prepared_ = controller.shared();
  parameters_ = AnimatorParameters();
  layers_.clear();
  poses_.clear();
  // A new controller gets its problems logged afresh.
  warned_.clear();
  if (!prepared_) return;
  for (const AnimatorParameterDeclaration& declared : prepared_->parameters) {
    parameters_.Declare(declared.name, declared.type, declared.value);
  }
  // Each playback keeps a pointer to its layer, so prepared_ must own the controller for as long
  // as layers_ lives.
  for (const AnimatorLayer& layer : prepared_->layers) layers_.emplace_back(layer);
  poses_.resize(layers_.size());
}

void Animator::Set(std::string_view name, AnimatorParameterType type, std::int32_t value) {
  Prepare();
  if (!prepared_) {
    // Declaring replaces the type too: SetInteger("x", 3) followed by SetBool("x", true) leaves a
    // bool, and GetInteger("x") then gives 0.
    parameters_.Declare(std::string(name), type, value);
  } else if (!parameters_.Set(name, type, value)) {
    WarnOnce("no " + std::string(TypeName(type)) + " parameter " + Quoted(name));
  }
}

std::int32_t Animator::Get(std::string_view name, AnimatorParameterType type) {
  Prepare();
  std::optional<std::int32_t> value = parameters_.Get(name, type);
  if (!value && prepared_) {
    WarnOnce("no " + std::string(TypeName(type)) + " parameter " + Quoted(name));
  }
  return value.value_or(0);
}

void Animator::WarnOnce(const std::string& problem) {
  // The whole text is the key, so the same fault on another track is still logged.
  if (!warned_.insert(problem).second) return;
  std::string controllerName = prepared_ ? prepared_->name : std::string();
  Log::Shared().Warning("Animator on " + Quoted(gameObject().name) + " (controller " +
                        Quoted(controllerName) + "): " + problem);
}

void Animator::CallEvents(const LayerPlayback::Frame& frame) {
  for (const AnimationEvent* event : frame.events) {
    if (!gameObject().SendMessage(event->function)) {
      WarnOnce("clip " + Quoted(frame.clip->name) + ": no component takes the event " +
               Quoted(event->function));
    }
  }
}

}  // namespace tessaro::engine
