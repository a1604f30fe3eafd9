// The bridge from animation events to code, and the particle-rate booster.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/characters/AnimationEventTrigger.h"
#include "game/characters/ParticleEnhancer.h"
#include "tests/common/StreamRecorder.h"

namespace Velmora::Tests {
namespace {

using Game::AnimationEventTrigger;

// OnPick gives two entries and OnRelease three: the late listener joins at the end of the list and
// takes no part in the delivery during which it was added.
TEST(AnimationEventTriggerTest, EveryListenerHearsEachEventInTheOrderTheyWereAdded) {
  Engine::World world;
  auto* trigger = world.CreateGameObject("Model")->AddComponent<AnimationEventTrigger>();
  std::vector<std::string> heard;
  trigger->AddEventListener([&](const std::string& name) { heard.push_back("first:" + name); });
  trigger->AddEventListener([&](const std::string& name) {
    heard.push_back("second:" + name);
    // Added while an event is being delivered: hears the next one.
    if (name == "OnPick") trigger->AddEventListener([&](const std::string& n) { heard.push_back("late:" + n); });
  });
  StreamRecorder<std::string> stream(trigger->OnNamedEventAsObservable());
  trigger->OnEvent("OnPick");
  trigger->OnEvent("OnRelease");
  EXPECT_EQ(heard, (std::vector<std::string>{"first:OnPick", "second:OnPick", "first:OnRelease", "second:OnRelease",
                                             "late:OnRelease"}));
  // The stream reports an event once however many listeners there are: two values here against
  // five entries in heard.
  EXPECT_EQ(stream.Values(), (std::vector<std::string>{"OnPick", "OnRelease"}));
}

TEST(AnimationEventTriggerTest, AClipsEventsReachTheTriggerOnTheAnimatorsObject) {
  Engine::AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
  Engine::World world;
  Engine::GameObject* model = world.CreateGameObject("Model");
  world.CreateGameObject("Arm", &model->GetTransform());
  auto* animator = model->AddComponent<Engine::Animator>();
  // Without a controller there is no state to play, so the test stops here instead of failing
  // later on an empty list.
  ASSERT_TRUE(animator->SetController(std::string("TestSwinging")));
  auto* trigger = model->AddComponent<AnimationEventTrigger>();
  std::vector<std::string> heard;
  trigger->AddEventListener([&](const std::string& name) { heard.push_back(name); });
  animator->Play("Swing");
  // Sixty steps of 1/60 s play one second, and exactly one event is expected in that span.
  for (int i = 0; i < 60; ++i) world.Step(1.0F / 60.0F);
  EXPECT_EQ(heard, std::vector<std::string>{"Swing"});
}

TEST(ParticleEnhancerTest, EnhancingMultipliesTheCurrentRate) {
  Engine::World world;
  Engine::GameObject* object = world.CreateGameObject("Hearts");
  auto* particles = object->AddComponent<Engine::ParticleSystem>();
  particles->SetRateOverTime(10.0F);
  auto* enhancer = object->AddComponent<Game::ParticleEnhancer>();
  enhancer->EnhanceParticle(2.0F);  // no emission set yet: nothing
  EXPECT_FLOAT_EQ(particles->RateOverTime(), 10.0F);
  enhancer->emission = particles;
  // Each call works on the rate the one before left: 10 x 2 = 20, 20 x 2 = 40, 40 x 0.5 = 20, 20 x
  // 0 = 0. Multiplying the starting rate each time would fail at the second step, with 20 instead
  // of 40. Zero comes last because no factor brings a rate back from it.
  const std::vector<std::pair<float, float>> steps = {{2.0F, 20.0F}, {2.0F, 40.0F}, {0.5F, 20.0F}, {0.0F, 0.0F}};
  for (const auto& [power, rate] : steps) {
    enhancer->EnhanceParticle(power);
    EXPECT_FLOAT_EQ(particles->RateOverTime(), rate) << power;
  }
}

}  // namespace
}  // namespace Velmora::Tests
