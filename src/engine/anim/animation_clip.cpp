#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <iterator>

namespace tessaro::engine {
namespace {

glm::vec4 ValueOf(const TrackKey& key, TrackProperty property) {
  glm::vec4 value(0.0f, 0.0f, 0.0f, property == TrackProperty::color ? 1.0f : 0.0f);
  for (std::size_t i = 0; i < key.value.size() && i < 4; ++i) value[i] = key.value[i];
  return value;
}

void AddEventsIn(const std::vector<AnimationEvent>& events, float from, float to,
                 std::vector<const AnimationEvent*>& passed) {
  for (const AnimationEvent& event : events) {
    if (event.time > from && event.time <= to) passed.push_back(&event);
  }
}

}  // namespace

std::span<const EnumEntry> EnumEntries(TrackProperty) {
  static constexpr EnumEntry kEntries[] = {
      {"position", 0}, {"rotation", 1}, {"scale", 2}, {"active", 3}, {"color", 4}};
  return kEntries;
}

glm::vec4 AnimationTrack::Sample(float time) const {
  if (keys.empty()) return glm::vec4(0.0f);
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const TrackKey& key) { return t < key.time; });
  if (after == keys.begin()) return ValueOf(keys.front(), property);
  const TrackKey& before = *std::prev(after);
  if (after == keys.end() || property == TrackProperty::active) return ValueOf(before, property);
  float blend = (time - before.time) / (after->time - before.time);
  return glm::mix(ValueOf(before, property), ValueOf(*after, property), blend);
}

float AnimationClip::ClipTime(float stateTime) const {
  if (!loop) return std::clamp(stateTime, 0.0f, length);
  float wrapped = std::fmod(std::max(stateTime, 0.0f), length);
  return wrapped;
}

std::vector<const AnimationEvent*> AnimationClip::EventsPassed(float from, float to) const {
  std::vector<const AnimationEvent*> passed;
  if (from < 0.0f) {
    AddEventsIn(events, -1.0f, 0.0f, passed);
    from = 0.0f;
  }
  if (!loop) {
    AddEventsIn(events, from, std::min(to, length), passed);
    return passed;
  }
  if (to - from >= length) {
    for (const AnimationEvent& event : events) {
      if (std::find(passed.begin(), passed.end(), &event) == passed.end()) passed.push_back(&event);
    }
    return passed;
  }
  float start = ClipTime(from);
  float end = start + (to - from);
  AddEventsIn(events, start, std::min(end, length), passed);
  if (end >= length) AddEventsIn(events, -1.0f, end - length, passed);
  return passed;
}

}  // namespace tessaro::engine
