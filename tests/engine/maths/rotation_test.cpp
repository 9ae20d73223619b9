#include "engine/maths/rotation.h"

#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>
#include <string>

namespace tessaro::engine {
namespace {

const glm::vec3 kRight(1, 0, 0);
const glm::vec3 kLeft(-1, 0, 0);
const glm::vec3 kUp(0, 1, 0);
const glm::vec3 kDown(0, -1, 0);
const glm::vec3 kForward(0, 0, 1);

struct TurnCase {
  std::string name;
  glm::quat rotation;
  glm::vec3 from;
  glm::vec3 to;
};

class Turns : public testing::TestWithParam<TurnCase> {};

TEST_P(Turns, TurnsTheVector) {
  const TurnCase& c = GetParam();
  const glm::vec3 turned = c.rotation * c.from;
  EXPECT_LT(glm::length(turned - c.to), 1e-5f) << glm::to_string(turned);
}

INSTANTIATE_TEST_SUITE_P(
    Rotations, Turns,
    testing::Values(
        // About one axis: yaw turns forward to the right, pitch tips it down, roll turns up left.
        TurnCase{"yaw", AngleAxis(90, kUp), kForward, kRight},
        TurnCase{"pitch", AngleAxis(90, kRight), kForward, kDown},
        TurnCase{"roll", AngleAxis(90, kForward), kUp, kLeft},
        TurnCase{"negative_yaw", AngleAxis(-90, kUp), kForward, kLeft},
        TurnCase{"long_axis", AngleAxis(90, glm::vec3(0, 7, 0)), kForward, kRight},
        TurnCase{"zero_axis_no_turn", AngleAxis(90, glm::vec3(0)), kForward, kForward},
        TurnCase{"euler_single", Euler(0, 90, 0), kForward, kRight},
        // Order: Z first, then X, then Y, about the world axes.
        TurnCase{"x_before_y", Euler(90, 90, 0), kForward, kDown},
        TurnCase{"z_before_y", Euler(0, 90, 90), kUp, kForward},
        TurnCase{"z_before_x", Euler(90, 0, 90), kUp, kLeft},
        TurnCase{"euler_vector", Euler(glm::vec3(90, 90, 0)), kForward, kDown},
        // A camera pitched up 30 degrees and held 1 unit behind its target sits above it.
        TurnCase{"orbit_pitch", Euler(30, 0, 0), glm::vec3(0, 0, -1),
                 glm::vec3(0, 0.5f, -0.8660254f)}),
    [](const testing::TestParamInfo<TurnCase>& test) { return test.param.name; });

}  // namespace
}  // namespace tessaro::engine
