// The claim's flying bills: they land on the coin display and go, and the
// first to land reports the end once; with nothing to fly the end comes at once.
#include <gtest/gtest.h>

#include <algorithm>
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
    // The display's locater (its coin icon) sits away from the display itself.
    GameObject& counter = *world.CreateGameObject("Counter");
    GameObject& locater = *world.CreateGameObject("Icon");
    locater.GetTransform().SetParent(&counter.GetTransform(), false);
    locater.GetTransform().SetLocalPosition({-80.0F, 0.0F, 0.0F});
    counter.GetTransform().SetPosition({300.0F, 800.0F, 0.0F});
    auto* display = counter.AddComponent<Result::MoneyCounter>();
    display->locater = &locater.GetTransform();
    effect = world.CreateGameObject("Effect")->AddComponent<Result::MoneyGetEffectController>();
    effect->moneyCounter = display;
    effect->billPrefab.name = "TestBill";
    effect->billNum = 6;
  }
  int Bills() const { return static_cast<int>(effect->GetTransform().ChildCount()); }

  World world;
  Result::MoneyGetEffectController* effect = nullptr;
};

TEST_F(MoneyGetEffectControllerTest, TheFirstBillToLandFinishesOnceOnTheLocaterAndEveryBillGoes) {
  int finished = 0;
  float nearest = 1e9F;
  effect->Play([&] {
    ++finished;
    for (int i = 0; i < effect->GetTransform().ChildCount(); ++i)
      nearest = std::min(nearest, glm::length(effect->GetTransform().GetChild(i)->Position() - Vector3{220, 800, 0}));
  });
  EXPECT_EQ(Bills(), 6);
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(finished, 0);
  for (int i = 0; i < 120; ++i) world.Step(1.0F / 60.0F);
  EXPECT_EQ(finished, 1);
  EXPECT_LT(nearest, 0.01F) << "the first bill ends on the coin icon";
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
