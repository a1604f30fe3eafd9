// The state hash changes with what a run can change (objects, flags, poses,
// saved values) and not with the last bits of a float.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/automation/StateHash.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

using Engine::Vector3;

// One thing a run might do, paired with whether the hash has to notice it. The callback gets the
// world, its Root object and the directory that serves as the data directory, and Root has exactly
// one child, which is why a case may use GetChild(0) unchecked.
struct Change {
  const char* name;
  std::function<void(Engine::World&, Engine::GameObject&, const TempDir&)> apply;
  bool changesHash;
};

class StateHashSees : public testing::TestWithParam<Change> {};

TEST_P(StateHashSees, TheChangesARunCanMake) {
  TempDir dir;
  Engine::World world;
  world.GetApplication().SetDataDirectory(dir.Path().string());
  // The explicit length matters: built from the literal alone, the string would end at its leading
  // zero byte and the file would be empty.
  dir.Write("serialize_data/aa", std::string("\0\x01", 2));
  Engine::GameObject* root = world.CreateGameObject("Root");
  world.CreateGameObject("Child", &root->GetTransform())->GetTransform().SetLocalPosition({1.0F, 2.0F, 3.0F});
  const std::string before = App::StateHash(world);
  // Hashing twice with nothing in between rules out a hash that varies by itself, which would let
  // every case that expects a change pass for the wrong reason.
  EXPECT_EQ(App::StateHash(world), before);
  GetParam().apply(world, *root, dir);
  // Checks both directions with one comparison: a case marked false fails if the hash moves, one
  // marked true fails if it stays.
  EXPECT_EQ(App::StateHash(world) != before, GetParam().changesHash) << App::StateHashInput(world);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateHashSees,
    testing::Values(
        Change{"NothingChanged", [](Engine::World&, Engine::GameObject&, const TempDir&) {}, false},
        Change{"AFloatsLastBits",
               [](Engine::World&, Engine::GameObject& root, const TempDir&) {
                 // One tiny positive and one tiny negative value, so a negative that rounds to
                 // zero but keeps its sign must not count as a change either.
                 root.GetTransform().SetPosition({1e-6F, 0.0F, -1e-6F});
               },
               false},
        Change{"APosition",
               [](Engine::World&, Engine::GameObject& root, const TempDir&) {
                 root.GetTransform().SetPosition({0.01F, 0.0F, 0.0F});
               },
               true},
        Change{"AChildsActiveFlag",
               [](Engine::World&, Engine::GameObject& root, const TempDir&) {
                 root.GetTransform().GetChild(0)->GetGameObject().SetActive(false);
               },
               true},
        Change{"AnObjectAdded",
               [](Engine::World& world, Engine::GameObject&, const TempDir&) { world.CreateGameObject("Extra"); },
               true},
        Change{"ARotation",
               [](Engine::World&, Engine::GameObject& root, const TempDir&) {
                 root.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 90.0F});
               },
               true},
        Change{"ASavedValuesBytes",
               [](Engine::World&, Engine::GameObject&, const TempDir& dir) {
                 // Overwrites the file with the same name and the same two-byte length, so only a
                 // hash that reads the contents can tell 1 from 2.
                 dir.Write("serialize_data/aa", std::string("\0\x02", 2));
               },
               true},
        Change{"ANameThatIsNotUtf8",
               [](Engine::World&, Engine::GameObject& root, const TempDir&) { root.SetName("Root\xff"); }, true},
        Change{"ASavedValueAdded",
               [](Engine::World&, Engine::GameObject&, const TempDir& dir) { dir.Write("serialize_data/bb", "x"); },
               true}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

// A liquid's particles are in the hash: the same seed pours the same hash, another seed another.
TEST(StateHash, CoversTheLiquidOfAFluidSolver) {
  // Each call builds its own world and data directory, so two pours share nothing but the seed and
  // the fixture assets.
  auto pour = [](unsigned long long seed) {
    TempDir dir;
    Engine::AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
    Engine::World world;
    world.GetApplication().SetDataDirectory(dir.Path().string());
    // Seeded before the scene loads, so numbers drawn during loading come from the seed as well.
    world.GetRandom().Seed(seed);
    EXPECT_TRUE(world.LoadSceneNow("FluidGlass"));
    world.FindObjectOfType<Engine::FluidEmitter>()->speed = 1.0F;
    for (int frame = 0; frame < 600; ++frame) world.Step(1.0F / 60.0F);
    // Guards the comparisons below: with no particles, equal hashes would say nothing about the
    // liquid. The 600 steps of 1/60 make ten simulated seconds of pouring.
    EXPECT_GT(world.FindObjectOfType<Engine::FluidSolver>()->ParticleCount(), 0U);
    return App::StateHash(world);
  };
  const std::string first = pour(3);
  EXPECT_EQ(first, pour(3));
  EXPECT_NE(first, pour(4));
}

}  // namespace
}  // namespace Velmora::Tests
