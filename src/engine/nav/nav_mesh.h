#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::engine {

struct DetourMesh;

// A box of the scene that the navigation mesh is built from, in world space.
struct NavMeshBox {
  glm::mat4 localToWorld{1.0f};
  glm::vec3 center{0.0f};  // in the box object's space
  glm::vec3 size{1.0f};
  bool walkable = true;  // false: an obstacle that agents go around
};

// The agents a mesh is built for.
struct NavMeshBakeSettings {
  float agentRadius = 0.5f;  // the mesh keeps this far from walls, edges and obstacles
  float agentHeight = 2.0f;  // the headroom an agent needs
  float maxClimb = 0.4f;     // the highest step an agent takes
  float maxSlope = 45.0f;    // degrees; steeper ground is not walkable
};

// Where agents can walk: the upward faces of the walkable boxes, less the obstacles' footprints
// and a border of the agent's radius. Built with Recast, searched with Detour.
class NavMesh {
 public:
  NavMesh();  // an empty mesh: nothing is walkable
  explicit NavMesh(std::unique_ptr<DetourMesh> detour);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Bakes a mesh. When the boxes hold no walkable ground the mesh is empty; when Recast or Detour
  // fail, `problem` says where and the mesh is empty.
  static std::unique_ptr<NavMesh> Bake(const std::vector<NavMeshBox>& boxes,
                                       const NavMeshBakeSettings& settings,
                                       std::string* problem = nullptr);

  bool empty() const;
  // The point of the mesh nearest to `point`, searched within a few units; none when the mesh is
  // farther away.
  std::optional<glm::vec3> ClosestPoint(const glm::vec3& point) const;
  // The corners of the shortest walk over the mesh from `from` to the point of the mesh nearest
  // `to`, ending with that point (or, when it cannot be reached, with the reachable point nearest
  // to it). Empty when `from` or `to` is off the mesh. Written into `corners`, whose storage is
  // kept, so that an agent planning again and again does not go to the heap.
  void FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const;

 private:
  std::unique_ptr<DetourMesh> detour_;  // null when empty
};

}  // namespace tessaro::engine
