/*
 * Gives navigation tests a scene with flat ground and short ways to add sources and agents and to
 * let time pass. A test places its objects, sends an agent off and calls Frames, which runs the
 * navigation update alone and not the rest of a scene's frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>

#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_mesh_world.h"
#include "engine/scene/scene.h"

namespace tessaro::engine {

// A started scene on a 20 x 20 ground whose top is y = 0, walked at 50 frames a second.
class NavTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  NavTest() {
    scene.Begin();
    // The ground is 1 thick and centred at -0.5, which puts its top at 0.
    Source("Ground", NavMeshArea::walkable, {0, -0.5f, 0}, {20, 1, 20});
  }

  NavMeshSource& Source(const std::string& name, NavMeshArea area, const glm::vec3& position,
                        const glm::vec3& size) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    auto* source = object.AddComponent<NavMeshSource>();
    // Area and size are set after the component joins the running scene, so the mesh has to be
    // built from these later values.
    source->area = area;
    source->size = size;
    return *source;
  }
  NavMeshAgent& Agent(const std::string& name, const glm::vec3& position) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    return *object.AddComponent<NavMeshAgent>();
  }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) scene.navigation().Update(kFrame);
  }

  Scene scene{"Navigation"};
};

}  // namespace tessaro::engine
