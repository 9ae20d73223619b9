/*
 * Poses an object tree straight from one clip, without mask or fade: PoseClip finds each track's
 * object and samples the track, and Apply writes the value to the transform, active flag or
 * material colour. Nothing is kept between calls, so paths are looked up anew each time.
 */
#include "engine/anim/clip_pose.h"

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
    case TrackProperty::scale:
      placement.SetLocalScale(glm::vec3(value));
      return;
    case TrackProperty::active:
      // A sampled number becomes a switch at one half: 0.4 is off, 0.5 is on.
      target.SetActive(value.x >= 0.5f);
      return;
    case TrackProperty::color: {
      auto* renderer = target.GetComponent<Renderer>();
      // A missing renderer and a negative material index both end as null, and so share one
      // report.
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

void PoseClip(const AnimationClip& clip, float clipTime, GameObject& root,
              const TrackProblem& report) {
  for (const AnimationTrack& track : clip.tracks) {
    GameObject* target = track.path.empty() ? &root : root.FindChild(track.path);
    if (target == nullptr) {
      report(track, "no object at this path");
      // One missing object does not stop the remaining tracks.
      continue;
    }
    Apply(track, track.Sample(clipTime), *target, report);
  }
}

}  // namespace tessaro::engine
