// The props and holders around the pin figures: coins, the skin holder and
// the girl's rope and bubble, the ragdoll switch, the detectors, what a
// stage collects when it starts and the boy collecting the bonus money.
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/EventSystem.h"
#include "game/characters/ModelController.h"
#include "game/minigames/pin/Coin.h"
#include "game/minigames/pin/GroundDetector.h"
#include "game/minigames/pin/ObstacleDetector.h"
#include "game/minigames/pin/PinDetector.h"
#include "game/minigames/pin/PinPhysicsLayers.h"
#include "game/minigames/pin/Ragdoll.h"
#include "game/minigames/pin/Rope.h"
#include "game/minigames/pin/Searcher.h"
#include "game/minigames/pin/SkinController.h"
#include "game/minigames/pin/VipDetector.h"
#include "game/result/MoneyBonusObject.h"
#include "tests/game/minigames/pin/PinPlayground.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Pin;

// Two of the shipped figures on one floor, their skins loaded.
template <class A, class B>
std::pair<A*, B*> TwoFigures(PinPlayground& ground, const std::string& left, const std::string& right) {
  // The floor's top is at y 0, the height both figures are placed at, so they stand on it from the
  // start. It reaches 3 units past each of them, and 6 units lie between the two.
  ground.Floor(-6.0F, 6.0F, 0.0F);
  A& a = ground.Figure<A>(left, -3.0F, 0.0F);
  B& b = ground.Figure<B>(right, 3.0F, 0.0F);
  // A figure's skin loads a frame after it wakes. Without these frames the callers would find no
  // bones and no animator behind the skin holder.
  ground.Frames(2);
  return {&a, &b};
}

// Counts the objects of this name that are still meant to exist. An object marked for destruction
// can still be in the world's list, so both flags are checked; otherwise a burst already on its
// way out would be counted.
int CountNamed(Engine::World& world, const std::string& name) {
  int count = 0;
  for (const auto& object : world.Objects())
    if (!object->IsDestroyed() && !object->IsDestroyPending() && object->Name() == name) ++count;
  return count;
}

// The contacts are handed to the coin by direct calls with no world step between them, so the
// second one arrives before any deferred work could run. The coin itself has to remember that it
// was won.
TEST(CoinTest, ACoinTouchedTwiceInOneStepIsWonOnce) {
  PinPlayground ground;
  Coin& coin = *ground.world->CreateGameObject("Coin")->AddComponent<Coin>();
  auto& self = *coin.GetGameObject().AddComponent<Engine::SphereCollider>();
  // This coin is built bare rather than loaded from a prefab, so the test names its burst itself.
  // The spawned object is counted further down as "CoinBurst", the name it carries in the world,
  // not the asset's name.
  coin.m_WinEffectPrefab.name = "PinCoinBurst";
  int won = 0;
  coin.Setup([&] { ++won; });
  Engine::GameObject& boy = ground.Block(-1.0F, 1.0F, 0.0F, 2.0F, TagName::Player, "Boy");
  Engine::GameObject& wall = ground.Block(2.0F, 3.0F, 0.0F, 2.0F, TagName::Obstacle, "Wall");
  auto& boyCollider = *boy.GetComponent<Engine::Collider>();
  // The wall has to come before the boy. Once the coin is won, a contact that changes nothing
  // would no longer prove that the tag was checked.
  coin.OnCollisionEnter(Engine::Collision(self, *wall.GetComponent<Engine::Collider>(), {}, {}));
  EXPECT_FALSE(coin.IsWon()) << "only the boy collects coins";
  coin.OnCollisionEnter(Engine::Collision(self, boyCollider, {}, {}));
  coin.OnCollisionEnter(Engine::Collision(self, boyCollider, {}, {}));
  EXPECT_EQ(won, 1);
  EXPECT_TRUE(coin.IsWon());
  EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
  EXPECT_EQ(CountNamed(*ground.world, "CoinBurst"), 1);
  // The extra 0.1 s is six frames of 1/60 s, so the count is taken clearly after the lifetime has
  // run out and not on its last frame.
  ground.Seconds(Coin::EffectLifetime + 0.1F);
  EXPECT_EQ(CountNamed(*ground.world, "CoinBurst"), 0) << "the burst is removed after it has played";
}

TEST(CoinTest, ACoinSpinsAboutTheVerticalAtItsSpeedAndTheWalkingBoyCollectsIt) {
  PinPlayground ground;
  ground.Floor(-6.0F, 6.0F, 0.0F);
  Coin& coin = ground.Figure<Coin>("PinCoin", 2.0F, 0.6F);
  const float yaw = coin.m_Body->EulerAngles().y;
  ground.Frames(30);
  // Thirty frames are half a second, hence half the speed in degrees. Adding 360 before the
  // remainder undoes the wrap of the angle: from a yaw of 350 to one of 80 the difference is -270,
  // plus 360 gives 90.
  EXPECT_NEAR(std::fmod(coin.m_Body->EulerAngles().y - yaw + 360.0F, 360.0F), Coin::ROTATION_SPEED * 0.5F, 0.5F);
  Bodyguard& boy = ground.Figure<Bodyguard>("PinBoy", -1.0F, 0.0F);
  // Setting the direction is enough to make him walk, with no scene or queue involved. He starts 3
  // units left of the coin, and ending beyond x 2 shows that he passed its place instead of
  // stopping against it.
  boy.m_Direction = CharacterPhysics::Direction::Right;
  ground.Seconds(2.0F);
  EXPECT_TRUE(coin.IsWon());
  EXPECT_GT(boy.GetTransform().Position().x, 2.0F) << "the coin did not hold him up";
}

// Checks the girl in two phases. What must hold as soon as she is instantiated is read before any
// frame runs: the holder, its parent, the tied rope and the bubble's text. What depends on the
// loaded skin is read only after two frames.
TEST(SkinControllerTest, TheGirlsSkinLoadsTiedWithHerBubbleAndGivesItsAnimatorToHerPhysics) {
  PinPlayground ground;
  ground.Floor(-6.0F, 6.0F, 0.0F);
  VIP& girl = ground.Figure<VIP>("PinGirl", 0.0F, 0.0F);
  SkinController* holder = girl.m_SkinController.Get();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(&holder->GetTransform().Parent()->GetGameObject(), &girl.m_SkinParent->GetGameObject());
  EXPECT_NEAR(holder->GetTransform().LocalEulerAngles().y, 180.0F, 0.01F) << "facing the camera";
  EXPECT_TRUE(holder->rope->GetGameObject().ActiveSelf()) << "shown tied";
  EXPECT_FALSE(girl.m_BaseSkins[0]->ActiveSelf());
  EXPECT_EQ(girl.m_HelpMessage->GetText(), "救命！");
  EXPECT_FALSE(girl.m_CharacterPhysics->m_Animator) << "the skin loads a frame after it wakes";
  ground.Frames(2);
  ASSERT_TRUE(holder->IsLoaded());
  // The physics must drive the very animator of the loaded skin, so the pointers are compared.
  // With another animator her states would change without the visible body moving.
  EXPECT_EQ(girl.m_CharacterPhysics->m_Animator.Get(), holder->GetAnimator());
  // Her look is the skin her character loaded, run by the controller her template names.
  ASSERT_NE(holder->modelCtrl.Get(), nullptr);
  ASSERT_NE(holder->modelCtrl->GetModel(), nullptr);
  EXPECT_EQ(holder->GetAnimator(), holder->modelCtrl->GetAnimator());
  EXPECT_EQ(holder->GetAnimator()->Controller(), girl.m_RuntimeAnimatorController.Get().get());
  EXPECT_EQ(holder->rope->GetTransform().Parent()->Name(), "Spine") << "the rope follows the body";
}

TEST(SkinControllerTest, TheBoysSkinGoesOnThePlayerLayerAndAReplacedGirlSkinIsRemoved) {
  PinPlayground ground;
  auto [boyFigure, girlFigure] = TwoFigures<Bodyguard, VIP>(ground, "PinBoy", "PinGirl");
  Bodyguard& boy = *boyFigure;
  VIP& girl = *girlFigure;
  // The layer is read from a bone deep in the loaded skin, not from the holder, so the test shows
  // that the layer reached the skin's children too. The girl's head serves as the contrast and
  // stays on the default layer.
  Engine::Transform* head = FindFirstNamed(boy.m_SkinController->GetTransform(), "Head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(Engine::Layers::LayerToName(head->GetGameObject().Layer()), "Player");
  Engine::Transform* girlHead = FindFirstNamed(girl.m_SkinController->GetTransform(), "Head");
  EXPECT_EQ(girlHead->GetGameObject().Layer(), Engine::Layers::Default);
  // The reference becomes empty when its object is destroyed, so it can be tested afterwards. A
  // plain pointer to the old skin would dangle and tell nothing.
  Engine::Ref<SkinController> first = girl.m_SkinController;
  girl.ReplaceVip();
  ground.Frames(1);
  EXPECT_FALSE(first) << "the old skin is destroyed";
  EXPECT_NE(girl.m_SkinController.Get(), nullptr);
}

// Uses two girls because dancing and dying both settle a figure's state for good: the dancer
// ignores a later Idle, so one girl could not show both cleanly. In the animator's "state"
// parameter, 5 is the dance and 3 is death.
TEST(SkinControllerTest, TheGirlsDanceUnlocksTheRopeAndHerDeathHidesTheBubble) {
  PinPlayground ground;
  auto [dancerFigure, victimFigure] = TwoFigures<VIP, VIP>(ground, "PinGirl", "PinGirl");
  VIP& dancer = *dancerFigure;
  VIP& victim = *victimFigure;
  dancer.PlayDance();
  ground.Frames(2);
  EXPECT_EQ(dancer.m_SkinController->rope->m_Animator->GetCurrentStateInfo().name, "Loose");
  EXPECT_EQ(dancer.m_CharacterPhysics->m_Animator->GetInteger("state"), 5);
  // The request goes to the physics directly, the way movement code would make it. The animator's
  // value must stay 5, so the dance outranks whatever state the physics is asked for afterwards.
  dancer.m_CharacterPhysics->ChangeState(CharacterPhysics::State::Idle);
  EXPECT_EQ(dancer.m_CharacterPhysics->m_Animator->GetInteger("state"), 5) << "she keeps dancing";
  victim.PlayDie();
  EXPECT_TRUE(victim.IsDead());
  EXPECT_FALSE(victim.CanDie());
  EXPECT_FALSE(victim.m_MessageAnimator->GetGameObject().ActiveSelf());
  EXPECT_EQ(victim.m_CharacterPhysics->GetState(), CharacterPhysics::State::Dead);
  EXPECT_EQ(victim.m_CharacterPhysics->m_Animator->GetInteger("state"), 3);
}

TEST(RagdollTest, BonesStayStillUntilEnabledThenFallLooseOnce) {
  PinPlayground ground;
  Engine::GameObject* root = ground.world->CreateGameObject("Skin");
  std::vector<Engine::Rigidbody*> bodies;
  // The bones must exist before the ragdoll is added, because its lists of bodies and colliders
  // are expected to be filled right after AddComponent.
  for (const char* name : {"Arm", "Leg"}) {
    Engine::GameObject* bone = ground.world->CreateGameObject(name, &root->GetTransform());
    bone->AddComponent<Engine::SphereCollider>()->SetRadius(0.1F);
    bodies.push_back(bone->AddComponent<Engine::Rigidbody>());
    // The mass differs from 1 on purpose. Were the vector given to Enable applied as an impulse, a
    // mass of 2 would halve the speed to 1.5, which is outside the 0.4 allowed around 3.
    bodies.back()->SetMass(2.0F);
  }
  auto* animator = root->AddComponent<Engine::Animator>();
  auto* ragdoll = root->AddComponent<Ragdoll>();
  ragdoll->m_Animator = animator;
  ASSERT_EQ(ragdoll->m_Rigidbodies.size(), 2U);
  ASSERT_EQ(ragdoll->m_Colliders.size(), 2U);
  for (auto* body : bodies) EXPECT_TRUE(body->IsKinematic());
  for (auto& collider : ragdoll->m_Colliders) EXPECT_FALSE(collider->Enabled());

  // Enabling does three things that belong together: the animator is switched off so it no longer
  // poses the bones, the bodies stop being kinematic, and the colliders come on. The velocity is
  // read a frame later, so the tolerance leaves room for one step of gravity.
  ragdoll->Enable({0.0F, 3.0F, 0.0F});
  EXPECT_TRUE(ragdoll->IsEnabled());
  EXPECT_FALSE(animator->Enabled());
  ground.Frames(1);
  for (auto* body : bodies) {
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_NEAR(body->Velocity().y, 3.0F, 0.4F) << "the velocity change is the same whatever the mass";
  }
  for (auto& collider : ragdoll->m_Colliders) EXPECT_TRUE(collider->Enabled());
  // If this call pushed again, the upward speed would come near 6. Staying below 3 shows that only
  // gravity has acted since the first call.
  ragdoll->Enable({0.0F, 3.0F, 0.0F});
  ground.Frames(1);
  EXPECT_LT(bodies[0]->Velocity().y, 3.0F) << "a second Enable adds nothing";
  ragdoll->Disable();
  EXPECT_FALSE(ragdoll->IsEnabled());
  for (auto* body : bodies) EXPECT_TRUE(body->IsKinematic());
}

TEST(StageTest, SetupCollectsPinsKnifeEnemiesAndCoinsOfActiveObjectsOnly) {
  PinPlayground ground;
  Engine::GameObject* root = ground.world->CreateGameObject("Stage");
  auto* stage = root->AddComponent<Stage>();
  // Puts a shipped prefab under the stage's root and sets its active flag before Setup runs. Both
  // matter, because Setup gathers from the objects below the root and leaves out the inactive
  // ones.
  auto place = [&](const std::string& prefab, bool active) {
    auto loaded = Engine::Prefab::Load(prefab);
    Engine::GameObject* object = Engine::Instantiate(*loaded, &root->GetTransform());
    object->SetActive(active);
    return object;
  };
  place("PinKnife", true);
  place("PinKnife", false);
  place("PinGun", true);
  place("PinCoin", true);
  place("PinCoin", false);
  // Two active pins and one inactive one, so two are expected. FloorPin has already given each a
  // callback that pulls it; the stage's Setup must replace that with its own, which the click
  // counter proves.
  for (bool active : {true, true, false}) {
    Pin& pin = ground.FloorPin(-1.0F, 1.0F, 0.0F);
    pin.GetTransform().SetParent(&root->GetTransform());
    pin.GetGameObject().SetActive(active);
  }
  int clicks = 0;
  stage->Setup([&](Pin&) { ++clicks; });
  EXPECT_EQ(stage->GetPins().size(), 2U);
  EXPECT_EQ(stage->GetEnemies().size(), 1U) << "gun enemies are not listed";
  EXPECT_EQ(stage->GetEnemies()[0].Type(), ObjectType::EnemyKnife);
  EXPECT_EQ(stage->GetCoins().size(), 1U);
  // The second pin is clicked rather than the first, so handing the callback to the first pin
  // alone would not pass.
  stage->GetPins()[1]->OnPinClick();
  EXPECT_EQ(clicks, 1) << "each pin was handed the click";
}

TEST(DetectorTest, EachDetectorHearsOnlyItsTagsAndAnUnsetCallbackDoesNothing) {
  PinPlayground ground;
  Engine::GameObject& pin = ground.Block(0.0F, 1.0F, 0.0F, 1.0F, TagName::Pin, "Pin");
  Engine::GameObject& wall = ground.Block(2.0F, 3.0F, 0.0F, 1.0F, TagName::Obstacle, "Wall");
  Engine::GameObject& thing = ground.Block(4.0F, 5.0F, 0.0F, 1.0F, TagName::Untagged, "Thing");
  VIP& girl = ground.Figure<VIP>("PinGirl", 8.0F, 0.0F);
  // Carries the girl's tag but has no VIP component. The detector must look for the component as
  // well as the tag, or it would have no girl to pass to its callback.
  Engine::GameObject& fake = ground.Block(10.0F, 11.0F, 0.0F, 1.0F, TagName::Vip, "NotAGirl");
  auto collider = [](Engine::GameObject& o) -> Engine::Collider& { return *o.GetComponent<Engine::Collider>(); };

  auto* holder = ground.world->CreateGameObject("Detectors");
  holder->GetTransform().SetPosition({0.5F, 3.0F, 0.0F});
  auto* pins = holder->AddComponent<PinDetector>();
  auto* obstacles = holder->AddComponent<ObstacleDetector>();
  auto* vips = holder->AddComponent<VipDetector>();
  auto* ground_ = holder->AddComponent<GroundDetector>();
  // This first round runs before any Setup, so the callbacks are still unset and the calls must
  // simply return. The ground detector is left out: it counts without a callback, and a round here
  // would double its count.
  for (Engine::GameObject* other : {&pin, &wall, &thing, &girl.GetGameObject(), &fake}) {
    pins->OnTriggerExit(collider(*other));
    obstacles->OnTriggerEnter(collider(*other));
    vips->OnTriggerEnter(collider(*other));
  }

  std::vector<Engine::Vector3> gaps;
  int hits = 0;
  std::vector<VIP*> seen;
  pins->Setup([&](const Engine::Vector3& point) { gaps.push_back(point); });
  obstacles->Setup([&] { ++hits; });
  vips->Setup([&](VIP& vip) { seen.push_back(&vip); });
  for (Engine::GameObject* other : {&pin, &wall, &thing, &girl.GetGameObject(), &fake}) {
    pins->OnTriggerExit(collider(*other));
    obstacles->OnTriggerEnter(collider(*other));
    vips->OnTriggerEnter(collider(*other));
    ground_->OnTriggerEnter(collider(*other));
  }
  ASSERT_EQ(gaps.size(), 1U);
  // The pin's box spans 0 to 1 on both axes and the detector stands at (0.5, 3). The nearest point
  // is straight below it on the top face, (0.5, 1), not the pin's centre at (0.5, 0.5).
  EXPECT_NEAR(gaps[0].x, 0.5F, 1e-4F);
  EXPECT_NEAR(gaps[0].y, 1.0F, 1e-4F) << "the pin's point nearest the detector";
  EXPECT_EQ(hits, 2) << "a pin and a wall";
  EXPECT_EQ(seen, std::vector<VIP*>{&girl}) << "tagged Vip and the girl herself";

  // The ground detector keeps a count, not a flag. The pin and the wall make 2; after the pin
  // leaves, 1 remains and the figure is still grounded, and only the wall's exit brings it to 0.
  EXPECT_EQ(ground_->Count(), 2);
  ground_->OnTriggerExit(collider(pin));
  EXPECT_TRUE(ground_->IsGrounded());
  ground_->OnTriggerExit(collider(wall));
  EXPECT_FALSE(ground_->IsGrounded());
}

}  // namespace
}  // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Pin;

TEST(PinGripTest, ATapOnAPinsHandlePullsItAndNoProbeSeesTheHandle) {
  PinPlayground ground;
  std::string stick;
  // Finds a shipped stick by the start of its name, so the test does not depend on one exact
  // asset. rfind with position 0 matches only at the beginning; if several fit, the last one
  // listed is used.
  for (const auto& asset : Engine::AssetDatabase::All())
    if (asset.kind == Engine::AssetKind::Prefab && asset.name.rfind("PinStick", 0) == 0) stick = asset.name;
  ASSERT_FALSE(stick.empty());
  Pin& pin = ground.Figure<Pin>(stick, 0.0F, 2.0F);
  pin.Setup([](Pin& p) { p.PullPin(); });
  Engine::Transform* grip = pin.GetTransform().Find("Grip");
  ASSERT_NE(grip, nullptr);
  ground.Frames(1);
  // A probe beyond the handle sees through it, to the shaft's end.
  auto* probe = ground.world->CreateGameObject("Probe")->AddComponent<Searcher>();
  // The probe stands 2 units to the -x side of the grip, so the handle lies between it and the
  // shaft. Were the grip visible to the search, the point found would be on the handle and not at
  // m_DirTo.
  probe->GetTransform().SetPosition(grip->Position() - Engine::Vector3(2.0F, 0.0F, 0.0F));
  probe->m_LayerMast.value = Engine::Layers::GetMask({"Default", "Player"});
  Engine::Vector3 seen{0.0F, 0.0F, 0.0F};
  ASSERT_TRUE(probe->Search(seen, TagName::Pin));
  EXPECT_NEAR(seen.x, pin.m_DirTo->Position().x, 0.01F) << "the handle's grip is not in the way";

  auto* camera = Engine::Camera::Main();
  const Engine::Vector3 screen = camera->WorldToScreenPoint(grip->Position());
  // Makes sure the ray through this screen point misses the shaft. Otherwise the tap below could
  // pull the pin through the shaft's own collider and would say nothing about the handle.
  ASSERT_FALSE(pin.GetGameObject().GetComponent<Engine::Collider>()->Raycast(
      camera->ScreenPointToRay({screen.x, screen.y}), 100.0F))
      << "the handle lies outside the shaft's collider";
  ground.world->GetSystem<Engine::EventSystem>();
  auto& input = ground.world->GetSystem<Engine::Input>();
  // A tap is a press and a release at the same point, and each is given a frame of its own to be
  // handled in.
  input.PushPointerDown({screen.x, screen.y});
  ground.Frames(1);
  input.PushPointerUp({screen.x, screen.y});
  ground.Frames(1);
  EXPECT_TRUE(pin.IsPulled());
}

}  // namespace
}  // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Pin;
using Result::MoneyBonusObject;

// The bonus variant's money lies on the coin layer: the boy walks through it and collects it, no one else does.
TEST(PinBonusPlayerTest, TheWalkingBoyCollectsEveryBillOnHisWayAndAKnifeWalksPastOne) {
  PinPlayground ground;
  // The layer rules have to be in force before anyone walks, since the checks that no bill holds
  // up the boy or the knife rest on them.
  PinPhysicsLayers::Apply();
  ground.Floor(-9.0F, 9.0F, 0.0F);
  auto& near = ground.Figure<MoneyBonusObject>("PinMoney", 0.0F, 1.0F);
  auto& far = ground.Figure<MoneyBonusObject>("PinMoney", 0.8F, 1.0F);
  auto& knifesWay = ground.Figure<MoneyBonusObject>("PinMoney", -6.5F, 1.0F);
  Bodyguard& boy = ground.Figure<Bodyguard>("PinBoy", -1.5F, 0.0F);
  boy.m_Direction = CharacterPhysics::Direction::Right;
  EnemyKnife& knife = ground.Figure<EnemyKnife>("PinKnife", -7.5F, 0.0F);
  ground.Frames(2);
  // Tells the knife of a gap to its right by calling the handler directly, so no pin has to be
  // pulled. Its way from -7.5 towards -2 leads past the bill at -6.5, and ending beyond -6 shows
  // it really went by.
  knife.OnPinExit({-2.0F, 0.0F, 0.0F});
  // Long enough for both bills, short of the first one's linger.
  ground.Seconds(1.0F);

  EXPECT_GT(boy.GetTransform().Position().x, 0.3F) << "a bill held the boy up";
  EXPECT_GT(knife.GetTransform().Position().x, -6.0F) << "a bill held the knife up";
  for (MoneyBonusObject* bill : {&near, &far}) {
    EXPECT_TRUE(bill->Collected());
    EXPECT_FALSE(bill->renderer->Enabled()) << "a collected bill stops drawing at once";
    EXPECT_TRUE(bill->particle->ActiveSelf()) << "and bursts";
  }
  EXPECT_FALSE(knifesWay.Collected()) << "only the boy collects money";
  // The collected bill will be destroyed while the test waits, so only this reference may be used
  // afterwards, not the C++ reference near.
  Engine::Ref<MoneyBonusObject> gone = &near;
  ground.Seconds(MoneyBonusObject::LingerSeconds + 0.1F);
  EXPECT_FALSE(gone) << "a collected bill is gone after its burst";
}

}  // namespace
}  // namespace Velmora::Tests
