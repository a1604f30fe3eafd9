// Objects built from a prefab wake after the whole hierarchy is built; an
// Awake that creates more objects (a figure that instantiates its skin) must
// not upset the waking of the rest.
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"
#include "tests/common/TempAssets.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

int g_awoken = 0;

class AwakeCounter final : public Behaviour {
 public:
  void Awake() override { ++g_awoken; }
};

// Creates enough objects in its Awake for the world's object list to grow.
class Spawner final : public Behaviour {
 public:
  void Awake() override {
    for (int i = 0; i < 200; ++i) GetWorld().CreateGameObject("Spawned")->AddComponent<AwakeCounter>();
  }
};

VELMORA_REGISTER_COMPONENT(AwakeCounter, "Test.AwakeCounter")
VELMORA_REGISTER_COMPONENT(Spawner, "Test.Spawner")

TEST(ActivationTest, AnAwakeThatCreatesObjectsLetsEveryLaterObjectOfThePrefabWakeOnce) {
  TempAssets assets;
  nlohmann::json children = nlohmann::json::array();
  children.push_back({{"name", "Spawner"}, {"components", {{{"type", "Test.Spawner"}}}}});
  for (int i = 0; i < 5; ++i)
    children.push_back({{"name", "After" + std::to_string(i)}, {"components", {{{"type", "Test.AwakeCounter"}}}}});
  assets.Write("prefabs/TestSpawningFigure.json", {{"name", "Figure"}, {"children", children}});
  assets.Use();
  World world;
  g_awoken = 0;
  GameObject* figure = Instantiate(*Prefab::Load("TestSpawningFigure"));
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(g_awoken, 200 + 5);
}

}  // namespace
}  // namespace Velmora::Tests
