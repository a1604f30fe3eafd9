// Traffic outside a scene: the emission loops of the two games, `onPlayStart`,
// waits of 0, an emitter without templates, queueing behind a car ahead, and
// removal (out of view after being seen, or after 10 s, never after a crash).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/camera/Camera.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/SmoothPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/minigames/taxi/CarKnock.h"
#include "game/minigames/taxi/DrivingPlayerCar.h"
#include "game/minigames/taxi/TaxiEnemyCarController.h"
#include "game/minigames/taxi/TaxiEnemyCarEmitter.h"
#include "game/minigames/taxi/TaxiPlayerCarController.h"
#include "game/minigames/taxi/TaxiScene.h"
#include "game/minigames/taxi/TaxiToParkEnemyCarController.h"
#include "game/minigames/taxi/TaxiToParkEnemyCarEmitter.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;
using Game::Driving::CarKnock;
using Game::Driving::DrivingEnemyCar;
using Game::Driving::DrivingEnemyCarEmitter;
using Game::Driving::DrivingPlayerCar;

constexpr float kFrame = 1.0F / 60.0F;

void Frames(World& world, int count) {
  for (int i = 0; i < count; ++i) world.Step(kFrame);
}

PrefabRef Template(const std::string& name) {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  PrefabRef ref;
  ref.name = name;
  return ref;
}

template <class Emitter>
Emitter* MakeEmitter(World& world, const std::string& car, Vector2 interval) {
  GameObject* object = world.CreateGameObject("Emitter");
  auto* emitter = object->AddComponent<Emitter>();
  emitter->intervalRange = interval;
  emitter->speedRange = {0.1F, 0.1F};
  if (!car.empty()) emitter->enemyPrefabs.push_back(Template(car));
  return emitter;
}

int CarsOf(const DrivingEnemyCarEmitter& emitter) {
  return static_cast<int>(emitter.GetGameObject().GetComponentsInChildren<DrivingEnemyCar>(true).size());
}

// Taxi's loop ends for good once it finds its emitter off; TaxiToPark's waits on and emits again.
TEST(DrivingTrafficTest, AnEmitterSwitchedOffAndOnAgainGoesOnOnlyInTaxiToPark) {
  struct Case {
    const char* game;
    bool resumes;
  };
  for (const Case c : {Case{"Taxi", false}, Case{"TaxiToPark", true}}) {
    World world;
    DrivingEnemyCarEmitter* emitter =
        c.resumes ? static_cast<DrivingEnemyCarEmitter*>(
                        MakeEmitter<Game::TaxiToPark::EnemyCarEmitter>(world, "TaxiToParkTrafficSedan", {0.1F, 0.1F}))
                  : MakeEmitter<Game::Taxi::EnemyCarEmitter>(world, "TaxiTrafficSedan", {0.1F, 0.1F});
    Frames(world, 20);
    const int before = CarsOf(*emitter);
    EXPECT_GE(before, 2) << c.game;
    emitter->SetEnabled(false);
    Frames(world, 30);
    const int whileOff = CarsOf(*emitter);
    EXPECT_LE(whileOff - before, c.resumes ? 0 : 1) << c.game << ": the car of the wait under way comes in Taxi";
    emitter->SetEnabled(true);
    Frames(world, 30);
    EXPECT_EQ(CarsOf(*emitter) > whileOff, c.resumes) << c.game;
    EXPECT_EQ(emitter->LoopRunning(), c.resumes) << c.game;
  }
}

TEST(DrivingTrafficTest, AWaitOfZeroEmitsOneCarAFrameAndNeverSpins) {
  World world;
  auto* emitter = MakeEmitter<Game::TaxiToPark::EnemyCarEmitter>(world, "TaxiToParkTrafficSedan", {0.0F, 0.0F});
  Frames(world, 10);
  EXPECT_LE(emitter->WaitsBegun(), 11);
  EXPECT_GE(CarsOf(*emitter), 8);
  EXPECT_LE(CarsOf(*emitter), 10);
}

TEST(DrivingTrafficTest, AnEmitterWithoutTemplatesEmitsNothing) {
  World world;
  auto* emitter = MakeEmitter<Game::Taxi::EnemyCarEmitter>(world, "", {0.05F, 0.05F});
  EXPECT_EQ(emitter->Emit(), nullptr);
  Frames(world, 20);
  EXPECT_EQ(CarsOf(*emitter), 0);
}

TEST(DrivingTrafficTest, OnPlayStartSendsOneCarAtOnceFifteenUnitsAheadOnlyInTaxiToPark) {
  World world;
  auto* park = MakeEmitter<Game::TaxiToPark::EnemyCarEmitter>(world, "TaxiToParkTrafficSedan", {5.0F, 5.0F});
  park->onPlayStart = true;
  park->GetTransform().SetPosition({-20, 0, 30});
  park->GetTransform().SetRotation(EulerToQuaternion({0, 90, 0}));  // its lane runs along +x
  auto* taxi = MakeEmitter<Game::Taxi::EnemyCarEmitter>(world, "TaxiTrafficSedan", {5.0F, 5.0F});
  taxi->onPlayStart = true;  // Taxi has no such field in its data; set here it changes nothing
  Frames(world, 1);
  const auto cars = park->GetGameObject().GetComponentsInChildren<DrivingEnemyCar>(true);
  ASSERT_EQ(cars.size(), 1U);
  EXPECT_NEAR(cars[0]->GetTransform().Position().x, -5.0F + 0.1F, 0.11F);  // 15 ahead, then at most a frame's step
  EXPECT_NEAR(cars[0]->GetTransform().Position().z, 30.0F, 1e-3F);
  EXPECT_FALSE(park->onPlayStart);
  EXPECT_EQ(CarsOf(*taxi), 0);
  // The next car starts at the emitter.
  DrivingEnemyCar* next = park->Emit();
  ASSERT_NE(next, nullptr);
  EXPECT_NEAR(next->GetTransform().Position().x, -20.0F, 1e-3F);
}

template <class Car>
Car* PlaceCar(World& /*world*/, const std::string& prefab, Vector3 at, float speed) {
  GameObject* object = Instantiate(Template(prefab));
  object->GetTransform().SetPosition(at);
  Car* car = object->GetComponent<Car>();
  car->speed = speed;
  return car;
}

// A car whose trigger meets a car ahead in its lane stands for 0.5 s; Taxi's only while its
// behaviour is on, TaxiToPark's also when it is off. The car ahead (the other way round) drives on.
TEST(DrivingTrafficTest, ACarStandsHalfASecondBehindACarAhead) {
  struct Case {
    const char* game;
    bool followerOn;
    bool stands;
  };
  const Case cases[] = {
      {"Taxi", true, true}, {"Taxi", false, false}, {"TaxiToPark", true, true}, {"TaxiToPark", false, true}};
  for (const Case& c : cases) {
    World world;
    const bool park = std::string(c.game) == "TaxiToPark";
    const std::string prefab = park ? "TaxiToParkTrafficSedan" : "TaxiTrafficSedan";
    DrivingEnemyCar* follower = park ? static_cast<DrivingEnemyCar*>(PlaceCar<Game::TaxiToPark::EnemyCarController>(
                                           world, prefab, {0, 0, 0}, 0.0F))
                                     : PlaceCar<Game::Taxi::EnemyCarController>(world, prefab, {0, 0, 0}, 0.0F);
    // The car ahead backs onto the follower (its speed is negative), so that the follower may stand still.
    DrivingEnemyCar* leader = park ? static_cast<DrivingEnemyCar*>(PlaceCar<Game::TaxiToPark::EnemyCarController>(
                                         world, prefab, {0, 0, 8}, -0.1F))
                                   : PlaceCar<Game::Taxi::EnemyCarController>(world, prefab, {0, 0, 8}, -0.1F);
    Frames(world, 1);
    follower->SetEnabled(c.followerOn);
    int stoodAt = -1;
    for (int frame = 0; frame < 60 && stoodAt < 0; ++frame) {
      world.Step(kFrame);
      if (!follower->Running()) stoodAt = frame;
    }
    EXPECT_EQ(stoodAt >= 0, c.stands) << c.game << (c.followerOn ? " on" : " off");
    EXPECT_TRUE(leader->Running()) << c.game;
    if (stoodAt < 0) continue;
    Frames(world, 25);
    EXPECT_FALSE(follower->Running()) << c.game;
    Frames(world, 10);
    EXPECT_TRUE(follower->Running()) << c.game;
  }
}

TEST(DrivingTrafficTest, ACarIsRemovedAfterTenSecondsOrOnceOutOfViewButNeverAfterACrash) {
  {
    World world;
    auto* car = PlaceCar<Game::Taxi::EnemyCarController>(world, "TaxiTrafficSedan", {0, 0, 0}, 0.0F);
    Ref<GameObject> object(&car->GetGameObject());
    Frames(world, 590);
    EXPECT_TRUE(object) << "before its ten seconds";
    Frames(world, 20);
    EXPECT_FALSE(object) << "after them";
  }
  {
    World world;
    GameObject* camera = world.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    // A lane across the view (a car moves along its parent's forward axis), 30 units a second.
    GameObject* lane = world.CreateGameObject("Lane");
    lane->GetTransform().SetPosition({-3, 0, 20});
    lane->GetTransform().SetRotation(EulerToQuaternion({0, 90, 0}));
    auto* car = PlaceCar<Game::Taxi::EnemyCarController>(world, "TaxiTrafficSedan", {-3, 0, 20}, 0.5F);
    car->GetTransform().SetParent(&lane->GetTransform(), false);
    car->GetTransform().SetLocalPosition(Vectors::Zero);
    Ref<GameObject> object(&car->GetGameObject());
    Frames(world, 5);
    EXPECT_TRUE(object) << "in view";
    Frames(world, 200);
    EXPECT_FALSE(object) << "seen, then out of view";
  }
  {
    World world;
    auto* car = PlaceCar<Game::Taxi::EnemyCarController>(world, "TaxiTrafficSedan", {0, 0, 0}, 0.0F);
    GameObject* other = world.CreateGameObject("Other");
    other->GetTransform().SetPosition({3, 0, 0});
    auto* box = other->AddComponent<BoxCollider>();
    Ref<GameObject> object(&car->GetGameObject());
    Frames(world, 1);
    car->Crash(*box);
    Frames(world, 700);
    EXPECT_TRUE(object) << "a crashed car stays";
    EXPECT_EQ(car->GetGameObject().Tag(), "Untagged");
  }
}

TEST(DrivingTrafficTest, TheKnockIsAwayAndUpWithStraightUpFromInside) {
  struct Case {
    Vector3 car;
    Vector3 contact;
    Vector3 impulse;
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 0}, {10, 10, 0}},
      {{0, 0, -2}, {0, 0, 0}, {0, 10, -10}},
      {{3, 4, 0}, {0, 0, 0}, {6, 10, 0}},  // the vertical part of d is dropped, the upward 10 stays
      {{2, 1, 2}, {2, 1, 2}, {0, 10, 0}},  // the car's centre inside the other collider
  };
  for (const Case& c : cases) {
    const Vector3 got = CarKnock::Impulse(c.car, c.contact);
    EXPECT_NEAR(got.x, c.impulse.x, 1e-4F);
    EXPECT_NEAR(got.y, c.impulse.y, 1e-4F);
    EXPECT_NEAR(got.z, c.impulse.z, 1e-4F);
  }
}

TEST(DrivingTrafficTest, TheSpeedRuleOfAFrame) {
  struct Case {
    float speed;
    bool held;
    float next;
  };
  const Case cases[] = {
      {0.0F, true, 0.3F},                                // + acceleration
      {12.9F, true, 13.0F},                              // up to the top speed
      {13.0F, true, 13.0F},       {10.0F, false, 9.0F},  // × 0.9 when let go
      {0.0111F, false, 0.0F},                            // 0.00999 is below 0.01: standing
      {0.0112F, false, 0.01008F}, {0.0F, false, 0.0F},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(DrivingPlayerCar::NextSpeed(c.speed, c.held, 0.3F, 13.0F), c.next, 1e-5F)
        << c.speed << (c.held ? " held" : " let go");
}

// Arrival is the car's place changing to the road's end: once, and never on a road of no length.
TEST(DrivingTrafficTest, ArrivalNeedsARoadWithAnEndAndComesOnce) {
  World world;
  GameObject* object = world.CreateGameObject("Car");
  auto* cart = object->AddComponent<DollyCart>();
  auto* car = object->AddComponent<Game::Taxi::PlayerCarController>();
  GameObject* roads = world.CreateGameObject("Roads");
  auto* point = roads->AddComponent<SmoothPath>();
  point->SetWaypoints({Waypoint{{0, 0, 0}, 0}});
  GameObject* straight = world.CreateGameObject("Straight");
  auto* road = straight->AddComponent<SmoothPath>();
  road->SetWaypoints({Waypoint{{0, 0, 0}, 0}, Waypoint{{0, 0, 10}, 0}});
  int arrivals = 0;
  Frames(world, 1);
  car->OnArriveAsObservable().Subscribe([&] { ++arrivals; });
  cart->SetPosition(5.0F);  // no road yet: the place changes, there is nothing to arrive at
  Frames(world, 1);
  cart->SetPath(point);  // a road of no length: the cart brings the place back to 0
  Frames(world, 3);
  EXPECT_EQ(arrivals, 0);
  cart->SetPath(road);
  cart->SetPosition(road->PathLength());
  Frames(world, 1);
  EXPECT_EQ(arrivals, 1);
  Frames(world, 30);  // standing at the end
  EXPECT_EQ(arrivals, 1);
}

TEST(DrivingTrafficTest, ASceneWithoutItsStageCarOrEmitterDoesNothing) {
  World world;
  auto* scene = world.CreateGameObject("Scene")->AddComponent<Game::Taxi::TaxiScene>();
  Frames(world, 1);
  scene->Init(1);
  scene->StartGameWithBonusState(false);
  EXPECT_FALSE(scene->RideStarted());
  scene->OnCloseBonusReward(true);
  scene->OnResult(false);
  scene->OnResult(true);
  Frames(world, 20);
  EXPECT_EQ(scene->GetEnding(), Game::Driving::DrivingScene::Ending::Skipped);
  scene->GameClear();
  EXPECT_EQ(scene->GetEnding(), Game::Driving::DrivingScene::Ending::Skipped);
}

}  // namespace
}  // namespace Velmora::Tests
