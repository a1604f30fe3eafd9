// Bodies and colliders authored in data: their fields, and errors that name
// where a bad value is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/common/PhysicsHelpers.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;
namespace fs = std::filesystem;

TEST(PhysicsDataTest, APrefabAuthorsBodiesAndCollidersAndTheCopyKeepsThem) {
  // The database has to know the asset folder before a prefab can be loaded by name.
  AssetDatabase::Initialize({fs::path(VELMORA_TEST_FIXTURES) / "assets"});
  World world;
  auto prefab = Prefab::Load("TestCrate");
  ASSERT_TRUE(prefab);
  GameObject* crate = Instantiate(*prefab);
  // The copy is made from the live object and not from the prefab, and it goes through the same
  // checks, so a field that copying drops would fail in the second round of the loop.
  GameObject* copy = Instantiate(*crate);
  for (GameObject* object : {crate, copy}) {
    auto* body = object->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Mass(), 3.0F);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->UseGravity());
    EXPECT_EQ(body->Constraints(), RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
    auto* box = object->GetComponent<BoxCollider>();
    EXPECT_EQ(box->Center(), Vector3(0, 0.5F, 0));
    EXPECT_EQ(box->Size(), Vector3(1, 2, 1));
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_FALSE(object->GetComponent<SphereCollider>()->Enabled());
    auto* handle = object->GetTransform().Find("Handle")->GetGameObject().GetComponent<CapsuleCollider>();
    EXPECT_EQ(handle->Direction(), 0);
    // The handle is a child whose collider belongs to the body on the crate above it. In the copy
    // this has to be the copy's own body, not that of the object it was copied from.
    EXPECT_EQ(handle->AttachedRigidbody(), body);
  }
  // The disabled sphere is not in the world: a ray through the crate's centre meets the box only.
  const auto hits = Physics::RaycastAll(Ray({0, 0.5F, -5}, Vectors::Forward), 10.0F);
  // Without this check an empty result would pass the loop below without testing anything.
  ASSERT_FALSE(hits.empty());
  for (const auto& hit : hits) EXPECT_EQ(dynamic_cast<SphereCollider*>(hit.collider), nullptr);
}

// A broken component as JSON and the pieces of text that must all appear in the report.
struct BadFieldCase {
  const char* name;
  const char* component;
  std::vector<std::string> mentions;
};

void PrintTo(const BadFieldCase& c, std::ostream* os) { *os << c.name; }

class PhysicsBadFieldTest : public ::testing::TestWithParam<BadFieldCase> {};

TEST_P(PhysicsBadFieldTest, NamesTheFileObjectComponentAndField) {
  // The case name gives each case its own folder, so cases run side by side do not disturb each
  // other. Clearing it first removes what an interrupted run left behind.
  const fs::path root = fs::temp_directory_path() / ("velmora-physics-bad-" + std::string(GetParam().name));
  fs::remove_all(root);
  fs::create_directories(root / "prefabs");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the database reads the folder. The component sits on a child, so the report has to name
  // the nested object and not just the file.
  std::ofstream(root / "prefabs" / "Bad.json")
      << R"({ "name": "Bad", "children": [ { "name": "Part", "components": [ )" << GetParam().component << " ] } ] }";
  AssetDatabase::Initialize({root});
  LoadReport report;
  {
    // The world lives only for the validation and is gone before the folder is deleted.
    World world;
    Validation::Run(report);
  }
  // The folder is removed before the checks, because a failing ASSERT returns at once and would
  // leave it on disk.
  fs::remove_all(root);
  ASSERT_FALSE(report.Ok());
  const std::string text = report.ToString();
  for (const auto& mention : GetParam().mentions) EXPECT_NE(text.find(mention), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsBadFieldTest,
    ::testing::Values(BadFieldCase{"UnknownConstraint",
                                   R"({ "type": "Rigidbody", "constraints": ["FreezeEverything"] })",
                                   {"Bad.json", "Part", "Rigidbody", "constraints", "FreezeEverything"}},
                      BadFieldCase{"CapsuleAxisOutOfRange",
                                   R"({ "type": "CapsuleCollider", "direction": 3 })",
                                   {"Bad.json", "Part", "CapsuleCollider", "direction"}},
                      BadFieldCase{"TrianglesNotInThrees",
                                   R"({ "type": "MeshCollider", "triangles": [0, 1] })",
                                   {"Bad.json", "MeshCollider", "triangles", "three"}},
                      BadFieldCase{"EnabledNotABool",
                                   R"({ "type": "BoxCollider", "enabled": "yes" })",
                                   {"Bad.json", "BoxCollider", "enabled"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Tests
