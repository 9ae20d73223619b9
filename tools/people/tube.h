#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "people/blend.h"

namespace tessaro::people {

// One cross-section of a tube: an ellipse about `centre`, `side` wide and `front` deep (half
// sizes). A station of no size closes the tube there (a pole).
struct Station {
  glm::vec3 centre{0.0f};
  float side = 0.0f;
  float front = 0.0f;
};

// Which joints move a point of the rest pose.
using Weighting = std::function<Blend(const glm::vec3& restPoint)>;

// A distance along an axis and the joint that moves a rest point there fully.
struct Knot {
  float at = 0.0f;
  int joint = 0;
};

// Every point follows the knots (in ascending order) by its distance along `axis`: between two
// knots it blends linearly from the one joint to the next; before the first and after the last
// it belongs to that knot's joint.
Weighting AlongAxis(glm::vec3 axis, std::vector<Knot> knots);

// A surface through its stations: straight from one station to the next along the tube,
// elliptic round it, its normals blended smoothly from station to station. Around the tube the angle phi starts at the back (0), passes the side at
// pi/2 and the front (the direction `frontHint`, made square to the tube) at pi. Body parts and
// the clothes over them are samples of the same tubes, so a garment sits exactly over its part
// and is weighted the same.
class Tube {
 public:
  Tube(std::vector<Station> stations, glm::vec3 frontHint, Weighting weighting,
       bool closedLoop = false);

  // The last station's s (the first is 0); a closed loop returns to its first station at
  // stationCount().
  float end() const;
  int stationCount() const { return static_cast<int>(stations_.size()); }

  // Where along the tube its centre line reaches `at` along `axis` (the stations run that way).
  float At(const glm::vec3& axis, float at) const;

  glm::vec3 Point(float s, float phi) const;
  glm::vec3 Normal(float s, float phi) const;  // unit, pointing out
  Blend Weights(float s, float phi) const;
  // The weights this tube gives any rest point (for pieces that lie over it).
  Blend WeightsOf(const glm::vec3& restPoint) const { return weighting_(restPoint); }

  // The mirror image across x = 0, moved by the joints of the other side.
  Tube Mirrored() const;

 private:
  struct Frame {
    glm::vec3 side{1.0f, 0.0f, 0.0f};
    glm::vec3 front{0.0f, 0.0f, 1.0f};
    glm::vec3 along{0.0f, 1.0f, 0.0f};
  };

  int Wrap(int i) const;
  void Interval(float s, int& i, float& t) const;
  glm::vec3 StationPoint(int i, float phi) const;
  glm::vec3 StationNormal(int i, float phi) const;

  std::vector<Station> stations_;
  glm::vec3 frontHint_;
  Weighting weighting_;
  bool closedLoop_;
  std::vector<Frame> frames_;
};

// Stations rounding off the end of a tube past `base` (not included) towards `outward`, `depth`
// further, ending in a pole: a quarter ellipse in `steps` stations.
std::vector<Station> Cap(const Station& base, const glm::vec3& outward, float depth, int steps);

// `stations` with a rounded cap added before the first and after the last.
std::vector<Station> Capped(std::vector<Station> stations, float startDepth, float endDepth,
                            int steps);

}  // namespace tessaro::people
