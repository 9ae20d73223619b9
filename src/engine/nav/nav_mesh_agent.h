#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessaro::engine {

class NavMesh;

// Walks its object over the scene's navigation mesh. Each frame it stands the object on the mesh
// (putting it back on when something else moved it) and moves it `speed` units per second along
// the shortest path to its destination, turning it to face the way it goes. A speed of 0 holds it
// where it is without forgetting the destination.
//
// The agent can be added and removed at run time; a new one steps onto the mesh at its object's
// place, and a removed one leaves its object where it stands, from the moment it is destroyed
// (also with Scene::Destroy, which takes it away only at the end of the frame).
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;             // units per second
  float angularSpeed = 120.0f;    // degrees per second
  float stoppingDistance = 0.0f;  // stops this far (along the path) before the destination
  bool updateRotation = true;

  template <class Visit>
  void Fields(Visit& v) {
    v("speed", speed);
    v("angularSpeed", angularSpeed);
    v("stoppingDistance", stoppingDistance);
    v("updateRotation", updateRotation);
  }

  std::optional<std::string> Problem() const;

  // Plans a walk to the point of the mesh nearest `target` (or, when that cannot be reached, the
  // nearest point that can). False when the agent or the target is not on the mesh; an agent that
  // is off the mesh sets out once it is put on it. The same destination again, while the agent
  // walks there, keeps the way planned (callers may set it every frame).
  bool SetDestination(const glm::vec3& target);
  const glm::vec3& destination() const { return destination_; }
  // A walk is planned and not finished.
  bool hasPath() const { return !corners_.empty(); }
  // Along the path, from where the agent stands; 0 without a path.
  float remainingDistance() const;
  bool isOnNavMesh() const { return placed_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMeshWorld;

  // One frame of walking; called by the navigation world.
  void Walk(const NavMesh& mesh, float deltaTime);
  // The mesh was built anew: the agent steps onto it and plans again.
  void MeshChanged() { placed_ = false; }
  // Stands the agent on the mesh unless it stands there already. False when it is off the mesh.
  bool Place(const NavMesh& mesh);
  void Plan(const NavMesh& mesh);
  void Advance(float distance);
  void Turn(const glm::vec3& heading, float deltaTime);
  void WritePosition();

  glm::vec3 destination_{0.0f};
  bool wantsDestination_ = false;
  bool needsPlan_ = false;
  std::vector<glm::vec3> corners_;  // the rest of the path, the destination last
  glm::vec3 position_{0.0f};
  glm::vec3 written_{0.0f};  // the object's position as the agent last left it
  bool placed_ = false;
  bool reportedOffMesh_ = false;
};

}  // namespace tessaro::engine
