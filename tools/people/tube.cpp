/*
 * Samples a surface stretched over elliptical stations, giving a position, a normal and joint
 * weights for any (s, phi). The constructor fixes a frame for each station; Point and Normal then
 * split s into an interval and a fraction and blend what the stations at both ends give. Weights
 * passes the resulting point to the weighting function, so weights depend on where a point lies
 * and not on s or phi directly. Cap and Capped work on plain station lists, so rounding has to be
 * added before a Tube is built.
 */
#include "people/tube.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "people/skeleton.h"

namespace tessaro::people {
namespace {

constexpr float kTiny = 1e-6f;

glm::vec3 MirrorX(const glm::vec3& v) { return {-v.x, v.y, v.z}; }

}  // namespace

// Needs at least one knot. `axis` should be of unit length, or the knots' distances are scaled by
// its length.
Weighting AlongAxis(glm::vec3 axis, std::vector<Knot> knots) {
  return [axis, knots = std::move(knots)](const glm::vec3& restPoint) {
    const float at = glm::dot(restPoint, axis);
    if (at <= knots.front().at) return Blend::Only(knots.front().joint);
    for (std::size_t i = 1; i < knots.size(); ++i) {
      // For knots at 1.0 and 1.5, a point at 1.2 gives t = 0.4. Two knots at the same distance
      // switch joints abruptly: the strict comparison skips their empty interval, so it never
      // divides by zero.
      if (at < knots[i].at) {
        const float t = (at - knots[i - 1].at) / (knots[i].at - knots[i - 1].at);
        return Blend::Between(knots[i - 1].joint, knots[i].joint, t);
      }
    }
    return Blend::Only(knots.back().joint);
  };
}

// Neighbouring centres must differ and frontHint must not run along the tube, or normalize gets a
// zero vector. A closed loop needs three stations, as with two both neighbours are the same one.
Tube::Tube(std::vector<Station> stations, glm::vec3 frontHint, Weighting weighting,
           bool closedLoop)
    : stations_(std::move(stations)),
      frontHint_(frontHint),
      weighting_(std::move(weighting)),
      closedLoop_(closedLoop) {
  const int n = stationCount();
  for (int i = 0; i < n; ++i) {
    const int before = closedLoop_ ? Wrap(i - 1) : std::max(i - 1, 0);
    const int after = closedLoop_ ? Wrap(i + 1) : std::min(i + 1, n - 1);
    Frame frame;
    frame.along = glm::normalize(stations_[after].centre - stations_[before].centre);
    // Removes the part of the hint that runs along the tube, leaving `front` square to it. With
    // along = +y and front = +z, side becomes +x.
    frame.front = glm::normalize(frontHint - frame.along * glm::dot(frontHint, frame.along));
    frame.side = glm::cross(frame.along, frame.front);
    frames_.push_back(frame);
  }
}

float Tube::end() const {
  return static_cast<float>(closedLoop_ ? stationCount() : stationCount() - 1);
}

// The remainder of a negative number is negative in C++, hence the second step: of 8 stations, -1
// gives 7 and 8 gives 0.
int Tube::Wrap(int i) const {
  const int n = stationCount();
  return ((i % n) + n) % n;
}

void Tube::Interval(float s, int& i, float& t) const {
  const float clamped = std::clamp(s, 0.0f, end());
  // Keeps i + 1 a valid station at the very end: with end() = 7, s = 7 gives i = 6 and t = 1, not
  // i = 7.
  i = std::min(static_cast<int>(std::floor(clamped)), static_cast<int>(end()) - 1);
  i = std::max(i, 0);
  t = clamped - static_cast<float>(i);
}

glm::vec3 Tube::StationPoint(int i, float phi) const {
  const Station& st = stations_[Wrap(i)];
  const Frame& frame = frames_[Wrap(i)];
  return st.centre + frame.side * (st.side * std::sin(phi)) -
         frame.front * (st.front * std::cos(phi));
}

// Square to the tube's two directions at the station: round it (phi) and along it (the stations
// on either side). A pole faces straight along the tube, away from its neighbour.
glm::vec3 Tube::StationNormal(int i, float phi) const {
  const Station& st = stations_[Wrap(i)];
  const Frame& frame = frames_[Wrap(i)];
  // The derivative of StationPoint by phi. It vanishes at a pole, where no cross product can give
  // a normal.
  const glm::vec3 round = frame.side * (st.side * std::cos(phi)) +
                          frame.front * (st.front * std::sin(phi));
  const int n = stationCount();
  if (glm::length(round) < kTiny) return i == 0 ? -frame.along : frame.along;
  const int before = closedLoop_ ? i - 1 : std::max(i - 1, 0);
  const int after = closedLoop_ ? i + 1 : std::min(i + 1, n - 1);
  const glm::vec3 along = StationPoint(after, phi) - StationPoint(before, phi);
  glm::vec3 normal = glm::cross(round, along);
  if (glm::length(normal) < kTiny) normal = StationPoint(i, phi) - st.centre;
  normal = glm::normalize(normal);
  // The cross product may point inwards: on a straight tube at phi = pi it is -front, so it is
  // turned to the side away from the centre.
  return glm::dot(normal, StationPoint(i, phi) - st.centre) < 0.0f ? -normal : normal;
}

// For centres at 0, 2 and 6, at = 3 gives 1 + 1/4 = 1.25. Values before the first station give 0,
// those past the last give its index.
float Tube::At(const glm::vec3& axis, float at) const {
  for (int i = 0; i + 1 < stationCount(); ++i) {
    const float here = glm::dot(stations_[i].centre, axis);
    const float next = glm::dot(stations_[i + 1].centre, axis);
    if (at <= next || i + 2 == stationCount()) {
      if (at <= here) return static_cast<float>(i);
      return static_cast<float>(i) + std::min(1.0f, (at - here) / (next - here));
    }
  }
  return 0.0f;
}

glm::vec3 Tube::Point(float s, float phi) const {
  int i = 0;
  float t = 0.0f;
  Interval(s, i, t);
  return StationPoint(i, phi) * (1.0f - t) + StationPoint(i + 1, phi) * t;
}

glm::vec3 Tube::Normal(float s, float phi) const {
  int i = 0;
  float t = 0.0f;
  Interval(s, i, t);
  const glm::vec3 blended = StationNormal(i, phi) * (1.0f - t) + StationNormal(i + 1, phi) * t;
  // Opposite normals can cancel out in the blend; the nearer station's normal then stands in.
  if (glm::length(blended) > kTiny) return glm::normalize(blended);
  return StationNormal(t < 0.5f ? i : i + 1, phi);
}

Blend Tube::Weights(float s, float phi) const { return weighting_(Point(s, phi)); }

Tube Tube::Mirrored() const {
  std::vector<Station> mirrored = stations_;
  for (Station& st : mirrored) st.centre = MirrorX(st.centre);
  // The weighting knows only the original side, so the point is mirrored back before asking and
  // the joints are swapped afterwards. The rebuilt frames keep `side` right-handed, so phi here
  // matches -phi on the original.
  Weighting weighting = [original = weighting_](const glm::vec3& restPoint) {
    return original(MirrorX(restPoint)).WithJointsMapped(&MirrorJoint);
  };
  return Tube(std::move(mirrored), MirrorX(frontHint_), std::move(weighting), closedLoop_);
}

std::vector<Station> Cap(const Station& base, const glm::vec3& outward, float depth, int steps) {
  std::vector<Station> cap;
  for (int k = 1; k <= steps; ++k) {
    const float angle = static_cast<float>(k) / static_cast<float>(steps) * 1.5707964f;
    // The cosine of a rounded quarter turn is not exactly zero, so the last station's size is set
    // to zero outright.
    const float shrink = k == steps ? 0.0f : std::cos(angle);
    cap.push_back({base.centre + outward * (depth * std::sin(angle)), base.side * shrink,
                   base.front * shrink});
  }
  return cap;
}

std::vector<Station> Capped(std::vector<Station> stations, float startDepth, float endDepth,
                            int steps) {
  const Station first = stations.front();
  const Station last = stations.back();
  const glm::vec3 backwards = glm::normalize(first.centre - stations[1].centre);
  const glm::vec3 onwards = glm::normalize(last.centre - stations[stations.size() - 2].centre);
  std::vector<Station> start = Cap(first, backwards, startDepth, steps);
  // Cap lists stations from the base outwards, but the tube must begin at the pole. Afterwards the
  // old station 0 lies at s = steps.
  std::reverse(start.begin(), start.end());
  std::vector<Station> capped = start;
  capped.insert(capped.end(), stations.begin(), stations.end());
  const std::vector<Station> finish = Cap(last, onwards, endDepth, steps);
  capped.insert(capped.end(), finish.begin(), finish.end());
  return capped;
}

}  // namespace tessaro::people
