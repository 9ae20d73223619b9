/*
 * Checks two things on their own: which texture paths stay inside the scenes folder, and whether a
 * light's view projection covers a box. The path test runs once per table row and prints the path
 * when it fails. The light test projects the box's eight corners for four directions, then
 * compares the depth of two points on either side of the centre.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/texture_cache.h"

namespace tessaro::engine {
namespace {

struct PathCase {
  const char* path;
  bool inside;
};

class TexturePathTest : public testing::TestWithParam<PathCase> {};

TEST_P(TexturePathTest, OnlyPathsInsideTheScenesFolderAreRead) {
  EXPECT_EQ(StaysInsideFolder(GetParam().path), GetParam().inside) << GetParam().path;
}

// What counts is where a path ends up, not whether it contains "..": "textures/../wood.png" goes
// down one folder and back up, while a second ".." climbs out.
INSTANTIATE_TEST_SUITE_P(Paths, TexturePathTest,
                         testing::Values(PathCase{"textures/wood.png", true},
                                         PathCase{"wood.png", true},
                                         PathCase{"textures/../wood.png", true},
                                         PathCase{"../secret.png", false},
                                         PathCase{"textures/../../secret.png", false},
                                         PathCase{"/etc/passwd", false}, PathCase{"", false}),
                         [](const auto& info) { return "path_" + std::to_string(info.index); });

// Every point of the lit region must land in the shadow map, whichever way the light shines.
TEST(LightViewProjection, TakesInTheWholeBox) {
  // The box is uneven and centred on (1, 0.75, 1), so a projection built around the origin would
  // lose corners.
  const Bounds box{{-4, -0.5f, -3}, {6, 2, 5}};
  // Straight down and straight up run parallel to the y axis, where a view built with y as its up
  // vector would break down. The slanted directions are not of unit length.
  const glm::vec3 directions[] = {{0, -1, 0}, {0.3f, -1, 0.4f}, {1, -0.2f, 0}, {0, 1, 0}};
  for (const glm::vec3& direction : directions) {
    const glm::mat4 light = LightViewProjection(box, direction);
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec4 clip = light * glm::vec4(box.Corner(corner), 1.0f);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(std::abs(clip[axis] / clip.w), 1.0f) << "axis " << axis << " corner " << corner;
      }
    }
    // Points nearer the light have smaller depth.
    const glm::vec3 centre = box.center();
    // The z values are compared without a divide by w, which is fair as long as both points get
    // the same w.
    const float nearer = (light * glm::vec4(centre - glm::normalize(direction), 1.0f)).z;
    const float farther = (light * glm::vec4(centre + glm::normalize(direction), 1.0f)).z;
    EXPECT_LT(nearer, farther);
  }
}

}  // namespace
}  // namespace tessaro::engine
