// Coin bonuses in a stage: collecting one, and collecting by number.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/result/MoneyRootObject.h"
#include "tests/common/LogCapture.h"

namespace Velmora::Tests {
namespace {

using Result::MoneyBonusObject;
using Result::MoneyRootObject;

// Bonus builds a coin with a renderer and an inactive burst under one root, and the tests collect
// it either directly or through a MoneyRootObject by its place in the list. Collecting takes
// effect at once, while the object itself goes about a second later, so Seconds steps the world up
// to and past that point.
class MoneyBonusTest : public ::testing::Test {
 protected:
  MoneyBonusObject& Bonus(const std::string& name) {
    Engine::GameObject* root = world.CreateGameObject(name);
    Engine::GameObject* coin = world.CreateGameObject("Coin", &root->GetTransform());
    Engine::GameObject* burst = world.CreateGameObject("Burst", &root->GetTransform());
    burst->SetActive(false);
    auto* bonus = root->AddComponent<MoneyBonusObject>();
    bonus->renderer = coin->AddComponent<Engine::MeshRenderer>();
    bonus->particle = burst;
    return *bonus;
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0F + 0.5F); ++i) world.Step(1.0F / 60.0F);
  }
  Engine::World world;
};

TEST_F(MoneyBonusTest, ACollectedBonusStopsDrawingAtOnceAndItsBurstLastsASecond) {
  MoneyBonusObject& bonus = Bonus("Bonus");
  // The reference reads null once the object is destroyed; a plain pointer would be left dangling.
  Engine::Ref<Engine::GameObject> object = &bonus.GetGameObject();
  Engine::Renderer* coin = bonus.renderer.Get();
  Engine::GameObject* burst = bonus.particle.Get();
  bonus.OnMoneyGot();
  EXPECT_FALSE(coin->Enabled());
  EXPECT_TRUE(burst->ActiveSelf());
  Seconds(0.9F);
  ASSERT_NE(object.Get(), nullptr);
  EXPECT_TRUE(burst->ActiveInHierarchy());
  bonus.OnMoneyGot();  // a second contact does not start the second over
  // The 54 frames before and these 12 make 66, past the 60 of one second. Had the second contact
  // restarted the time, the object would last until frame 114 and still be there.
  Seconds(0.2F);
  EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(MoneyBonusTest, TheRootCollectsByNumberAndIgnoresNumbersItHasNot) {
  auto* root = world.CreateGameObject("Coins")->AddComponent<MoneyRootObject>();
  MoneyBonusObject& first = Bonus("First");
  MoneyBonusObject& second = Bonus("Second");
  root->bonusObjects = {&first, &second};
  root->MoneyGet(1);
  EXPECT_TRUE(second.Collected());
  EXPECT_FALSE(first.Collected());
  LogCapture log;
  // Numbers count from 0, so with two bonuses 2 is the first one too high.
  root->MoneyGet(2);
  root->MoneyGet(-1);
  EXPECT_TRUE(log.Contains("no coin bonus number 2"));
  EXPECT_FALSE(first.Collected());
  Seconds(1.1F);
  // The second bonus has been destroyed by now, but its place in the list remains, so 0 still
  // means the first.
  EXPECT_NO_THROW(root->MoneyGet(1)) << "a bonus already gone";
  root->MoneyGet(0);
  EXPECT_TRUE(first.Collected());
}

}  // namespace
}  // namespace Velmora::Tests
