// How many people a scene holds, for the benchmarks that measure a frame of the board scene with
// its crowd.
#pragma once

namespace tessaro::engine {
class Scene;
}  // namespace tessaro::engine

namespace tessaro::bench {

// The objects that carry a model's skeleton ("Armature") and an Animator to move it.
int PeopleIn(const engine::Scene& scene);

}  // namespace tessaro::bench
