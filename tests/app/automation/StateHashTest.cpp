// The state hash changes with what a run can change (objects, flags, poses,
// saved values) and not with the last bits of a float.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/automation/StateHash.h"
#include "engine/core/World.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

using Engine::Vector3;

// One thing done to the world or its data directory, and whether the hash must notice it. The name
// becomes the test's name, so it has to be unique and made of letters, digits or underscores.
struct Change {
  const char* name;
  std::function<void(Engine::World&, Engine::GameObject&, const TempDir&)> apply;
  bool changesHash;
};

class StateHashSees : public testing::TestWithParam<Change> {};

TEST_P(StateHashSees, TheChangesARunCanMake) {
  TempDir dir;
  Engine::World world;
  // Saved values are part of the hash, so the world is pointed at a fresh directory; otherwise
  // files left by other runs would count.
  world.GetApplication().SetDataDirectory(dir.Path().string());
  // The length is given because the text starts with a zero byte: built from the bare literal, the
  // string would be empty.
  dir.Write("serialize_data/aa", std::string("\0\x01", 2));
  Engine::GameObject* root = world.CreateGameObject("Root");
  world.CreateGameObject("Child", &root->GetTransform())->GetTransform().SetLocalPosition({1.0F, 2.0F, 3.0F});
  const std::string before = App::StateHash(world);
  // Hashing twice with nothing in between must agree, or the comparison after the change would
  // prove nothing.
  EXPECT_EQ(App::StateHash(world), before);
  GetParam().apply(world, *root, dir);
  // The hash's input text is printed on failure, which shows what was or was not taken in.
  EXPECT_EQ(App::StateHash(world) != before, GetParam().changesHash) << App::StateHashInput(world);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateHashSees,
    testing::Values(
        Change{"NothingChanged", [](Engine::World&, Engine::GameObject&, const TempDir&) {}, false},
        Change{"AFloatsLastBits",
               [](Engine::World&, Engine::GameObject& root, const TempDir&) {
                 // Differences of a millionth must vanish on both sides of zero, so the tiny
                 // negative value has to hash as plain 0 too.
                 root.GetTransform().SetPosition({1e-6F, 0.0F, -1e-6F});
               },
               false},
        Change{"APosition",
               [](Engine::World&, Engine::GameObject& root, const TempDir&) {
                 // A hundredth of a unit is the smallest move tested here that must still count.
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
                 // Same file name and same length, with one byte changed from 1 to 2, so the hash
                 // must depend on the contents. The file is written without going through the
                 // world, so the hash has to read the disk when it is asked.
                 dir.Write("serialize_data/aa", std::string("\0\x02", 2));
               },
               true},
        Change{"ANameThatIsNotUtf8",
               [](Engine::World&, Engine::GameObject& root, const TempDir&) { root.SetName("Root\xff"); }, true},
        Change{"ASavedValueAdded",
               [](Engine::World&, Engine::GameObject&, const TempDir& dir) { dir.Write("serialize_data/bb", "x"); },
               true}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
}  // namespace Velmora::Tests
