#pragma once

#include <functional>
#include <numbers>
#include <vector>

#include "people/mesh.h"
#include "people/tube.h"

namespace tessaro::people {

inline constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// A tube and how finely it is cut round (the body part and every garment over it alike).
struct Part {
  Tube tube;
  int segments = 12;
};

// Where a sheet lands in its picture: u goes from u0 to u1 round the tube (as phi goes from
// phiFrom to phiTo), v from v0 at the sheet's `from` edge to v1 at its `to` edge.
struct UvRect {
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 1.0f;
  float v1 = 1.0f;
};

// Where a sheet ends along its tube (an s) at each angle round it; Level is the same all round.
using Edge = std::function<float(float phi)>;
Edge Level(float s);

// A piece of a part's surface, lifted `offset` off it along its normals: the part itself
// (offset 0), or a garment, a hair cut or a beard over it. The sheet spans phi from phiFrom to
// phiTo (a whole turn closes it round the tube) and s from `from(phi)` to `to(phi)`.
//
// With a thickness the sheet is a solid layer: its open edges get rims down to `offset -
// thickness`, so that no gap shows between the garment and the body, and `insideShows` draws its
// inner face as well (a curtain of hair seen from the front).
struct Sheet {
  float phiFrom = 0.0f;
  float phiTo = kTurn;
  Edge from = Level(0.0f);
  Edge to = Level(0.0f);
  float offset = 0.0f;
  float thickness = 0.0f;
  bool insideShows = false;
  UvRect uv;
  // Columns per segment of the part (more for an edge that winds round it, like straps).
  int columnsPerSegment = 1;
};

void AddSheet(Mesh& mesh, const Part& part, const Sheet& sheet);

// The whole part as one closed surface, mapped onto `uv`.
void AddWholePart(Mesh& mesh, const Part& part, const UvRect& uv);

}  // namespace tessaro::people
