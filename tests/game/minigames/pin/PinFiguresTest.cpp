// What the boy and the enemies decide on their own: where the boy walks
// after a pin or a fall, when a knife enemy sets off, whom a gun enemy aims
// at and which meetings each of them puts into the fight queue.
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "game/minigames/pin/Searcher.h"
#include "tests/common/TempAssets.h"
#include "tests/game/minigames/pin/PinPlayground.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Pin;
using Direction = CharacterPhysics::Direction;

// ---------------------------------------------------------------- the boy

TEST(BodyguardTest, AWaitingBoyWalksTowardsTheGapOnlyWhenGroundedAndOnlyOnce) {
  // No frames are played in this test: the grounded flag is set by hand and would otherwise be up
  // to the ground check. The boy stands at x = -8, so the gap at -10 is on his left.
  PinArena arena;
  Bodyguard& boy = arena.Boy();
  ASSERT_TRUE(boy.m_bWaitPin);
  boy.m_CharacterPhysics->m_bGrounded = false;
  boy.OnPinExit({-10.0F, 1.0F, 0.0F});
  EXPECT_EQ(boy.GetState(), Bodyguard::State::Idle) << "a pin leaving while he is in the air does not steer him";
  EXPECT_TRUE(boy.m_bWaitPin);

  // The refused call left him waiting, so the same pin position now works; a pin that leaves too
  // early does not use up his one reaction.
  boy.m_CharacterPhysics->m_bGrounded = true;
  boy.OnPinExit({-10.0F, 1.0F, 0.0F});
  EXPECT_EQ(boy.GetState(), Bodyguard::State::Move);
  EXPECT_EQ(boy.m_Direction, Direction::Left);
  EXPECT_FALSE(boy.m_bWaitPin);

  // The gap at 0 is on his right, so a reaction would show as a turn.
  boy.OnPinExit({0.0F, 1.0F, 0.0F});
  EXPECT_EQ(boy.m_Direction, Direction::Left) << "once he has set off, further pins do not steer him";
}

TEST(BodyguardTest, APointStraightAboveCountsAsRight) {
  EXPECT_EQ(DirectionToward({1.0F, 0.0F, 0.0F}, {1.0F, 5.0F, 0.0F}), Direction::Right);
  EXPECT_EQ(DirectionToward({1.0F, 0.0F, 0.0F}, {0.99F, 5.0F, 0.0F}), Direction::Left);
}

// The state asked for and the one he ends up in differ when the sight of the girl takes over.
struct LandingCase {
  const char* name;
  Bodyguard::State asked;
  bool girlInSight;
  Bodyguard::State becomes;
};
void PrintTo(const LandingCase& landing, std::ostream* out) { *out << landing.name; }

class BodyguardLandingTable : public ::testing::TestWithParam<LandingCase> {};

// The boy falls next to the girl on her left; asked for a state while still falling.
TEST_P(BodyguardLandingTable, TheGirlInSightRedirectsOnlyTheLandingStates) {
  // The wall from 0.5 to 1.0 stands between the boy at -2 and the girl at 3 and blocks his view.
  // The wait flag keeps him from setting off on his own during the two frames, so he is still at
  // his place when the state is asked for.
  const LandingCase& c = GetParam();
  PinPlayground ground;
  ground.Floor(-6.0F, 6.0F, 0.0F);
  if (!c.girlInSight) ground.Block(0.5F, 1.0F, 0.0F, 3.0F);
  Bodyguard& boy = ground.Figure<Bodyguard>("PinBoy", -2.0F, 0.0F);
  boy.m_bWaitPin = true;
  ground.Figure<VIP>("PinGirl", 3.0F, 0.0F);
  ground.Frames(2);
  // Written directly, so that leaving Fall is the one state change under test. He faces left, away
  // from the girl, so a right turn afterwards can only come from seeing her.
  boy.m_State = Bodyguard::State::Fall;
  boy.m_Direction = Direction::Left;
  boy.ChangeState(c.asked);
  EXPECT_EQ(boy.GetState(), c.becomes);
  if (c.becomes == Bodyguard::State::Move && c.girlInSight) {
    EXPECT_EQ(boy.m_Direction, Direction::Right) << "towards her";
    EXPECT_TRUE(boy.m_CharacterPhysics->IsMoving());
  }
}

// Idle and Move are what a landing asks for, and these give way to the girl. The other states must
// win over her: a boy who is killed or paused in the air may not walk off to her instead.
const std::vector<LandingCase> kLandings = {
    {"IdleWithTheGirlInSightWalksToHer", Bodyguard::State::Idle, true, Bodyguard::State::Move},
    {"MoveWithTheGirlInSightTurnsToHer", Bodyguard::State::Move, true, Bodyguard::State::Move},
    {"IdleWithoutHerStandsStill", Bodyguard::State::Idle, false, Bodyguard::State::Idle},
    {"DeadTakesEffectEvenWithHerInSight", Bodyguard::State::Dead, true, Bodyguard::State::Dead},
    {"DanceTakesEffectEvenWithHerInSight", Bodyguard::State::Dance, true, Bodyguard::State::Dance},
    {"PauseTakesEffectEvenWithHerInSight", Bodyguard::State::Pause, true, Bodyguard::State::Pause},
    {"AttackTakesEffectEvenWithHerInSight", Bodyguard::State::Attack, true, Bodyguard::State::Attack},
};

INSTANTIATE_TEST_SUITE_P(Landings, BodyguardLandingTable, ::testing::ValuesIn(kLandings),
                         [](const auto& info) { return std::string(info.param.name); });

// The inner faces of the walls are at -2.5 and 2.5. Nothing tells the boy to walk: he starts by
// himself in the direction set here. The bounds of 1.8 on both sides make sure that he really
// crosses the space and does not just flip on the spot.
TEST(BodyguardTest, AWalkingBoyThatHitsAWallTurnsAroundOnTheNextFrameAndPaces) {
  PinPlayground ground;
  ground.Floor(-6.0F, 6.0F, 0.0F);
  ground.Block(-3.0F, -2.5F, 0.0F, 3.0F);
  ground.Block(2.5F, 3.0F, 0.0F, 3.0F);
  Bodyguard& boy = ground.Figure<Bodyguard>("PinBoy", 0.0F, 0.0F);
  boy.m_Direction = Direction::Right;
  std::vector<Direction> turns;
  float leftmost = 0.0F;
  float rightmost = 0.0F;
  for (int frame = 0; frame < 400; ++frame) {
    ground.Frames(1);
    // Stores a direction only when it differs from the last one, so four entries mean three turns.
    if (turns.empty() || turns.back() != boy.m_Direction) turns.push_back(boy.m_Direction);
    const float x = boy.GetTransform().Position().x;
    leftmost = std::min(leftmost, x);
    rightmost = std::max(rightmost, x);
    EXPECT_TRUE(boy.m_CharacterPhysics->IsMoving()) << "he turns in the frame he stops, frame " << frame;
  }
  EXPECT_GE(turns.size(), 4U) << "right, left, right, left: he paces between the walls";
  EXPECT_GT(rightmost, 1.8F);
  EXPECT_LT(leftmost, -1.8F);
}

// The contacts are passed in by hand and no frame is played, so physics adds none of its own.
// Three contacts give two pairs, as the wall is ignored, and they come out in the order they went
// in with the boy as the first of each pair.
TEST(BodyguardTest, TouchingTheGirlAThornOrAnEnemyQueuesAMeetingAndNothingElseDoes) {
  PinPlayground ground;
  ground.Floor(-6.0F, 6.0F, 0.0F);
  Bodyguard& boy = ground.Figure<Bodyguard>("PinBoy", 0.0F, 0.0F);
  VIP& girl = ground.Figure<VIP>("PinGirl", 4.0F, 0.0F);
  EnemyKnife& knife = ground.Figure<EnemyKnife>("PinKnife", -4.0F, 0.0F);
  Engine::GameObject& wall = ground.Block(5.0F, 5.5F, 0.0F, 3.0F);
  auto& queue = BattleQueue::Instance();
  for (Engine::GameObject* other : {&girl.GetGameObject(), &knife.GetGameObject(), &wall}) {
    boy.OnAnyEnter(*other->GetComponent<Engine::Collider>());
  }
  // Has to stop the test on a wrong count, since the two results taken out below are used without
  // a check.
  ASSERT_EQ(queue.Count(), 2);
  auto first = queue.Deque();
  auto second = queue.Deque();
  EXPECT_EQ(first->first.Get(), &boy);
  EXPECT_EQ(first->second.Get(), &girl);
  EXPECT_EQ(second->second.Get(), &knife);
}

// ---------------------------------------------------------------- the knife

struct KnifePinCase {
  const char* name;
  EnemyKnife::State before;
  bool sets_off;
};
void PrintTo(const KnifePinCase& knife, std::ostream* out) { *out << knife.name; }

class KnifePinTable : public ::testing::TestWithParam<KnifePinCase> {};

// No frame is played, so the state read at the end is the direct result of the call. The target is
// set to zero after the change of state and the gap lies at -20, so an x of 0 proves that a busy
// knife kept its old target and -20 that an idle one took the new.
TEST_P(KnifePinTable, APinLeavingSendsTheKnifeTowardsTheGapUnlessItIsBusy) {
  PinArena arena;
  EnemyKnife& knife = arena.Knife(1);
  knife.ChangeState(GetParam().before);
  knife.m_MovePos = {0.0F, 0.0F, 0.0F};
  knife.OnPinExit({-20.0F, 0.0F, 0.0F});
  if (GetParam().sets_off) {
    EXPECT_EQ(knife.GetState(), EnemyKnife::State::Move);
    EXPECT_FLOAT_EQ(knife.m_MovePos.x, -20.0F);
    EXPECT_EQ(knife.m_CharacterPhysics->m_Direction, Direction::Left);
  } else {
    EXPECT_EQ(knife.GetState(), GetParam().before);
    EXPECT_FLOAT_EQ(knife.m_MovePos.x, 0.0F);
  }
}

// Attack counts as free: a knife is not tied to the spot where it last stabbed. A walking one
// keeps its course even when a nearer gap opens.
const std::vector<KnifePinCase> kKnifePins = {
    {"AStandingKnifeSetsOff", EnemyKnife::State::Idle, true},
    {"AKnifeThatHasAttackedStillReacts", EnemyKnife::State::Attack, true},
    {"AWalkingKnifeGoesOnItsWay", EnemyKnife::State::Move, false},
    {"ADeadKnifeStaysPut", EnemyKnife::State::Dead, false},
    {"APausedKnifeStaysPut", EnemyKnife::State::Pause, false},
};

INSTANTIATE_TEST_SUITE_P(Knives, KnifePinTable, ::testing::ValuesIn(kKnifePins),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyKnifeTest, AKnifeThatSeesTheGirlWalksUntilItReachesHerAndQueuesTheStab) {
  PinPlayground ground;
  ground.Floor(-6.0F, 6.0F, 0.0F);
  EnemyKnife& knife = ground.Figure<EnemyKnife>("PinKnife", -3.0F, 0.0F);
  VIP& girl = ground.Figure<VIP>("PinGirl", 2.0F, 0.0F);
  // There is no boy in this scene, so the queue is told of the girl alone.
  BattleQueue::Instance().Setup(nullptr, &girl);
  ground.Frames(3);
  EXPECT_EQ(knife.GetState(), EnemyKnife::State::Move);
  // The target is the point where the ray met her body, about 2 - 0.25 = 1.75, and not her centre
  // at 2.
  EXPECT_GT(knife.m_MovePos.x, 1.5F) << "where the probe hit her";
  auto& queue = BattleQueue::Instance();
  // Stops at the first pair, so the distance measured below is the one at which the knife queued
  // its stab. The 300 frames are a limit for a knife that never arrives.
  for (int frame = 0; frame < 300 && queue.Count() == 0; ++frame) ground.Frames(1);
  ASSERT_EQ(queue.Count(), 1);
  auto pair = queue.Deque();
  EXPECT_EQ(pair->first.Get(), &knife);
  EXPECT_EQ(pair->second.Get(), &girl);
  const float gap = girl.GetTransform().Position().x - knife.GetTransform().Position().x;
  // Each body is 0.25 wide from its centre, so they would touch at a distance of 0.5. A larger gap
  // shows that the knife's reach, and not a collision, made the pair.
  EXPECT_GT(gap, 0.5F) << "in reach before the bodies touch";
  EXPECT_LT(gap, 0.8F);
}

// Dying has to switch automatic animation off, or a later change of state could replace the death
// clip, which is value 3 of the animator's parameter. The new layer is set within the call,
// without a frame in between.
TEST(EnemyKnifeTest, ADeadKnifeMovesToTheDeadLayerAndRises) {
  PinPlayground ground;
  ground.Floor(-6.0F, 6.0F, 0.0F);
  EnemyKnife& knife = ground.Figure<EnemyKnife>("PinKnife", 0.0F, 0.0F);
  ground.Frames(2);
  knife.PlayDie();
  EXPECT_EQ(Engine::Layers::LayerToName(knife.GetGameObject().Layer()), "Dead");
  EXPECT_FALSE(knife.m_CharacterPhysics->m_bAutoAnimation);
  EXPECT_EQ(knife.m_CharacterPhysics->m_Animator->GetInteger("state"), 3);
}

// ---------------------------------------------------------------- the gun

TEST(EnemyGunTest, WithTheGirlNearestOnOneSideTheGunNeverFiresAtTheBoyOnTheOther) {
  // The girl is 3 units away on the left and the boy 4 on the right, in plain view. Nothing
  // empties the queue in this playground, so a count of zero means that no pair was made at any
  // time during the second.
  PinPlayground ground;
  ground.Floor(-8.0F, 8.0F, 0.0F);
  ground.Figure<VIP>("PinGirl", -3.0F, 0.0F);
  EnemyGun& gun = ground.Figure<EnemyGun>("PinGun", 0.0F, 0.0F);
  Bodyguard& boy = ground.Figure<Bodyguard>("PinBoy", 4.0F, 0.0F);
  boy.m_bWaitPin = true;
  ground.Seconds(1.0F);
  EXPECT_EQ(BattleQueue::Instance().Count(), 0);
  EXPECT_EQ(gun.GetState(), EnemyGun::State::Idle);
}

// The knife at 3 units is closer than the boy at 4, so the choice goes by who the target is and
// not by distance. The gun keeps adding pairs because no scene is there to resolve them and set it
// to its attack.
TEST(EnemyGunTest, AGunQueuesTheBoyItSeesEveryFrameAndAKnifeOnlyWhenNoBoyIsInSight) {
  PinPlayground ground;
  ground.Floor(-8.0F, 8.0F, 0.0F);
  EnemyGun& gun = ground.Figure<EnemyGun>("PinGun", 0.0F, 0.0F);
  EnemyKnife& knife = ground.Figure<EnemyKnife>("PinKnife", -3.0F, 0.0F);
  Bodyguard& boy = ground.Figure<Bodyguard>("PinBoy", 4.0F, 0.0F);
  boy.m_bWaitPin = true;
  BattleQueue::Instance().Setup(&boy, nullptr);
  ground.Frames(3);
  auto& queue = BattleQueue::Instance();
  // The frames before this also queue pairs, so the test counts from here: ten more frames must
  // add exactly ten.
  const int before = queue.Count();
  ground.Frames(10);
  EXPECT_EQ(queue.Count(), before + 10) << "one pair a frame";
  // Emptying the queue is needed for the next part as well: a leftover pair with the boy would
  // otherwise come out before the knife's.
  while (auto pair = queue.Deque()) {
    EXPECT_EQ(pair->first.Get(), &gun);
    EXPECT_EQ(pair->second.Get(), &boy) << "the boy comes before the knife on the other side";
  }
  // Switched off, the boy is out of sight without the gun or the knife having moved.
  boy.GetGameObject().SetActive(false);
  ground.Frames(2);
  auto pair = queue.Deque();
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(pair->second.Get(), &knife);
}

TEST(EnemyGunTest, AThornQueuesTheGunsDeathAndAGunWithoutGroundLooksAtNothing) {
  PinPlayground ground;
  // The floor starts at x = 2, so the boy at 4 stands on it while the gun at 0 has nothing below
  // and falls from the first frame. Both begin at height 6, so for the first frames he is about
  // level with the gun and its silence is due to the missing ground.
  ground.Floor(2.0F, 8.0F, 6.0F);
  EnemyGun& gun = ground.Figure<EnemyGun>("PinGun", 0.0F, 6.0F);
  ground.Figure<Bodyguard>("PinBoy", 4.0F, 6.0F).m_bWaitPin = true;
  ground.Frames(5);
  EXPECT_EQ(BattleQueue::Instance().Count(), 0) << "in the air it does not shoot";
  Engine::GameObject& spikes = ground.Block(-1.0F, 1.0F, -3.0F, -2.5F, TagName::Thorn, "Spikes");
  // As a trigger the block reports the contact without stopping the gun. A second and a half is
  // given for the fall of 8.5 units from 6 to its top at -2.5.
  spikes.GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
  spikes.AddComponent<Thorn>();
  ground.Seconds(1.5F);
  auto& queue = BattleQueue::Instance();
  // At least one, since the number of contacts reported is not what matters here; the first pair
  // must name the gun as the one who dies.
  ASSERT_GE(queue.Count(), 1);
  auto pair = queue.Deque();
  EXPECT_EQ(pair->first.Get(), &gun);
  EXPECT_EQ(pair->second.Type(), ObjectType::Thorn);
}

TEST(SearcherTest, OnlyTheFirstColliderOnEachSideCounts) {
  PinPlayground ground;
  ground.Floor(-8.0F, 8.0F, 0.0F);
  VIP& girl = ground.Figure<VIP>("PinGirl", -4.0F, 0.0F);
  auto& probe = ground.world->CreateGameObject("Probe")->AddComponent<Searcher>()->GetGameObject();
  // Raised to height 1 so that the rays run through the bodies and not along the floor.
  probe.GetTransform().SetPosition({0.0F, 1.0F, 0.0F});
  Searcher& searcher = *probe.GetComponent<Searcher>();
  // This searcher is put together by hand, so its mask has to be set here; the shipped figures
  // bring their own.
  searcher.m_LayerMast.value = Engine::Physics::DefaultRaycastLayers;
  ground.Frames(1);
  // Starts from a value no search would give, so both the hit and the reset to zero below are seen
  // to be written by the call.
  Engine::Vector3 at{9.0F, 9.0F, 9.0F};
  ASSERT_TRUE(searcher.Search(at, TagName::Vip));
  EXPECT_NEAR(at.x, -4.0F + 0.25F, 0.01F) << "where the ray met her";
  IPinObject* target = nullptr;
  // The second form of the search gives the figure itself instead of the point where the ray met
  // it.
  ASSERT_TRUE(searcher.Search(target, TagName::Vip));
  EXPECT_EQ(target, &girl);

  Engine::GameObject& wall = ground.Block(-2.0F, -1.5F, 0.0F, 3.0F);
  // A frame is played after each change to the scene so that the physics knows of it before the
  // next ray.
  ground.Frames(1);
  EXPECT_FALSE(searcher.Search(at, TagName::Vip)) << "a wall between hides her";
  EXPECT_EQ(at, Engine::Vector3(0.0F)) << "and the position reads zero";
  // The wall stays where it is and only changes its layer, so the mask alone decides whether it
  // blocks the view.
  wall.SetLayer(Engine::Layers::IgnoreRaycast);
  ground.Frames(1);
  EXPECT_TRUE(searcher.Search(at, TagName::Vip)) << "layers out of the mask are seen through";
}

}  // namespace
}  // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Pin;

// A gun with two knives in its sight; the girl behind a wall, the boy upstairs.
// Built from the shipped figures, so it lives with the test, not with the fixtures.
constexpr const char* kGunRange =
    R"({"name": "TestPinGunRange", "comment": "a gun with two knives in its sight; the girl behind a wall, the boy upstairs", "components": [{"type": "Stage", "m_Bodyguard": "Boy", "m_VIP": "Girl", "m_MinPos": "MinPos", "m_MaxPos": "MaxPos", "bonusGroup": "Bonus", "normalGroup": "Normal"}], "children": [{"name": "MinPos", "position": [-8, -1, 0]}, {"name": "MaxPos", "position": [8, 9, 0]}, {"prefab": "PinBlock", "name": "Floor", "position": [0, -0.25, 0], "scale": [16, 0.5, 1]}, {"prefab": "PinBlock", "name": "Wall", "position": [-3.25, 1.5, 0], "scale": [0.5, 3, 1]}, {"prefab": "PinBlock", "name": "Upstairs", "position": [-6.5, 5.75, 0], "scale": [3, 0.5, 1]}, {"prefab": "PinGirl", "name": "Girl", "position": [-6, 0, 0]}, {"prefab": "PinBoy", "name": "Boy", "position": [-6.5, 6, 0], "overrides": [{"path": "", "type": "Bodyguard", "m_bWaitPin": true}]}, {"prefab": "PinGun", "name": "Gun1", "position": [-1, 0, 0]}, {"prefab": "PinKnife", "name": "Knife1", "position": [2, 0, 0]}, {"prefab": "PinKnife", "name": "Knife2", "position": [4, 0, 0]}, {"name": "Bonus"}, {"name": "Normal"}]})";

class GunRangeTest : public ::testing::Test {
 protected:
  // Writes the stage and the table that names it, then returns the folder. Being called inside the
  // arena's initializer, it runs before the arena loads anything; writing the files in SetUp would
  // be too late.
  static const std::filesystem::path& Written(TempAssets& assets) {
    assets.Write("prefabs/TestPinGunRange.json", nlohmann::json::parse(kGunRange));
    assets.Write("tables/PinGunRangeStages.json",
                 {{"type", "Velmora.Game.Pin.StageMaster"}, {"stages", {"TestPinGunRange"}}});
    return assets.Root();
  }
  // Must stay above the arena: members are built in the order they are declared, and the arena's
  // initializer already uses this one. It is also destroyed after the arena, so the files outlast
  // the scene that was loaded from them.
  TempAssets assets;
  PinArena arena{1, true, "PinGunRangeStages", Written(assets)};
};

TEST_F(GunRangeTest, AGunShootsAtMostOnceASecond) {
  arena.Seconds(0.4F);
  EXPECT_EQ(arena.Knife(1).GetState(), EnemyKnife::State::Dead) << "the first knife in its sight";
  EXPECT_EQ(arena.Knife(2).GetState(), EnemyKnife::State::Idle);
  arena.Seconds(0.5F);
  EXPECT_EQ(arena.Gun(1).GetState(), EnemyGun::State::Attack) << "the shot takes a second";
  EXPECT_EQ(arena.Knife(2).GetState(), EnemyKnife::State::Idle) << "the dead knife no longer hides the second one";
  arena.Seconds(0.5F);
  EXPECT_EQ(arena.Knife(2).GetState(), EnemyKnife::State::Dead) << "the second shot, a second after the first";
  EXPECT_FALSE(arena.scene->Outcome().has_value());
}

// The spikes appear at 0.5 s, in the middle of the first shot. At 0.7 s the gun is still
// attacking; at 1.2 s, past the full second, it must be dead.
TEST_F(GunRangeTest, AThornTouchedDuringTheShotKillsTheGunWhenItIsReadyAgain) {
  arena.Seconds(0.5F);
  ASSERT_EQ(arena.Gun(1).GetState(), EnemyGun::State::Attack);
  Engine::GameObject* spikes = arena.world->CreateGameObject("Spikes");
  spikes->SetTag(std::string(TagName::Thorn));
  // The box is half a unit high with its centre at 0.25, so it stands on the floor around the
  // gun's feet and touches it without any movement.
  spikes->GetTransform().SetPosition({-1.0F, 0.25F, 0.0F});
  auto* box = spikes->AddComponent<Engine::BoxCollider>();
  box->SetSize({1.0F, 0.5F, 1.0F});
  box->SetIsTrigger(true);
  spikes->AddComponent<Thorn>();
  arena.Seconds(0.2F);
  EXPECT_EQ(arena.Gun(1).GetState(), EnemyGun::State::Attack) << "a gun that is shooting cannot die yet";
  arena.Seconds(0.5F);
  EXPECT_EQ(arena.Gun(1).GetState(), EnemyGun::State::Dead);
  // This reaches 2.2 s. A second shot at about 1 s would have killed Knife2 long before, so a
  // living knife shows that the thorn's pair was resolved ahead of a new shot.
  arena.Seconds(1.0F);
  EXPECT_EQ(arena.Knife(2).GetState(), EnemyKnife::State::Idle) << "it never fired again";
}

}  // namespace
}  // namespace Velmora::Tests
