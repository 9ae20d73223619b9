/*
 * Turns simple outlines into Parts: a run of stations swept into a Tube, with the number of
 * segments to cut it into round. Blob and Rod cap their two ends, while Loop and Hoop join the end
 * back to the start. The Parts hold no mesh yet; AddSheet or AddWholePart samples them later.
 * AddBox skips the tube and writes its vertices straight into the mesh.
 */
#include "people/shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace tessaro::people {

Weighting Rigid(int joint) {
  return [joint](const glm::vec3&) { return Blend::Only(joint); };
}

Part Blob(glm::vec3 start, glm::vec3 end, float side, float front, glm::vec3 frontHint,
          Weighting weighting, int segments) {
  // Both caps grow outwards from the waist, so the backward one is reversed to make the stations
  // run from start to end, with the waist added once between them. The two points must differ, as
  // a zero-length direction can't be normalised.
  const glm::vec3 middle = 0.5f * (start + end);
  const Station waist{middle, side, front};
  const std::vector<Station> onwards =
      Cap(waist, glm::normalize(end - middle), glm::length(end - middle), 2);
  const std::vector<Station> backwards =
      Cap(waist, glm::normalize(start - middle), glm::length(start - middle), 2);
  std::vector<Station> blob(backwards.rbegin(), backwards.rend());
  blob.push_back(waist);
  blob.insert(blob.end(), onwards.begin(), onwards.end());
  return {Tube(std::move(blob), frontHint, std::move(weighting)), segments};
}

Part Rod(std::vector<Station> stations, glm::vec3 frontHint, Weighting weighting, int segments,
         float capDepth) {
  return {Tube(Capped(std::move(stations), capDepth, capDepth, 2), frontHint,
               std::move(weighting)),
          segments};
}

Part Loop(std::vector<glm::vec3> path, float across, float deep, glm::vec3 hint,
          Weighting weighting, int segments) {
  std::vector<Station> stations;
  for (const glm::vec3& point : path) stations.push_back({point, across, deep});
  return {Tube(std::move(stations), hint, std::move(weighting), true), segments};
}

Part Hoop(const HoopShape& shape, Weighting weighting, int stations, int segments) {
  std::vector<glm::vec3> path;
  // Four stations give the front (+z), +x, back and -x. The first point is not repeated at the
  // end, because Loop closes the ring itself.
  for (int k = 0; k < stations; ++k) {
    const float angle = kTurn * static_cast<float>(k) / static_cast<float>(stations);
    path.push_back(shape.centre + glm::vec3(shape.radiusX * std::sin(angle),
                                            shape.rise * std::cos(angle),
                                            shape.radiusZ * std::cos(angle)));
  }
  // With up as the hint, Loop's `deep` runs vertically, which is what makes `high` the height.
  return Loop(std::move(path), shape.across, shape.high, {0.0f, 1.0f, 0.0f}, std::move(weighting),
              segments);
}

void AddBox(Mesh& mesh, glm::vec3 centre, glm::vec3 half, const UvRect& uv) {
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      glm::vec3 normal(0.0f);
      normal[axis] = sign;
      glm::vec3 a(0.0f);
      glm::vec3 b(0.0f);
      a[(axis + 1) % 3] = 1.0f;
      b[(axis + 2) % 3] = 1.0f;
      // Each face gets four corners of its own: sharing them between faces would allow only one
      // normal per corner and lose the flat look.
      std::uint32_t corners[4];
      const float steps[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (int c = 0; c < 4; ++c) {
        Vertex vertex;
        const glm::vec3 local = (normal + a * steps[c][0] + b * steps[c][1]) * half;
        vertex.position = centre + local;
        vertex.normal = normal;
        vertex.uv = {c == 1 || c == 2 ? uv.u1 : uv.u0, c >= 2 ? uv.v1 : uv.v0};
        corners[c] = mesh.Add(vertex);
      }
      mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
  }
}

}  // namespace tessaro::people
