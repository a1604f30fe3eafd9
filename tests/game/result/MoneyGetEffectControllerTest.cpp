// The claim's flying bills: they land on the coin display and go, and the
// first to land reports the end once; with nothing to fly the end comes at once.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/result/MoneyGetEffectController.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

class MoneyGetEffectControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
    GameObject& counter = *world.CreateGameObject("Counter");
    counter.GetTransform().SetPosition({300.0F, 800.0F, 0.0F});
    effect = world.CreateGameObject("Effect")->AddComponent<Result::MoneyGetEffectController>();
    effect->moneyCounter = &counter.GetTransform();
    effect->billPrefab.name = "TestBill";
    effect->billNum = 6;
  }
  int Bills() const { return static_cast<int>(effect->GetTransform().ChildCount()); }

  World world;
  Result::MoneyGetEffectController* effect = nullptr;
};

TEST_F(MoneyGetEffectControllerTest, TheFirstBillToLandFinishesOnceAndEveryBillGoes) {
  int finished = 0;
  effect->Play([&finished] { ++finished; });
  EXPECT_EQ(Bills(), 6);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(finished, 0);
  for (int i = 0; i < 120; ++i) world.Step(1.0F / 60.0F);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Bills(), 0);
}

TEST_F(MoneyGetEffectControllerTest, WithNoBillsTheEndComesAtOnce) {
  for (const bool noTemplate : {true, false}) {
    if (noTemplate)
      effect->billPrefab.name.clear();
    else
      effect->billNum = 0;
    int finished = 0;
    effect->Play([&finished] { ++finished; });
    EXPECT_EQ(finished, 1);
  }
}

}  // namespace
}  // namespace Velmora::Tests
