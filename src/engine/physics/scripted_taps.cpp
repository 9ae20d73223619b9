/*
 * Plays a script of timed taps in list order. Each frame performs the entries that have come due,
 * so an entry with a later time holds back those listed after it.
 */
#include "engine/physics/scripted_taps.h"

#include "engine/physics/demo_log.h"
#include "engine/physics/taps.h"
#include "engine/runtime/time.h"

namespace tessaro::engine {

void ScriptedTaps::Update() {
  const double now = Time::Shared().time;
  while (next_ < taps.size() && taps[next_].time <= now) {
    // Copied, because an OnTap hook may change taps while the tap runs.
    const ScriptedTap tap = taps[next_++];
    Perform(tap);
  }
}

void ScriptedTaps::Perform(const ScriptedTap& tap) {
  if (GameObject* target = tap.target.get()) {
    // Logged before the tap, so OnTap cannot change the answer.
    LogDemoEvent(gameObject(),
                 "taps " + Quoted(target->name) + (IsTappable(*target) ? "" : ": not tappable"));
    TapObject(*target);
    return;
  }
  const GameObject* hit = TapScreenPoint(scene(), tap.screenPoint);
  LogDemoEvent(gameObject(), "taps at " + PointText(tap.screenPoint) + ": " +
                                 (hit != nullptr ? "hit " + Quoted(hit->name) : "nothing hit"));
}

}  // namespace tessaro::engine
