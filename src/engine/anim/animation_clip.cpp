/*
 * Turns keyframes into values at a given time and finds the events that playback has passed.
 * ClipTime maps the time since a clip began to a time within it; Sample takes a clip time, finds
 * the keys around it, widens them with ValueOf and mixes them with BlendValues. The Problem
 * methods check what Sample and EventsPassed rely on, above all ascending times. Nothing is
 * remembered between calls.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <iterator>
#include <string>

namespace tessaro::engine {
namespace {

// Whether four numbers have a direction as a quaternion: neither all zero nor too long to measure.
bool IsTurn(const std::vector<float>& numbers) {
  // Summed in double, so large floats do not overflow before the check below.
  double square = 0.0;
  for (float number : numbers) square += static_cast<double>(number) * number;
  // The length must exceed one millionth, and its square must fit a float: four numbers of 1e20
  // give 4e40, which does not. A NaN fails the first comparison.
  return square > 1e-12 && std::isfinite(static_cast<float>(square));
}

glm::quat Turn(const glm::vec4& value) {
  // The constructor takes w first, while keys hold x, y, z, w.
  return glm::normalize(glm::quat(value.w, value.x, value.y, value.z));
}

glm::vec4 ValueOf(const TrackKey& key, TrackProperty property) {
  glm::vec4 value(0.0f, 0.0f, 0.0f, property == TrackProperty::color ? 1.0f : 0.0f);
  for (std::size_t i = 0; i < key.value.size() && i < 4; ++i) value[i] = key.value[i];
  if (property != TrackProperty::orientation) return value;
  const glm::quat unit = Turn(value);
  return {unit.x, unit.y, unit.z, unit.w};
}

// The shorter way round from one turn to another: q and -q are the same turn.
glm::vec4 Slerp(const glm::vec4& from, const glm::vec4& to, float weight) {
  const glm::quat start = Turn(from);
  glm::quat end = Turn(to);
  if (glm::dot(start, end) < 0.0f) end = -end;
  const glm::quat between = glm::normalize(glm::slerp(start, end, weight));
  return {between.x, between.y, between.z, between.w};
}

void AddEventsIn(const std::vector<AnimationEvent>& events, float from, float to,
                 std::vector<const AnimationEvent*>& passed) {
  for (const AnimationEvent& event : events) {
    if (event.time > from && event.time <= to) passed.push_back(&event);
  }
}

}  // namespace

std::span<const EnumEntry> EnumEntries(TrackProperty) {
  // The numbers must match the order of TrackProperty. The array is static because the returned
  // span only points at it.
  static constexpr EnumEntry kEntries[] = {{"position", 0}, {"rotation", 1}, {"scale", 2},
                                           {"active", 3},   {"color", 4},    {"orientation", 5}};
  return kEntries;
}

glm::vec4 BlendValues(TrackProperty property, const glm::vec4& from, const glm::vec4& to,
                      float weight) {
  switch (property) {
    case TrackProperty::active:
      return to;
    case TrackProperty::orientation:
      return Slerp(from, to, weight);
    default:
      // Euler angles are mixed here too: halfway from 0 to 360 is 180, where a quaternion would
      // see no turn at all.
      return glm::mix(from, to, weight);
  }
}

glm::vec4 AnimationTrack::Sample(float time) const {
  if (keys.empty()) return glm::vec4(0.0f);
  // Finds the first key later than `time`; of several keys at one time the last therefore wins,
  // which lets two of them make a sudden jump.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const TrackKey& key) { return t < key.time; });
  if (after == keys.begin()) return ValueOf(keys.front(), property);
  const TrackKey& before = *std::prev(after);
  if (after == keys.end() || property == TrackProperty::active) return ValueOf(before, property);
  // The divisor is above 0, since before.time <= time < after->time. With keys at 1 and 3, time
  // 1.5 gives 0.25.
  float blend = (time - before.time) / (after->time - before.time);
  return BlendValues(property, ValueOf(before, property), ValueOf(*after, property), blend);
}

std::optional<std::string> AnimationTrack::Problem() const {
  if (keys.empty()) return "a track needs at least one key";
  if (material < 0) return "material must be 0 or more";
  // Three numbers suit position, rotation and scale; the other properties adjust the range, so a
  // colour may have 3 or 4.
  std::size_t least = 3, most = 3;
  if (property == TrackProperty::active) least = most = 1;
  if (property == TrackProperty::color) most = 4;
  if (property == TrackProperty::orientation) least = most = 4;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0 && keys[i].time < keys[i - 1].time) return "keys must be in ascending time";
    std::size_t count = keys[i].value.size();
    if (count < least || count > most) {
      return "key " + std::to_string(i) + ": a value of " + std::to_string(least) +
             (least == most ? "" : " or " + std::to_string(most)) + " numbers expected, found " +
             std::to_string(count);
    }
    if (property == TrackProperty::orientation && !IsTurn(keys[i].value)) {
      return "key " + std::to_string(i) +
             ": an orientation is a quaternion, neither all zero nor " + "beyond any length";
    }
  }
  return std::nullopt;
}

std::optional<std::string> AnimationEvent::Problem() const {
  if (function.empty()) return "an event needs the name of a function";
  return std::nullopt;
}

std::optional<std::string> AnimationClip::Problem() const {
  // Written as a negation so that a NaN length is refused as well.
  if (!(length > 0.0f)) return "length must be more than 0";
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].time < 0.0f || events[i].time > length) {
      return "event " + std::to_string(i) + " lies outside the clip's length";
    }
    if (i > 0 && events[i].time < events[i - 1].time) return "events must be in ascending time";
  }
  return std::nullopt;
}

float AnimationClip::ClipTime(float stateTime) const {
  if (!(length > 0.0f)) return 0.0f;
  if (!loop) return std::clamp(stateTime, 0.0f, length);
  // With a length of 2, a state time of 5 gives 1, and exactly 2 gives 0, the start of the next
  // round.
  return std::fmod(std::max(stateTime, 0.0f), length);
}

// The pointers lead into `events`, so they hold only while the clip lives and that vector is
// unchanged.
std::vector<const AnimationEvent*> AnimationClip::EventsPassed(float from, float to) const {
  std::vector<const AnimationEvent*> passed;
  if (from < 0.0f) {
    // Ranges leave out their lower bound, so a bound of -1 is what lets events at time 0 in.
    AddEventsIn(events, -1.0f, 0.0f, passed);
    from = 0.0f;
  }
  if (!loop) {
    AddEventsIn(events, from, std::min(to, length), passed);
    return passed;
  }
  if (to - from >= length) {
    for (const AnimationEvent& event : events) {
      // Events at time 0 may have been added above already; the search keeps them from being
      // listed twice.
      if (std::find(passed.begin(), passed.end(), &event) == passed.end()) passed.push_back(&event);
    }
    return passed;
  }
  float start = ClipTime(from);
  float end = start + (to - from);
  AddEventsIn(events, start, std::min(end, length), passed);
  // With length 2, going from 1.5 to 2.5 takes (1.5, 2] and then the start up to 0.5. Landing
  // exactly on the end takes the events at time 0 too; the next call starts just after 0 and does
  // not repeat them.
  if (end >= length) AddEventsIn(events, -1.0f, end - length, passed);
  return passed;
}

}  // namespace tessaro::engine
