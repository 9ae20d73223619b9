#pragma once

#include <glm/vec3.hpp>

#include "core/game_event.h"
#include "engine/maths/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace tessaro {

// Carries its object from where it stands to `target` in `time` seconds, blending the two
// positions by the `smooth` curve of the normalised time, and raises moveDone on arrival. The
// target's position is read anew every frame, so a moving target is followed. The object is not
// snapped onto the target at the end: it stays where the curve put it in the last frame. While it
// moves, frames are kept smooth.
class MoveToTarget : public engine::Component {
 public:
  engine::ObjectRef target;
  bool move = false;
  float time = 1.0f;
  engine::AnimationCurve smooth;
  GameEvent<engine::GameObject*> moveDone;
  float currTime = 0.0f;
  glm::vec3 startPos{0.0f};

  template <class Visit>
  void Fields(Visit& v) {
    v("target", target);
    v("move", move);
    v("time", time);
    v("smooth", smooth);
    v("moveDone", moveDone);
  }

  // Starts a movement towards `target` from where the object is now. A movement under way is
  // dropped without reporting its end.
  void StartMove();
  void MoveToObject(engine::GameObject* obj);
  // Ends the movement: `move` is false by the time moveDone is raised, so a listener may start
  // the next movement at once.
  void MoveFinished();

  void Start() override;
  void Update() override;

 private:
  // Within this distance of the target a movement ends before its time is up.
  static constexpr float kArrivalDistance = 0.01f;

  // Places the object for this frame; true when the movement has ended.
  bool Step(const glm::vec3& goal);
  float NormalisedTime() const;
};

}  // namespace tessaro
