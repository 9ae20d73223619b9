#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "people/sheet.h"

namespace tessaro::people {

// Every point moved by `joint` alone.
Weighting Rigid(int joint);

// A closed egg from `start` to `end`, `side` by `front` across its middle.
Part Blob(glm::vec3 start, glm::vec3 end, float side, float front, glm::vec3 frontHint,
          Weighting weighting, int segments);

// A tube through `stations` with rounded ends.
Part Rod(std::vector<Station> stations, glm::vec3 frontHint, Weighting weighting, int segments,
         float capDepth);

// A closed ring through `path`, its cross-section `across` wide (half, square to `hint`) and
// `deep` (half, along `hint`).
Part Loop(std::vector<glm::vec3> path, float across, float deep, glm::vec3 hint,
          Weighting weighting, int segments);

// A closed ring round `centre`: its path an ellipse `radiusX` by `radiusZ` through `stations`
// points, `rise` higher in front and as much lower behind (0: level), its cross-section `across`
// wide (half, out from the centre) and `high` tall (half).
struct HoopShape {
  glm::vec3 centre{0.0f};
  float radiusX = 0.1f;
  float radiusZ = 0.1f;
  float across = 0.01f;
  float high = 0.01f;
  float rise = 0.0f;
};
Part Hoop(const HoopShape& shape, Weighting weighting, int stations, int segments);

// A box `half` sizes about `centre`, square to the axes, flat-faced, every face mapped onto `uv`.
void AddBox(Mesh& mesh, glm::vec3 centre, glm::vec3 half, const UvRect& uv);

}  // namespace tessaro::people
