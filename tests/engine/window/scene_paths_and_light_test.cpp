/*
 * Checks which texture paths may be read from a scenes folder and how a light's view of a box is
 * projected. The path rule is tested first on the text alone through StaysInsideFolder, then
 * through TextureFile on a real folder tree with symbolic links. The light test projects the
 * corners of a box and compares depths along the light's direction.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/window/shadow_map.h"
#include "engine/window/texture_cache.h"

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

// What counts is where the steps lead: "textures/../wood.png" goes down one and up one, so it
// stays inside, while "textures/../../secret.png" goes up once more than it went down.
INSTANTIATE_TEST_SUITE_P(Paths, TexturePathTest,
                         testing::Values(PathCase{"textures/wood.png", true},
                                         PathCase{"wood.png", true},
                                         PathCase{"textures/../wood.png", true},
                                         PathCase{"../secret.png", false},
                                         PathCase{"textures/../../secret.png", false},
                                         PathCase{"/etc/passwd", false}, PathCase{"", false}),
                         [](const auto& test) { return "path_" + std::to_string(test.index); });

// A symbolic link inside the scenes folder may not lead a texture out of it.
TEST(TextureFile, IsReadOnlyInsideTheScenesFolderOnceLinksAreFollowed) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's folders;
  // create_symlink would throw if a link were already there.
  const fs::path base =
      fs::path(testing::TempDir()) / ("tessaro-textures-" + std::to_string(::getpid()));
  const fs::path textures = base / "scenes" / "textures";
  fs::create_directories(textures);
  fs::create_directories(base / "outside");
  std::ofstream(base / "outside" / "secret.png") << "x";
  std::ofstream(textures / "wood.png") << "x";
  fs::create_symlink("wood.png", textures / "alias.png");
  // A relative link is resolved from the folder that holds it, so this one climbs from textures
  // through scenes to base and ends at outside/secret.png, a file that does exist.
  fs::create_symlink("../../outside/secret.png", textures / "leak.png");
  fs::create_symlink(base / "outside", textures / "away");
  fs::create_symlink("loop.png", textures / "loop.png");
  const struct {
    const char* path;
    const char* problem;  // empty: read from wood.png
  } cases[] = {
      {"textures/wood.png", ""},
      {"textures/alias.png", ""},
      {"textures/leak.png", "lies outside the scenes folder"},
      {"textures/away/secret.png", "lies outside the scenes folder"},
      {"textures/loop.png", "cannot be checked (Too many levels of symbolic links)"},
      {"../outside/secret.png", "not a path inside the scenes folder"},
  };
  for (const auto& each : cases) {
    std::string problem;
    const std::optional<fs::path> file = TextureFile(base / "scenes", each.path, problem);
    EXPECT_EQ(problem, each.problem) << each.path;
    const bool read = *each.problem == '\0';
    // Both the plain file and its alias must come back as the canonical path of wood.png, so the
    // result has its links already resolved.
    EXPECT_EQ(file, read ? std::optional(fs::canonical(textures / "wood.png")) : std::nullopt)
        << each.path;
  }
  fs::remove_all(base);
}

// Every point of the lit region must land in the shadow map, whichever way the light shines.
TEST(LightViewProjection, TakesInTheWholeBox) {
  const Bounds box{{-4, -0.5f, -3}, {6, 2, 5}};
  // Straight down and straight up are parallel to the usual up vector, a case where a look-at
  // matrix built on that vector has no sideways axis.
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
    // The two points lie one unit before and one unit beyond the centre along the light, whose
    // direction need not have unit length.
    const float nearer = (light * glm::vec4(centre - glm::normalize(direction), 1.0f)).z;
    const float farther = (light * glm::vec4(centre + glm::normalize(direction), 1.0f)).z;
    EXPECT_LT(nearer, farther);
  }
}

}  // namespace
}  // namespace tessaro::engine
