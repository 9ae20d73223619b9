#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/field_visitor.h"

namespace tessaro::engine {

// What a track drives on its object: the local position, the local rotation (Euler angles in
// degrees, interpolated angle by angle so a key of 360 turns a full circle), the local scale, the
// active flag, the colour of one of the object's renderer materials (its own instance), or the
// local rotation as a quaternion (`orientation`, interpolated along the shorter way round).
enum class TrackProperty : std::int32_t { position, rotation, scale, active, color, orientation };

std::span<const EnumEntry> EnumEntries(TrackProperty);

// The value a fraction `weight` of the way from `from` to `to`: positions, scales, colours and
// Euler angles (angle by angle) in a straight line, orientations along the shorter arc; the active
// flag takes `to` at once.
glm::vec4 BlendValues(TrackProperty property, const glm::vec4& from, const glm::vec4& to,
                      float weight);

// One key of a track: x, y, z for a position, rotation or scale; r, g, b and optionally a (1 when
// left out) for a colour; one number for the active flag (on from 0.5); x, y, z, w for an
// orientation (a quaternion, not all zero, read as its unit-length direction).
struct TrackKey {
  float time = 0.0f;
  std::vector<float> value;

  template <class Visit>
  void Fields(Visit& v) {
    v("time", time);
    v("value", value);
  }
};

struct AnimationTrack {
  std::string path;  // child path from the animated object, "A/B"; empty for the object itself
  TrackProperty property = TrackProperty::position;
  std::int32_t material = 0;   // which material of the renderer a colour track paints
  std::vector<TrackKey> keys;  // in ascending time

  template <class Visit>
  void Fields(Visit& v) {
    v("path", path);
    v("property", property);
    v("material", material);
    v("keys", keys);
  }
  // At least one key, keys in ascending time, and as many numbers as the property takes.
  std::optional<std::string> Problem() const;

  // The value at a clip time: blended between keys (BlendValues; a step for the active flag), the
  // first key's value before it and the last key's value after it. Missing numbers of a key read
  // as 0 (as 1 for a colour's alpha).
  glm::vec4 Sample(float time) const;
};

// At `time` into the clip, the clip calls the operation named `function` on the components of
// the animated object.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;

  template <class Visit>
  void Fields(Visit& v) {
    v("time", time);
    v("function", function);
  }
  std::optional<std::string> Problem() const;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds, more than 0
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // in ascending time

  template <class Visit>
  void Fields(Visit& v) {
    v("length", length);
    v("loop", loop);
    v("tracks", tracks);
    v("events", events);
  }
  // A length above 0 and events in ascending time within it.
  std::optional<std::string> Problem() const;

  // The clip time reached `stateTime` seconds after the clip began.
  float ClipTime(float stateTime) const;

  // The events passed when playback moves from stateTime `from` to `to` (from <= to): those in
  // (from, to], where a negative `from` also takes the events at time 0. A looping clip wraps
  // around its end; each event is passed at most once per call.
  std::vector<const AnimationEvent*> EventsPassed(float from, float to) const;
};

}  // namespace tessaro::engine
