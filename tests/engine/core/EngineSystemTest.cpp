// Systems created while a phase runs over the systems (a stream operator
// asking for the stream system on first use) join the next pass, and every
// other system still runs once.
#include <gtest/gtest.h>

#include "engine/core/EngineSystem.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"

namespace Velmora::Tests {
namespace {

using Engine::World;

template <int N>
struct LateSystem final : Engine::EngineSystem {
  explicit LateSystem(World&) {}
  int Priority() const override { return -1000 + N; }  // sorts before the system that creates it
  void OnAfterUpdate(World&) override { ++updates; }
  int updates = 0;
};

struct BystanderSystem final : Engine::EngineSystem {
  explicit BystanderSystem(World&) {}
  int Priority() const override { return 10; }
  void OnSceneLoaded(World&) override { ++loads; }
  int loads = 0;
};

struct CreatingSystem final : Engine::EngineSystem {
  explicit CreatingSystem(World&) {}
  void OnSceneLoaded(World& world) override {
    ++loads;
    world.GetSystem<LateSystem<1>>();
    world.GetSystem<LateSystem<2>>();
  }
  void OnAfterUpdate(World& world) override {
    ++updates;
    world.GetSystem<LateSystem<3>>();
  }
  int loads = 0;
  int updates = 0;
};

TEST(EngineSystemTest, ASystemCreatedDuringAPassJoinsTheNextAndNoneRunsTwice) {
  World world;
  Engine::SceneRegistry::Register("EngineSystemTestScene", [](World&) { return true; });
  auto& creator = world.GetSystem<CreatingSystem>();
  auto& bystander = world.GetSystem<BystanderSystem>();
  world.GetSystem<LateSystem<0>>();
  world.LoadSceneNow("EngineSystemTestScene");
  EXPECT_EQ(creator.loads, 1);
  EXPECT_EQ(bystander.loads, 1);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(creator.updates, 1);
  EXPECT_EQ(world.GetSystem<LateSystem<1>>().updates, 1);
  EXPECT_EQ(world.GetSystem<LateSystem<3>>().updates, 0) << "created in this frame's pass";
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(creator.updates, 2);
  EXPECT_EQ(world.GetSystem<LateSystem<3>>().updates, 1);
  Engine::SceneRegistry::Unregister("EngineSystemTestScene");
}

}  // namespace
}  // namespace Velmora::Tests
