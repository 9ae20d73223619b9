/*
 * Turns the arm and leg clip plans into JSON tables: the clips, and a controller that picks one by
 * code. AnimationAssets fetches both plan lists once and uses them twice, for the keys of the
 * clips and for the hold flags of the states. On the way to a track, poses are sampled joint by
 * joint, brought to one sign and thinned, and numbers are rounded last, so the tolerances work on
 * full precision. States refer to clips by name alone, so both tables must build names with the
 * same two functions.
 */
#include "people/clips.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "people/codes.h"
#include "people/poses.h"
#include "people/skeleton.h"

namespace tessaro::people {
namespace {

using json = nlohmann::ordered_json;

constexpr float kFade = 0.2f;

// Keeps four decimals. Adding 0.0 turns a negative zero into plain zero: -0.00001 rounds to -0.0,
// which would otherwise be written with its sign.
double Rounded(float value) { return std::round(static_cast<double>(value) * 1e4) / 1e4 + 0.0; }

json Orientation(const glm::quat& q) {
  return json::array({Rounded(q.x), Rounded(q.y), Rounded(q.z), Rounded(q.w)});
}

// A key the engine would blend to (nearly) the same value from the keys on either side is left
// out; a track that never moves keeps a single key.
constexpr float kTurnTolerance = 0.9999f;  // the cosine of about 1.6 degrees (half-angle form)
constexpr float kPlaceTolerance = 0.001f;

// KeysOf fills either the turn or the place; the other stays at its default in every key, so Close
// finds it equal.
struct TrackKey {
  float time = 0.0f;
  glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 place{0.0f};
};

bool Close(const TrackKey& a, const TrackKey& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value.
  return std::abs(glm::dot(a.turn, b.turn)) >= kTurnTolerance &&
         glm::length(a.place - b.place) <= kPlaceTolerance;
}

// Times must increase from before to after, or the division fails. With keys at 0, 0.25 and 1, t
// is 0.25.
bool Implied(const TrackKey& before, const TrackKey& key, const TrackKey& after) {
  const float t = (key.time - before.time) / (after.time - before.time);
  const TrackKey blended{key.time, glm::slerp(before.turn, after.turn, t),
                         before.place + (after.place - before.place) * t};
  return Close(blended, key);
}

// Needs at least one key; a single key counts as never moving and is returned as it is.
std::vector<TrackKey> Thinned(std::vector<TrackKey> keys) {
  if (std::all_of(keys.begin(), keys.end(), [&](const TrackKey& k) { return Close(k, keys[0]); })) {
    return {keys.front()};
  }
  std::vector<TrackKey> kept = {keys.front()};
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
    // Blends from the last key kept, not the previous one in the plan, since a dropped key won't
    // be there to blend from.
    if (!Implied(kept.back(), keys[i], keys[i + 1])) kept.push_back(keys[i]);
  }
  // The last key stays even when nothing changes near the end, so the track reaches its final
  // pose.
  kept.push_back(keys.back());
  return kept;
}

// A joint's turns over the clip, or (for the hips' place) where the hips are.
std::vector<TrackKey> KeysOf(const ClipPlan& plan, int joint, bool place) {
  std::vector<TrackKey> keys;
  glm::quat previous(1.0f, 0.0f, 0.0f, 0.0f);
  for (const ClipKey& key : plan.keys) {
    TrackKey track{key.time};
    if (place) {
      // The shift is relative to the rest pose, so an unshifted pose gives the rest offset, not
      // zero.
      track.place = RestOffset(kHips) + key.pose.hipsShift;
    } else {
      // The dot products here and in Close measure an angle only between unit quaternions. The
      // first key is compared with the identity, so its w ends up zero or more.
      track.turn = glm::normalize(key.pose.turn[joint]);
      if (glm::dot(track.turn, previous) < 0.0f) track.turn = -track.turn;  // no key flips sign
      previous = track.turn;
    }
    keys.push_back(track);
  }
  return Thinned(std::move(keys));
}

json Track(const ClipPlan& plan, int joint) {
  json keys = json::array();
  for (const TrackKey& key : KeysOf(plan, joint, false)) {
    keys.push_back({{"time", Rounded(key.time)}, {"value", Orientation(key.turn)}});
  }
  return {{"path", JointPath(joint)}, {"property", "orientation"}, {"keys", std::move(keys)}};
}

json HipsPlace(const ClipPlan& plan) {
  json keys = json::array();
  for (const TrackKey& key : KeysOf(plan, kHips, true)) {
    const glm::vec3 at = key.place;
    keys.push_back({{"time", Rounded(key.time)},
                    {"value", json::array({Rounded(at.x), Rounded(at.y), Rounded(at.z)})}});
  }
  return {{"path", JointPath(kHips)}, {"property", "position"}, {"keys", std::move(keys)}};
}

json Clip(const ClipPlan& plan, bool upper) {
  json tracks = json::array();
  if (!upper) tracks.push_back(HipsPlace(plan));
  for (int joint = 0; joint < kJointCount; ++joint) {
    // IsUpperJoint puts a joint's turns in either the arm clips or the leg clips, so the two
    // layers don't both turn it.
    if (IsUpperJoint(joint) == upper) tracks.push_back(Track(plan, joint));
  }
  return {{"length", Rounded(plan.length)},
          {"loop", plan.loop},
          {"tracks", std::move(tracks)}};
}

// A code without a plan gives false, so its state gets no hold flag.
bool PlaysOnce(const std::vector<ClipPlan>& plans, std::string_view code) {
  for (const ClipPlan& plan : plans) {
    if (plan.code == code) return !plan.loop;
  }
  return false;
}

// A state per code; a clip played once keeps its last frame until the code changes.
template <std::size_t N>
json Layer(const char* name, const char* parameter, const AnimationCode (&codes)[N],
           const std::string& mask, const std::vector<ClipPlan>& plans,
           std::string (*clipName)(std::string_view)) {
  json states = json::array();
  for (const AnimationCode& code : codes) {
    // For example, "sit" in the leg codes becomes a state chosen when "legs" equals 3, playing
    // "person-legs-sit".
    json state = {{"name", code.name},
                  {"when", parameter},
                  {"equals", code.value},
                  {"clip", clipName(code.name)}};
    if (PlaysOnce(plans, code.name)) state["hold"] = true;
    states.push_back(std::move(state));
  }
  // The default is a state name, so each code list must keep an entry spelled exactly "Idle".
  return {{"name", name},
          {"default", "Idle"},
          {"mask", json::array({mask})},
          {"fade", Rounded(kFade)},
          {"states", std::move(states)}};
}

// The parameter names given to the layers must match those declared here, and "arms" must stay
// after "legs".
json Controller(const std::vector<ClipPlan>& arms, const std::vector<ClipPlan>& legs) {
  return {{"parameters", json::array({{{"name", "arms"}, {"type", "int"}},
                                      {{"name", "legs"}, {"type", "int"}}})},
          {"layers",
           json::array({Layer("legs", "legs", kLegCodes, JointPath(kHips), legs, &LegClipName),
                        Layer("arms", "arms", kArmCodes, JointPath(kSpine), arms,
                              &ArmClipName)})}};
}

}  // namespace

// The prefixes keep codes found in both lists, such as "walk", from overwriting each other in the
// clips table.
std::string ArmClipName(std::string_view code) { return "person-arms-" + std::string(code); }
std::string LegClipName(std::string_view code) { return "person-legs-" + std::string(code); }

json AnimationAssets() {
  const std::vector<ClipPlan> arms = ArmClips();
  const std::vector<ClipPlan> legs = LegClips();
  json clips = json::object();
  for (const ClipPlan& plan : arms) clips[ArmClipName(plan.code)] = Clip(plan, true);
  for (const ClipPlan& plan : legs) clips[LegClipName(plan.code)] = Clip(plan, false);
  return {{"clips", std::move(clips)}, {"controllers", {{kController, Controller(arms, legs)}}}};
}

}  // namespace tessaro::people
