// Primitive meshes: their sizes, that every triangle faces outwards (so that
// back-face culling keeps the outside), and mesh assets with bad data.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/Mesh.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Checks mesh geometry by measuring it: the primitives for size, winding and normals, bounds for
// transforms and ray hits, and mesh assets for loading and error reports. The primitive tests run
// once for each row of a table that pairs a type with its full size. The asset tests share a
// fixture that points the asset database at the test fixtures and empties its cache, so that each
// starts with a fresh load. The broken mesh is written to a temporary folder, added as another
// root and then removed.
struct PrimitiveCase {
  PrimitiveType type;
  // Full extents, not half. A zero in y or z also marks the shape as flat for the facing test.
  Vector3 size;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, HasTheConventionalSizeCentredOnItsOrigin) {
  const MeshData& mesh = PrimitiveMesh(GetParam().type);
  ASSERT_GT(mesh.TriangleCount(), 0U);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(mesh.bounds.Size()[axis], GetParam().size[axis], 1e-4F) << "axis " << axis;
    EXPECT_NEAR(mesh.bounds.center[axis], 0.0F, 1e-4F) << "axis " << axis;
  }
}

TEST_P(PrimitiveMeshTest, EveryTriangleFacesAwayFromTheInsideAndIsFlatShaded) {
  const MeshData& mesh = PrimitiveMesh(GetParam().type);
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
  // Exact comparison works because the zeros are literals in the table: y for the plane, z for the
  // quad.
  const bool flat = GetParam().size.y == 0.0F || GetParam().size.z == 0.0F;
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Vector3 a = mesh.positions[mesh.indices[t]];
    const Vector3 b = mesh.positions[mesh.indices[t + 1]];
    const Vector3 c = mesh.positions[mesh.indices[t + 2]];
    // Clockwise seen from the front in the left-handed world: this cross product points out.
    const Vector3 face = glm::normalize(glm::cross(b - a, c - a));
    // For a convex shape centred on the origin, the direction to a triangle's centre points
    // outwards, so a positive dot product means that it faces out. On a flat shape through the
    // origin that product is 0 and tells nothing, hence the fixed directions.
    const Vector3 centre = (a + b + c) / 3.0F;
    if (flat) {
      // A plane faces +Y, a quad faces the camera at -Z.
      const Vector3 expected = GetParam().type == PrimitiveType::Plane ? Vectors::Up : Vectors::Back;
      EXPECT_NEAR(glm::dot(face, expected), 1.0F, 1e-4F) << "triangle " << t / 3;
    } else {
      EXPECT_GT(glm::dot(face, centre), 0.0F) << "triangle " << t / 3 << " faces inwards";
    }
    // All three corner normals must equal the face normal. Corners on an edge between differently
    // facing triangles therefore cannot share a vertex, and a smoothly shaded sphere would fail.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(glm::dot(mesh.normals[mesh.indices[t + k]], face), 1.0F, 1e-4F);
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveMeshTest,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Box, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}},
                                           PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}}),
                         [](const auto& info) {
                           // The enum value serves as the index, so the names must stand in the
                           // same order as the enumerators.
                           return std::string(EnumNames<PrimitiveType>::names[static_cast<size_t>(info.param.type)]);
                         });

// The rounded figures: the sizes of the sphere and the capsule, triangles still facing out, and
// one outward unit normal per shared vertex (so light shades across faces instead of per facet).
TEST(SmoothPrimitiveMeshTest, SmoothSphereAndCapsuleShareOutwardNormalsAtTheSizesOfTheFlatOnes) {
  const struct {
    PrimitiveType smooth;
    PrimitiveType flat;
  } cases[] = {{PrimitiveType::SmoothSphere, PrimitiveType::Sphere},
               {PrimitiveType::SmoothCapsule, PrimitiveType::Capsule}};
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumNames<PrimitiveType>::names[static_cast<size_t>(c.smooth)]);
    const MeshData& mesh = PrimitiveMesh(c.smooth);
    const MeshData& flat = PrimitiveMesh(c.flat);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(mesh.bounds.Size()[axis], flat.bounds.Size()[axis], 1e-4F);
    EXPECT_GT(mesh.TriangleCount(), flat.TriangleCount()) << "finer than the flat one";
    // Device caches tell meshes apart by their id.
    EXPECT_NE(mesh.id, 0U);
    EXPECT_NE(mesh.id, flat.id);
    EXPECT_NE(PrimitiveMesh(PrimitiveType::SmoothSphere).id, PrimitiveMesh(PrimitiveType::SmoothCapsule).id);
    // Shared: fewer vertices than three per triangle.
    EXPECT_LT(mesh.positions.size(), mesh.indices.size() / 2);
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
      const Vector3 a = mesh.positions[mesh.indices[t]];
      const Vector3 b = mesh.positions[mesh.indices[t + 1]];
      const Vector3 cc = mesh.positions[mesh.indices[t + 2]];
      EXPECT_GT(glm::dot(glm::cross(b - a, cc - a), (a + b + cc) / 3.0F), 0.0F) << "triangle " << t / 3;
    }
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
      EXPECT_NEAR(glm::length(mesh.normals[v]), 1.0F, 1e-4F);
      // Outward: along the point's direction from the axis (the capsule's) or the centre (the sphere's).
      Vector3 from = mesh.positions[v];
      if (c.smooth == PrimitiveType::SmoothCapsule) from.y -= std::clamp(from.y, -0.5F, 0.5F);
      EXPECT_NEAR(glm::dot(mesh.normals[v], glm::normalize(from)), 1.0F, 1e-3F) << "vertex " << v;
    }
  }
}

TEST(BoundsTest, TransformedBoxAndRayHits) {
  // A centre and half extents. Scaling x by 2 turns 0.5 into 1, and the move puts the centre at 2,
  // so the box spans 1 to 3 in x.
  const Bounds unit{{0, 0, 0}, {0.5F, 0.5F, 0.5F}};
  const Matrix4 moved = glm::translate(Matrix4(1.0F), Vector3(2, 0, 0)) * glm::scale(Matrix4(1.0F), Vector3(2, 1, 1));
  const Bounds world = TransformBounds(unit, moved);
  EXPECT_FLOAT_EQ(world.Min().x, 1.0F);
  EXPECT_FLOAT_EQ(world.Max().x, 3.0F);
  // A ray from the left meets the box's near face; one passing above misses; one starting inside hits at 0.
  EXPECT_NEAR(*IntersectRay(world, Ray({-5, 0, 0}, {1, 0, 0})), 6.0F, 1e-5F);
  EXPECT_FALSE(IntersectRay(world, Ray({-5, 0.6F, 0}, {1, 0, 0})));
  EXPECT_FALSE(IntersectRay(world, Ray({-5, 0, 0}, {-1, 0, 0})));  // pointing away
  EXPECT_FLOAT_EQ(*IntersectRay(world, Ray({2, 0, 0}, {0, 0, 1})), 0.0F);
}

class MeshAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
    // Assets loaded by an earlier test would otherwise be reused, and their load would not report
    // anything to this one.
    AssetDatabase::ClearCache();
  }
};

TEST_F(MeshAssetTest, AuthoredMeshIsFlatShadedAndNamedFromARenderer) {
  LoadReport report;
  auto wedge = AssetDatabase::Load<MeshAsset>("TestWedge", report);
  ASSERT_TRUE(wedge) << report.ToString();
  EXPECT_TRUE(report.Ok()) << report.ToString();
  EXPECT_EQ(wedge->Data().TriangleCount(), 2U);
  // Two triangles with three corners of their own give 6 positions, even where the triangles share
  // an edge.
  EXPECT_EQ(wedge->Data().positions.size(), 6U);  // split per triangle
  EXPECT_NEAR(wedge->Data().bounds.Size().x, 2.0F, 1e-6F);
}

// The process id keeps test processes that run at the same time out of each other's folder.
TEST_F(MeshAssetTest, BrokenMeshesNameTheFieldAndDrawNothing) {
  // Broken on purpose, so it lives outside the fixtures (which must validate).
  const auto root = std::filesystem::temp_directory_path() / ("velmora-mesh-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "data");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the load reads it.
  std::ofstream(root / "data" / "TestBrokenMesh.json")
      << R"({ "type": "Mesh", "positions": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "triangles": [0, 1, 2, 0, 7, 1] })";
  AssetDatabase::AddRoot(root);
  LoadReport report;
  EXPECT_FALSE(AssetDatabase::Load<MeshAsset>("TestBrokenMesh", report));
  ASSERT_FALSE(report.Ok());
  const std::string summary = report.ToString();
  EXPECT_NE(summary.find("TestBrokenMesh"), std::string::npos) << summary;
  // Counted from 0, entry 4 of the list 0, 1, 2, 0, 7, 1 is the 7, while three positions allow 0
  // to 2. The report has to name that entry, not just the asset.
  EXPECT_NE(summary.find("triangles[4]"), std::string::npos) << summary;
  EXPECT_NE(summary.find("outside the 3 positions"), std::string::npos) << summary;

  // A renderer naming it has nothing to draw.
  MeshRef ref;
  // With the primitive cleared, the asset name is all the reference has to go by, so a failed load
  // must give null and not some default shape.
  ref.primitive.reset();
  ref.asset.name = "TestBrokenMesh";
  EXPECT_EQ(ref.Get(), nullptr);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Velmora::Tests
