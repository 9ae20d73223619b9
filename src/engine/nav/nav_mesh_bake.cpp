/*
 * Bakes boxes into a searchable mesh in one pass through a Baker, whose fields carry each stage's
 * result to the next. Boxes become triangles, then a voxel field, from which obstacles are cut
 * before polygons are built and handed to Detour. The order is fixed, since each stage reads what
 * the one before it left. A stage that fails ends the bake with a problem text, while a lack of
 * walkable ground ends it without one.
 */
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/box_geometry.h"
#include "engine/nav/detour_mesh.h"
#include "engine/nav/nav_mesh.h"

namespace tessaro::engine {

namespace {

// The finest grid: a third of the agent's radius per cell, as long as the scene fits in this many
// cells along its longer side.
constexpr int kMaxCellsAcross = 2048;
// Detour accepts at most six vertices per polygon, so a larger value would make the mesh data fail
// to build.
constexpr int kMaxVerticesPerPolygon = 6;
// Size of the node pool for path searches; a search that uses it up returns a partial path.
constexpr int kSearchNodes = 2048;
// The default query filter accepts a polygon only if it has some flag set.
constexpr unsigned short kWalkFlag = 1;

// Makes a Recast free function the deleter of a unique_ptr, so early returns release what was
// allocated.
template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* object) const { Free(object); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield,
                    RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

rcConfig MakeConfig(const Triangles& triangles, const NavMeshBakeSettings& settings) {
  rcConfig config{};
  rcCalcBounds(triangles.vertices.data(), triangles.vertexCount(), config.bmin, config.bmax);
  const float across = std::max(config.bmax[0] - config.bmin[0], config.bmax[2] - config.bmin[2]);
  // The larger value wins: a radius of 0.5 alone asks for cells of about 0.17, but a scene 1024
  // units across gets 1024 / 2048 = 0.5, which bounds the grid's memory and time.
  config.cs = std::max(settings.agentRadius / 3.0f, across / kMaxCellsAcross);
  config.ch = config.cs * 0.5f;
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  config.walkableSlopeAngle = settings.maxSlope;
  // Limits in world units become whole cells, rounded to the cautious side: headroom and radius
  // up, climb down. With cs 0.5 and ch 0.25, a height of 2 is 8 cells, a climb of 0.4 is 1.6 and
  // becomes 1, and a radius of 0.5 is 1 cell.
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
  config.maxSimplificationError = 1.3f;
  // Region sizes are counted in cells, so the ground area they cover grows with the cell size.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = kMaxVerticesPerPolygon;
  config.detailSampleDist = config.cs * 6.0f;
  config.detailSampleMaxError = config.ch;
  return config;
}

// One bake: the Recast steps from triangles to polygons, then the Detour mesh.
struct Baker {
  Baker(const std::vector<NavMeshBox>& sourceBoxes, const NavMeshBakeSettings& bakeSettings)
      : boxes(sourceBoxes), settings(bakeSettings) {}

  // Held by reference, so the caller's boxes and settings must outlive the Baker.
  const std::vector<NavMeshBox>& boxes;
  const NavMeshBakeSettings& settings;
  // False turns off Recast's logging and timers.
  rcContext context{false};
  rcConfig config{};
  Triangles triangles;
  CompactHeightfield field;
  PolyMesh polygons;
  PolyMeshDetail detail;

  // The baked mesh, or nullptr: with `problem` set when a step failed, without when there is
  // nothing to walk on.
  std::unique_ptr<DetourMesh> Run(std::string& problem);
  void AddBoxes();
  bool Rasterize();
  void MarkObstacles();
  bool BuildPolygons();
  std::unique_ptr<DetourMesh> MakeDetour(std::string& problem);
};

std::unique_ptr<DetourMesh> Baker::Run(std::string& problem) {
  // Also true for an empty list, so the bounds are never computed from no vertices.
  if (std::none_of(boxes.begin(), boxes.end(),
                   [](const NavMeshBox& box) { return box.walkable; })) {
    return nullptr;
  }
  AddBoxes();
  config = MakeConfig(triangles, settings);
  if (!Rasterize()) {
    problem = "Recast could not voxelise the walkable boxes";
    return nullptr;
  }
  // Must come before BuildPolygons, whose erosion then keeps the agent's radius away from
  // obstacles as well as from outer edges.
  MarkObstacles();
  if (!BuildPolygons()) {
    problem = "Recast could not build the walkable polygons";
    return nullptr;
  }
  // Erosion and region filtering can leave nothing; that is an empty mesh, not a failure, and
  // Detour would refuse to build data from it.
  if (polygons->npolys == 0) return nullptr;
  return MakeDetour(problem);
}

// Every face of every box; the upward faces of walkable boxes that are not too steep are walkable.
void Baker::AddBoxes() {
  for (const NavMeshBox& box : boxes) {
    // Marking covers just this box's triangles: for the second box `first` is 12, so its indices
    // start at 36. The whole vertex array is still passed, because indices count from its
    // beginning. Obstacle faces keep their unwalkable area but are rasterised too, so they still
    // take up space.
    const int first = triangles.triangleCount();
    AddBox(box, triangles);
    if (!box.walkable) continue;
    // Tests the upward part of each triangle's normal against the cosine of the slope, about 0.71
    // for 45 degrees. This depends on AddBox's outward winding: a top face gives 1 and a bottom
    // face -1.
    rcMarkWalkableTriangles(&context, settings.maxSlope, triangles.vertices.data(),
                            triangles.vertexCount(), &triangles.indices[first * 3],
                            triangles.triangleCount() - first,
                            &triangles.areas[static_cast<std::size_t>(first)]);
  }
}

bool Baker::Rasterize() {
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                     config.bmax, config.cs, config.ch)) {
    return false;
  }
  if (!rcRasterizeTriangles(&context, triangles.vertices.data(), triangles.vertexCount(),
                            triangles.indices.data(), triangles.areas.data(),
                            triangles.triangleCount(), *solid, config.walkableClimb)) {
    return false;
  }
  // This filter can make spans walkable, for steps low enough to climb, so it runs before the two
  // that take walkable spans away at ledges and under low ceilings.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
  field.reset(rcAllocCompactHeightfield());
  // The compact field holds the open space above the solid spans and is all that later stages use;
  // the solid one is freed on return.
  return field && rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                            *solid, *field);
}

// Nothing inside an obstacle's outline and height (from a step below it) is walkable.
void Baker::MarkObstacles() {
  for (const NavMeshBox& box : boxes) {
    if (box.walkable) continue;
    const std::array<glm::vec3, 8> corners = Corners(box);
    // These are iterators into `corners`, which has to stay alive while they are read.
    const auto [low, high] =
        std::minmax_element(corners.begin(), corners.end(),
                            [](const glm::vec3& a, const glm::vec3& b) { return a.y < b.y; });
    const std::vector<float> outline = Footprint(box);
    // The range starts one climb below the box: an obstacle from height 0 to 2 with a climb of 0.4
    // clears from -0.4 to 2, which takes in the ground it stands on.
    rcMarkConvexPolyArea(&context, outline.data(), static_cast<int>(outline.size() / 3),
                         low->y - settings.maxClimb, high->y, RC_NULL_AREA, *field);
  }
}

bool Baker::BuildPolygons() {
  // Erosion has to come first, as the distance field measures from the eroded border, and the
  // regions grow from that field. The 0 is the border size, as the whole scene is one tile.
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *field) ||
      !rcBuildDistanceField(&context, *field) ||
      !rcBuildRegions(&context, *field, 0, config.minRegionArea, config.mergeRegionArea)) {
    return false;
  }
  ContourSet contours(rcAllocContourSet());
  polygons.reset(rcAllocPolyMesh());
  detail.reset(rcAllocPolyMeshDetail());
  // The chain stops at the first failure, so no step reads a result that was not built. Contours
  // are needed only to make the polygons and are freed on return.
  return contours && polygons && detail &&
         rcBuildContours(&context, *field, config.maxSimplificationError, config.maxEdgeLen,
                         *contours) &&
         rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
         rcBuildPolyMeshDetail(&context, *polygons, *field, config.detailSampleDist,
                               config.detailSampleMaxError, *detail);
}

std::unique_ptr<DetourMesh> Baker::MakeDetour(std::string& problem) {
  for (int index = 0; index < polygons->npolys; ++index) {
    // Recast leaves the flags at zero; without this the query filter would reject the polygons and
    // searches would find nothing.
    polygons->flags[index] = polygons->areas[index] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  }
  // Zeroed first, so the optional inputs not set below, such as off-mesh connections, count as
  // absent.
  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes these three in world units, unlike the cell counts in `config`.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.maxClimb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  // The bounding volume tree lets nearest-polygon searches skip most of the tile.
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  // Copies the polygon data into one block, so the finished mesh does not depend on the Baker's
  // buffers.
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    problem = "the walkable area is too detailed for one navigation mesh";
    return nullptr;
  }
  auto detour = std::make_unique<DetourMesh>();
  detour->mesh.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh takes over `data` once init succeeds; until then it belongs to
  // this function, which is why the failure branch frees it.
  if (!detour->mesh || dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    problem = "Detour refused the navigation mesh";
    return nullptr;
  }
  detour->query.reset(dtAllocNavMeshQuery());
  // The query keeps a plain pointer to the mesh. DetourMesh declares the query after the mesh, so
  // it is destroyed first.
  if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh.get(), kSearchNodes))) {
    problem = "Detour could not search the navigation mesh";
    return nullptr;
  }
  return detour;
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Bake(const std::vector<NavMeshBox>& boxes,
                                       const NavMeshBakeSettings& settings, std::string* problem) {
  Baker baker(boxes, settings);
  std::string failure;
  // A null result is wrapped as well, so callers get a NavMesh object either way and tell the
  // cases apart with empty() and the problem text.
  auto baked = std::make_unique<NavMesh>(baker.Run(failure));
  // Written on success too, as an empty string, so text from an earlier bake does not linger.
  if (problem != nullptr) *problem = failure;
  return baked;
}

}  // namespace tessaro::engine
