/*
 * Answers position and path queries on a baked mesh through Detour. Both queries first snap their
 * points to the nearest polygon, and an empty mesh answers with no result. The members that need
 * the full DetourMesh type are defined here, because the header only declares it.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/nav/detour_mesh.h"

namespace tessaro::engine {

namespace {

// How far from the mesh a point may be and still find its nearest place on it, in units.
constexpr float kSearchExtents[3] = {3.0f, 3.0f, 3.0f};
// Limits both the polygons of a path and its corners, and sizes the stack buffers in FindPath.
constexpr int kMaxPathPolygons = 512;

glm::vec3 ToVec3(const float* point) {
  return {point[0], point[1], point[2]};
}

}  // namespace

NavMesh::NavMesh() = default;

NavMesh::NavMesh(std::unique_ptr<DetourMesh> detour) : detour_(std::move(detour)) {}

NavMesh::~NavMesh() = default;

bool NavMesh::empty() const {
  return detour_ == nullptr;
}

std::optional<glm::vec3> NavMesh::ClosestPoint(const glm::vec3& point) const {
  if (empty()) return std::nullopt;
  dtPolyRef polygon = 0;
  float nearest[3];
  const dtStatus status = detour_->query->findNearestPoly(&point.x, kSearchExtents,
                                                          &detour_->filter, &polygon, nearest);
  // Detour can succeed without finding a polygon in range; the reference is then 0 and `nearest`
  // holds nothing usable.
  if (dtStatusFailed(status) || polygon == 0) return std::nullopt;
  return ToVec3(nearest);
}

void NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to,
                       std::vector<glm::vec3>& corners) const {
  corners.clear();
  if (empty()) return;
  const dtNavMeshQuery& query = *detour_->query;
  const dtQueryFilter& filter = detour_->filter;
  dtPolyRef startPolygon = 0;
  dtPolyRef endPolygon = 0;
  float start[3];
  float end[3];
  query.findNearestPoly(&from.x, kSearchExtents, &filter, &startPolygon, start);
  query.findNearestPoly(&to.x, kSearchExtents, &filter, &endPolygon, end);
  if (startPolygon == 0 || endPolygon == 0) return;

  dtPolyRef polygons[kMaxPathPolygons];
  int polygonCount = 0;
  // Finds the corridor of polygons only; findStraightPath then pulls the corners tight inside it.
  query.findPath(startPolygon, endPolygon, start, end, &filter, polygons, &polygonCount,
                 kMaxPathPolygons);
  if (polygonCount == 0) return;
  // Unreachable (or a path longer than the limit): walk to the point nearest the goal.
  if (polygons[polygonCount - 1] != endPolygon) {
    query.closestPointOnPoly(polygons[polygonCount - 1], end, end, nullptr);
  }

  float points[kMaxPathPolygons * 3];
  int pointCount = 0;
  query.findStraightPath(start, end, polygons, polygonCount, points, nullptr, nullptr, &pointCount,
                         kMaxPathPolygons);
  // Point 0 is the snapped start, where the walker already stands, so it is left out.
  for (int index = 1; index < pointCount; ++index) corners.push_back(ToVec3(&points[index * 3]));
  // A walk with no further point still gets its end, so an empty result keeps meaning that no path
  // was found.
  if (corners.empty()) corners.push_back(ToVec3(end));
}

}  // namespace tessaro::engine
