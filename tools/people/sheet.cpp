/*
 * Samples a part's tube into a grid of vertices, columns round it by phi and rows along it by s,
 * and joins them into quads. AddSheet lays the outer layer first; a thickness adds a second, lower
 * layer and rims between the two. Both layers come from the same part and sheet, so equal row and
 * column numbers lie one below the other, and the rims rely on that. AddWholePart is the same path
 * with a sheet covering the full tube.
 */
#include "people/sheet.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace tessaro::people {
namespace {

// A station closer to either edge than this share of the sheet's length gets no row, as it would
// only make a sliver beside the edge row.
constexpr float kCloseRows = 0.05f;

// The sheet's vertices before they go into the mesh, row by row from the `from` edge.
struct Grid {
  int columns = 0;
  std::vector<float> rows;  // fractions from the `from` edge (0) to the `to` edge (1)
  std::vector<Vertex> vertices;

  // A row holds columns + 1 vertices: on a whole turn the first and last share a place but need
  // different u. With 12 columns, row 2, column 3 is vertex 2 * 13 + 3 = 29.
  const Vertex& At(std::size_t row, int column) const {
    return vertices[row * (columns + 1) + column];
  }
};

// The small allowance keeps rounding in the angles from making a closed sheet look open.
bool IsWholeTurn(const Sheet& sheet) { return sheet.phiTo - sheet.phiFrom >= kTurn - 1e-4f; }

// Rows fall on the tube's stations wherever the sheet's edges allow, so that a garment's rings
// lie exactly over the body's.
Grid GridOf(const Part& part, const Sheet& sheet) {
  Grid grid;
  // The columns follow the share of the turn covered: a quarter turn of a 12-segment part gets 3,
  // or 6 with two columns per segment, and never fewer than 2.
  const float span = (sheet.phiTo - sheet.phiFrom) / kTurn;
  grid.columns =
      std::max(2, static_cast<int>(std::lround(span * part.segments * sheet.columnsPerSegment)));
  // Rows are chosen at the middle angle and shared by every column, so under a sloping edge they
  // meet the stations only there. From s = 1.5 to 4, stations 2 and 3 give the rows 0, 0.2, 0.6,
  // 1; stations 1 and 4 fall outside the limits.
  const float middle = 0.5f * (sheet.phiFrom + sheet.phiTo);
  const float from = sheet.from(middle);
  const float length = sheet.to(middle) - from;
  const int first = static_cast<int>(std::floor(std::min(from, from + length)));
  const int last = static_cast<int>(std::ceil(std::max(from, from + length)));
  grid.rows.push_back(0.0f);
  for (int station = first; station <= last; ++station) {
    const float fraction = (static_cast<float>(station) - from) / length;
    if (fraction > kCloseRows && fraction < 1.0f - kCloseRows) grid.rows.push_back(fraction);
  }
  grid.rows.push_back(1.0f);
  // When `to` lies below `from` the length is negative and rising stations give falling fractions,
  // so the rows must be put back in order.
  std::sort(grid.rows.begin(), grid.rows.end());
  return grid;
}

Vertex SheetVertex(const Part& part, const Sheet& sheet, const Grid& grid, int column,
                   float fraction, float lift) {
  const float across = static_cast<float>(column) / grid.columns;
  const float phi = sheet.phiFrom + (sheet.phiTo - sheet.phiFrom) * across;
  // Both edges are read again at this column's own angle, and the fraction is stretched between
  // them: edges at 2 and 4 put fraction 0.5 at s = 3.
  const float from = sheet.from(phi);
  const float s = from + (sheet.to(phi) - from) * fraction;
  Vertex vertex;
  vertex.normal = part.tube.Normal(s, phi);
  vertex.position = part.tube.Point(s, phi) + vertex.normal * lift;
  vertex.uv = {sheet.uv.u0 + (sheet.uv.u1 - sheet.uv.u0) * across,
               sheet.uv.v0 + (sheet.uv.v1 - sheet.uv.v0) * fraction};
  vertex.influences = part.tube.Weights(s, phi).Resolve();
  return vertex;
}

Grid Layer(const Part& part, const Sheet& sheet, float lift) {
  Grid grid = GridOf(part, sheet);
  for (float fraction : grid.rows) {
    for (int column = 0; column <= grid.columns; ++column) {
      grid.vertices.push_back(SheetVertex(part, sheet, grid, column, fraction, lift));
    }
  }
  return grid;
}

void AddFace(Mesh& mesh, const Grid& grid, bool facingIn) {
  // Neighbouring quads share these vertices, which keeps the shading smooth across the face. The
  // indices follow the grid's order, so the same row and column arithmetic finds them.
  std::vector<std::uint32_t> indices;
  for (Vertex vertex : grid.vertices) {
    if (facingIn) vertex.normal = -vertex.normal;
    indices.push_back(mesh.Add(vertex));
  }
  const int width = grid.columns + 1;
  const auto at = [&](std::size_t row, int column) { return indices[row * width + column]; };
  for (std::size_t row = 0; row + 1 < grid.rows.size(); ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      mesh.AddQuad(at(row, column), at(row, column + 1), at(row + 1, column + 1),
                   at(row + 1, column));
    }
  }
}

// One edge of a solid sheet: its outer vertices, the inner ones below them, and the outer ones
// one step into the sheet (which say which way the rim faces).
struct EdgeLine {
  std::vector<Vertex> outer;
  std::vector<Vertex> inner;
  std::vector<Vertex> beside;
};

// A band from the outer edge down to the inner one, facing away from the sheet.
void AddRim(Mesh& mesh, const EdgeLine& edge) {
  const glm::vec3 start = edge.outer.front().position;
  const bool collapsed = std::all_of(edge.outer.begin(), edge.outer.end(), [&](const Vertex& v) {
    return glm::distance(v.position, start) < 1e-5f;
  });
  if (collapsed) return;  // the edge is a pole
  std::vector<std::uint32_t> top;
  std::vector<std::uint32_t> bottom;
  for (std::size_t i = 0; i < edge.outer.size(); ++i) {
    // Points from the neighbour inside the sheet out over the edge. Where the two coincide there
    // is no direction to normalise, so the surface normal stands in.
    const glm::vec3 away = edge.outer[i].position - edge.beside[i].position;
    const glm::vec3 normal =
        glm::length(away) > 1e-6f ? glm::normalize(away) : edge.outer[i].normal;
    // The rim takes copies with its own normal, giving a crease at the edge; position, uv and
    // influences stay those of the layers, so the rim moves with them.
    Vertex up = edge.outer[i];
    Vertex down = edge.inner[i];
    up.normal = normal;
    down.normal = normal;
    top.push_back(mesh.Add(up));
    bottom.push_back(mesh.Add(down));
  }
  for (std::size_t i = 0; i + 1 < top.size(); ++i) {
    mesh.AddQuad(top[i], top[i + 1], bottom[i + 1], bottom[i]);
  }
}

EdgeLine RowEdge(const Grid& outer, const Grid& inner, std::size_t row, std::size_t besideRow) {
  EdgeLine edge;
  for (int column = 0; column <= outer.columns; ++column) {
    edge.outer.push_back(outer.At(row, column));
    edge.inner.push_back(inner.At(row, column));
    edge.beside.push_back(outer.At(besideRow, column));
  }
  return edge;
}

EdgeLine ColumnEdge(const Grid& outer, const Grid& inner, int column, int besideColumn) {
  EdgeLine edge;
  for (std::size_t row = 0; row < outer.rows.size(); ++row) {
    edge.outer.push_back(outer.At(row, column));
    edge.inner.push_back(inner.At(row, column));
    edge.beside.push_back(outer.At(row, besideColumn));
  }
  return edge;
}

void AddRims(Mesh& mesh, const Sheet& sheet, const Grid& outer, const Grid& inner) {
  // Rows 0 and 1 always exist and there are at least two columns, so every edge has a neighbour to
  // look at. A whole turn has no side rims because its first and last columns meet.
  const std::size_t lastRow = outer.rows.size() - 1;
  AddRim(mesh, RowEdge(outer, inner, 0, 1));
  AddRim(mesh, RowEdge(outer, inner, lastRow, lastRow - 1));
  if (IsWholeTurn(sheet)) return;
  AddRim(mesh, ColumnEdge(outer, inner, 0, 1));
  AddRim(mesh, ColumnEdge(outer, inner, outer.columns, outer.columns - 1));
}

}  // namespace

Edge Level(float s) {
  return [s](float) { return s; };
}

void AddSheet(Mesh& mesh, const Part& part, const Sheet& sheet) {
  const Grid outer = Layer(part, sheet, sheet.offset);
  AddFace(mesh, outer, false);
  if (sheet.thickness <= 0.0f) return;
  // Needed even when the inside is not drawn, because the rims end on its vertices.
  const Grid inner = Layer(part, sheet, sheet.offset - sheet.thickness);
  if (sheet.insideShows) AddFace(mesh, inner, true);
  AddRims(mesh, sheet, outer, inner);
}

void AddWholePart(Mesh& mesh, const Part& part, const UvRect& uv) {
  Sheet sheet;
  sheet.to = Level(part.tube.end());
  sheet.uv = uv;
  AddSheet(mesh, part, sheet);
}

}  // namespace tessaro::people
