/*
 * Holds raw pointers to a scene's sources and agents, and bakes the mesh lazily. Changed sources
 * or settings only set stale_; the next mesh() call, in Update at the latest, bakes once for all
 * of them. The lists own nothing, so components must be removed before they are destroyed.
 */
#include "engine/nav/nav_mesh_world.h"

#include <algorithm>
#include <string>

#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/runtime/log.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {

NavMeshWorld::NavMeshWorld() : mesh_(std::make_unique<NavMesh>()) {}

NavMeshWorld::~NavMeshWorld() = default;

NavMeshWorld& NavMeshWorld::Of(Scene& scene) {
  if (NavMeshWorld* world = Find(scene)) return *world;
  auto installed = std::make_unique<NavMeshWorld>();
  NavMeshWorld& world = *installed;
  scene.SetNavigation(std::move(installed));
  return world;
}

NavMeshWorld* NavMeshWorld::Find(const Scene& scene) {
  // The cast gives nullptr when the scene holds another kind of NavigationWorld, which is how Of
  // knows it must install one.
  return dynamic_cast<NavMeshWorld*>(&scene.navigation());
}

const NavMesh& NavMeshWorld::mesh() {
  if (!stale_) return *mesh_;
  // Cleared before baking, so a failed bake is not tried again every frame, and a mesh() call made
  // from MeshChanged returns the new mesh instead of recursing.
  stale_ = false;
  std::vector<NavMeshBox> boxes;
  for (const NavMeshSource* source : sources_) boxes.push_back(source->box());
  std::string problem;
  // The old mesh dies here, and references from earlier mesh() calls with it.
  mesh_ = NavMesh::Bake(boxes, settings_, &problem);
  if (!problem.empty()) Log::Shared().Error("navigation mesh: " + problem);
  for (NavMeshAgent* agent : agents_) agent->MeshChanged();
  return *mesh_;
}

void NavMeshWorld::Update(float deltaTime) {
  const NavMesh& current = mesh();
  for (NavMeshAgent* agent : agents_) {
    if (!agent->destroyRequested()) agent->Walk(current, deltaTime);
  }
}

void NavMeshWorld::SetBakeSettings(const NavMeshBakeSettings& settings) {
  settings_ = settings;
  stale_ = true;
}

void NavMeshWorld::AddSource(NavMeshSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) != sources_.end()) return;
  sources_.push_back(&source);
  stale_ = true;
}

void NavMeshWorld::RemoveSource(NavMeshSource& source) {
  if (std::erase(sources_, &source) > 0) stale_ = true;
}

void NavMeshWorld::AddAgent(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavMeshWorld::RemoveAgent(NavMeshAgent& agent) {
  std::erase(agents_, &agent);
}

}  // namespace tessaro::engine
