/*
 * Builds the geometry of each mesh kind at a given size and checks it without a graphics context.
 * One parameter table feeds two tests: the first compares the bounds with the expected box, the
 * second walks the index list triangle by triangle to check winding and normals. A separate test
 * covers sizes for which ShapeGeometry returns an empty mesh.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/window/shape_geometry.h"

namespace tessaro::engine {
namespace {

struct ShapeCase {
  std::string name;
  MeshKind kind;
  glm::vec3 size;
  Bounds expected;
};

class ShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, FillsItsSizeExactly) {
  const ShapeCase& shape = GetParam();
  const Bounds bounds = ShapeGeometry(shape.kind, shape.size).bounds();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(bounds.min[axis], shape.expected.min[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(bounds.max[axis], shape.expected.max[axis], 1e-4f) << "axis " << axis;
  }
}

// Culling drops triangles wound the wrong way, so a single one would leave a hole.
TEST_P(ShapeTest, EveryTriangleFacesOutAlongItsNormals) {
  const MeshGeometry mesh = ShapeGeometry(GetParam().kind, GetParam().size);
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
    const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
    const MeshVertex& c = mesh.vertices.at(mesh.indices[i + 2]);
    // With vertices a, b, c in index order, the cross product points to the side from which they
    // run counter-clockwise, so its direction reveals the winding.
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // A zero-length face has no direction, and normalizing it below would give NaN.
    ASSERT_GT(glm::length(face), 1e-9f) << "degenerate triangle " << i / 3;
    const glm::vec3 normals = a.normal + b.normal + c.normal;
    // A cosine above 0.2 allows about 78 degrees between face and summed normals, which leaves
    // room for smooth shading on coarse curves.
    ASSERT_GT(glm::dot(glm::normalize(face), glm::normalize(normals)), 0.2f)
        << "triangle " << i / 3 << " faces inwards";
  }
  for (const MeshVertex& vertex : mesh.vertices) {
    ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
  }
}

const glm::vec3 kOdd{2.0f, 1.0f, 3.0f};
const Bounds kCentred{-kOdd * 0.5f, kOdd * 0.5f};

// The limb is the one shape here that hangs from its origin: a height of 1.5 runs from y = -1.5 to
// 0.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    testing::Values(
        ShapeCase{"box", MeshKind::box, kOdd, kCentred},
        ShapeCase{"sphere", MeshKind::sphere, kOdd, kCentred},
        ShapeCase{"cylinder", MeshKind::cylinder, kOdd, kCentred},
        ShapeCase{"capsule", MeshKind::capsule, {1, 3, 2}, {{-0.5f, -1.5f, -1}, {0.5f, 1.5f, 1}}},
        ShapeCase{"flat_capsule", MeshKind::capsule, {2, 1, 2}, {{-1, -0.5f, -1}, {1, 0.5f, 1}}},
        ShapeCase{"plane", MeshKind::plane, kOdd, {{-1, 0, -1.5f}, {1, 0, 1.5f}}},
        ShapeCase{"torus", MeshKind::torus, {2, 0.5f, 3}, {{-1, -0.25f, -1.5f}, {1, 0.25f, 1.5f}}},
        ShapeCase{"coin", MeshKind::coin, {2, 0.5f, 3}, {{-1, -0.25f, -1.5f}, {1, 0.25f, 1.5f}}},
        ShapeCase{"limb",
                  MeshKind::limb,
                  {0.4f, 1.5f, 0.3f},
                  {{-0.2f, -1.5f, -0.15f}, {0.2f, 0.0f, 0.15f}}}),
    [](const testing::TestParamInfo<ShapeCase>& test) { return test.param.name; });

TEST(ShapeGeometry, SizesThatCannotHoldTheShapeGiveNothing) {
  EXPECT_TRUE(ShapeGeometry(MeshKind::box, {1, 0, 1}).vertices.empty());
  EXPECT_TRUE(ShapeGeometry(MeshKind::sphere, {-1, 1, 1}).vertices.empty());
  EXPECT_TRUE(ShapeGeometry(MeshKind::plane, {0, 1, 1}).vertices.empty());
  // A plane has no height.
  EXPECT_FALSE(ShapeGeometry(MeshKind::plane, {1, 0, 1}).vertices.empty());
}

}  // namespace
}  // namespace tessaro::engine
