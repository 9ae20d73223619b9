#pragma once

#include <vector>

namespace tessaro::engine {

// One key of an easing curve. Tangents are slopes (value per unit of time) on either side of the
// key; an infinite tangent makes the segment on that side hold its starting value (a step).
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// A designer-drawn curve through keys, evaluated by cubic Hermite interpolation between
// neighbouring keys. Before the first key it holds the first key's value, after the last key the
// last key's value; a curve without keys is 0 everywhere.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // The keys may come in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-shaped ease with flat tangents at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;

  // Inserts a key, keeping the keys sorted; a key at the same time as another goes after it.
  void AddKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return keys_; }

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace tessaro::engine
