/*
 * Writes a layer's masked tracks to the scene and remembers every value with its target, so that a
 * later change of state can fade from it. BeginFade copies that record, and Write blends each new
 * sample with its counterpart in the copy until the fade time runs out. BeginFade must therefore
 * come before the new state's first Write.
 */
#include "engine/anim/layer_pose.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace tessaro::engine {
namespace {

void Apply(const AnimationTrack& track, const glm::vec4& value, GameObject& target,
           const TrackProblem& report) {
  Transform& placement = target.transform();
  switch (track.property) {
    case TrackProperty::position:
      placement.SetLocalPosition(glm::vec3(value));
      return;
    case TrackProperty::rotation:
      placement.SetLocalEulerAngles(glm::vec3(value));
      return;
    case TrackProperty::orientation:
      // The quaternion constructor takes w first, while the track value carries it last.
      placement.SetLocalRotation(glm::quat(value.w, value.x, value.y, value.z));
      return;
    case TrackProperty::scale:
      placement.SetLocalScale(glm::vec3(value));
      return;
    case TrackProperty::active:
      target.SetActive(value.x >= 0.5f);
      return;
    case TrackProperty::color: {
      auto* renderer = target.GetComponent<Renderer>();
      Material* material =
          renderer != nullptr && track.material >= 0 ? renderer->material(track.material) : nullptr;
      if (material == nullptr) {
        report(track, "no renderer material to colour");
        return;
      }
      material->color = Color{value.r, value.g, value.b, value.a};
      return;
    }
  }
}

}  // namespace

void LayerPose::BeginFade(float seconds) {
  // With nothing written yet there is no pose to leave, so the first state shows at once.
  fadeLength_ = written_.empty() ? 0.0f : seconds;
  fadeTime_ = 0.0f;
  // The record holds blended values, so a fade interrupted halfway continues from what was last
  // written, without a jump.
  fadeFrom_ = written_;
}

glm::vec4 LayerPose::FadeStart(std::size_t hint, const GameObject& target,
                               const AnimationTrack& track, const glm::vec4& value) const {
  const auto same = [&](const Written& each) {
    return each.property == track.property && each.material == track.material &&
           each.target == &target;
  };
  // Clips of one controller mostly list their tracks in the same order.
  if (hint < fadeFrom_.size() && same(fadeFrom_[hint])) return fadeFrom_[hint].value;
  for (const Written& each : fadeFrom_) {
    if (same(each)) return each.value;
  }
  // A track the old pose lacked is blended with itself and takes its full value immediately.
  return value;
}

void LayerPose::Write(const AnimationClip& clip, float clipTime, const AnimatorLayer& layer,
                      GameObject& root, float deltaTime, const TrackProblem& report) {
  // False for a length of 0, which also keeps the division below from dividing by zero.
  const bool fading = fadeTime_ < fadeLength_;
  const float weight = fading ? fadeTime_ / fadeLength_ : 1.0f;
  written_.clear();
  for (const AnimationTrack& track : clip.tracks) {
    if (!layer.Writes(track.path)) continue;
    GameObject* target = track.path.empty() ? &root : root.FindChild(track.path);
    if (target == nullptr) {
      report(track, "no object at this path");
      continue;
    }
    glm::vec4 value = track.Sample(clipTime);
    if (fading) {
      // The count written so far is this track's likely index in the old record; masked or missing
      // tracks are not counted in either.
      value = BlendValues(track.property, FadeStart(written_.size(), *target, track, value), value,
                          weight);
    }
    Apply(track, value, *target, report);
    written_.push_back({target, track.property, track.material, value});
  }
  // Advanced after writing, so a fade starts at weight 0: with 0.2 seconds and steps of 0.05 the
  // weights are 0, 0.25, 0.5 and 0.75, then the pure pose.
  fadeTime_ += deltaTime;
}

}  // namespace tessaro::engine
