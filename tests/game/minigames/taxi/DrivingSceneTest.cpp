// The driving scenes played headless through the real game: the ride starts
// once, the first ending wins, the two rides' car set-ups, the crash and its
// differences between the games, a rewarded skip, arrival, and the hint.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/TagName.h"
#include "game/minigames/taxi/DrivingEnemyCar.h"
#include "game/minigames/taxi/DrivingEnemyCarEmitter.h"
#include "tests/game/minigames/taxi/DrivingTestKit.h"

namespace Velmora::Tests::Driving {
namespace {

using Game::Driving::DrivingEnemyCar;
using Game::Driving::DrivingEnemyCarEmitter;
using Game::Driving::DrivingPlayerCar;
using Game::Driving::OwnObjects;
using Ending = DrivingScene::Ending;

const Engine::Vector3 kAuthoredBox{2.0F, 1.6F, 3.8F};

struct Play {
  std::string scene = "Taxi";
  int stage = 1;
  StageLine line;
  std::function<void(Engine::World&, DrivingScene&, int frame)> look;
  std::function<void(Engine::World&, DrivingScene&)> started;
  std::vector<std::pair<std::string, Engine::Json>> sdk;
};

App::StagePlayReport PlayIt(const Play& play) {
  auto solution = ShippedSolution(play.scene, play.stage);
  EXPECT_TRUE(solution);
  StageSolution copy = solution ? *solution : StageSolution{};
  copy.settleSeconds = 3.0F;
  App::StagePlaySettings settings;
  settings.sdk = play.sdk;
  int frame = 0;
  settings.started = [&](Engine::World& world) {
    if (DrivingScene* scene = SceneOf(world); scene != nullptr && play.started) play.started(world, *scene);
  };
  settings.afterFrame = [&](Engine::World& world) {
    ++frame;
    if (DrivingScene* scene = SceneOf(world); scene != nullptr && play.look) play.look(world, *scene, frame);
  };
  return App::StagePlayer::Play(copy, play.line, settings);
}

StageLine Steps(StageEnding ending, Engine::Json steps) {
  StageLine line;
  line.ending = ending;
  line.steps = std::move(steps);
  return line;
}

Engine::Json Decline() { return {{"do", "tap"}, {"object", "Canvas/BonusRoot/NoThanks"}}; }
Engine::Json Take() { return {{"do", "tap"}, {"object", "Canvas/BonusRoot/Watch"}}; }
Engine::Json Hold() { return {{"do", "press"}, {"at", {kHoldX, kHoldY}}}; }
Engine::Json Wait(double seconds) { return {{"do", "wait"}, {"seconds", seconds}}; }

Engine::Vector3 BoxOf(const DrivingScene& scene) {
  return scene.playerCarCtrl.Get()->GetGameObject().GetComponent<Engine::BoxCollider>()->Size();
}

// A reward after a decline, or a second reward, changes nothing: one ride, one set-up, one ending.
TEST(DrivingSceneTest, TheRideStartsOnceWhateverComesAfterTheChoice) {
  struct Case {
    const char* what;
    Engine::Json first;
    bool vip;
    Engine::Vector3 box;
  };
  const Case cases[] = {{"declined, then rewarded", Decline(), false, kAuthoredBox * 0.5F},
                        {"rewarded twice", Take(), true, kAuthoredBox}};
  for (const Case& c : cases) {
    Play play;
    play.line = Steps(StageEnding::Clear, Engine::Json::array({Wait(0.1), c.first, Wait(0.2)}));
    std::optional<Engine::Vector3> box;
    bool vip = !c.vip;
    play.look = [&](Engine::World&, DrivingScene& scene, int frame) {
      if (frame == 20) scene.OnCloseBonusReward(true);
      if (frame == 21) {
        box = BoxOf(scene);
        vip = scene.IsVip();
        // Drive the rest by hand: the car goes straight to the end of the road.
        auto* cart = scene.playerCarCtrl.Get()->Cart();
        if (c.vip) cart->SetSpeed(0.0F);
      }
    };
    if (c.vip) play.line.steps.push_back(Hold());
    if (!c.vip) {
      auto solution = ShippedSolution("Taxi", 1);
      ASSERT_TRUE(solution);
      play.line.steps = solution->solution.steps;
    }
    play.line.steps.push_back(Wait(20));
    const App::StagePlayReport report = PlayIt(play);
    EXPECT_EQ(report.ending, StageEnding::Clear) << c.what << ": " << report.Describe();
    EXPECT_THAT(report.problems, ::testing::IsEmpty()) << c.what;
    ASSERT_TRUE(box) << c.what;
    EXPECT_EQ(*box, c.box) << c.what;
    EXPECT_EQ(vip, c.vip) << c.what;
    EXPECT_EQ(report.facts.value("bonus", !c.vip), c.vip) << c.what;
  }
}

// After the arrival neither a rewarded skip nor a traffic car reaching the standing car makes a second ending.
TEST(DrivingSceneTest, AfterTheArrivalNothingEndsTheLevelAgain) {
  auto solution = ShippedSolution("Taxi", 1);
  ASSERT_TRUE(solution);
  Play play;
  play.line = Steps(StageEnding::Clear, solution->solution.steps);
  play.line.steps.push_back(Wait(5));
  int arrivedAt = -1;
  bool knocked = false;
  play.look = [&](Engine::World& world, DrivingScene& scene, int frame) {
    if (arrivedAt < 0 && scene.GetEnding() == Ending::Arrived) arrivedAt = frame;
    if (arrivedAt < 0) return;
    DrivingPlayerCar* car = scene.playerCarCtrl.Get();
    if (frame == arrivedAt + 5) scene.OnResult(true);
    if (frame == arrivedAt + 10) {
      // A traffic car drives into the standing car.
      auto traffic = OwnObjects<DrivingEnemyCar>(world, scene.Rules());
      if (!traffic.empty()) {
        traffic.front()->GetTransform().SetPosition(car->GetTransform().Position());
        knocked = true;
      }
    }
    if (frame == arrivedAt + 30) {
      EXPECT_EQ(scene.GetEnding(), Ending::Arrived);
      EXPECT_FALSE(car->HasCrashed());
    }
  };
  const App::StagePlayReport report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_THAT(report.problems, ::testing::IsEmpty());
  EXPECT_GT(arrivedAt, 0);
  EXPECT_TRUE(knocked);
  EXPECT_EQ(report.facts.value("crashed", true), false);
}

// The crash: the car turns solid and dynamic under gravity, is untagged 0.1 s later, and the game-over
// panel follows 0.5 s after with the angry effect; Taxi hides the in-game interface at once, TaxiToPark
// keeps it (a rewarded skip in that time is refused).
TEST(DrivingSceneTest, ACrashKnocksTheCarAwayAndLosesHalfASecondLater) {
  for (const std::string game : {"Taxi", "TaxiToPark"}) {
    auto solution = ShippedSolution(game, 1);
    ASSERT_TRUE(solution);
    Play play;
    play.scene = game;
    play.line = solution->losing.front();
    int crashedAt = -1;
    bool skipShownAfterCrash = false;
    play.look = [&](Engine::World&, DrivingScene& scene, int frame) {
      DrivingPlayerCar* car = scene.playerCarCtrl.Get();
      if (crashedAt < 0 && car->HasCrashed()) {
        crashedAt = frame;
        auto* body = car->GetGameObject().GetComponent<Engine::Rigidbody>();
        EXPECT_FALSE(body->IsKinematic()) << game;
        EXPECT_TRUE(body->UseGravity()) << game;
        EXPECT_FALSE(car->GetGameObject().GetComponent<Engine::BoxCollider>()->IsTrigger()) << game;
        EXPECT_FALSE(car->Cart()->Enabled()) << game;
        EXPECT_EQ(car->GetGameObject().Tag(), TagName::Player) << game;
        const glm::vec3 v = body->Velocity();
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) << game;
      }
      if (crashedAt < 0) return;
      if (frame == crashedAt + 2) skipShownAfterCrash = scene.skipButton.Get()->GetGameObject().ActiveSelf();
      if (frame == crashedAt + 3) scene.OnResult(true);  // refused: the crash came first
      if (frame == crashedAt + 10) {
        EXPECT_EQ(car->GetGameObject().Tag(), TagName::Untagged) << game;
      }
      if (frame == crashedAt + 25) {
        EXPECT_FALSE(car->angryEffect.Get()->ActiveSelf()) << game;
      }
      if (frame == crashedAt + 35) {
        Engine::GameObject* angry = car->angryEffect.Get();
        EXPECT_TRUE(angry->ActiveSelf()) << game;
        EXPECT_EQ(angry->GetTransform().Parent(), nullptr) << game;
        EXPECT_NEAR(angry->GetTransform().Position().y, 1.0F, 1e-4F) << game;
        EXPECT_LT(Engine::AngleBetween(angry->GetTransform().Rotation(), Engine::QuaternionIdentity()), 0.01F);
        EXPECT_EQ(scene.GetEnding(), Ending::Crashed) << game;
      }
    };
    const App::StagePlayReport report = PlayIt(play);
    EXPECT_EQ(report.ending, StageEnding::GameOver) << game << ": " << report.Describe();
    EXPECT_THAT(report.problems, ::testing::IsEmpty()) << game;
    EXPECT_GT(crashedAt, 0) << game;
    EXPECT_EQ(skipShownAfterCrash, game == "TaxiToPark") << game;
  }
}

// A rewarded skip before any ride puts the car back where Init left it, removes the traffic and
// clears 0.2 s later without the clear camera.
TEST(DrivingSceneTest, ARewardedSkipBeforeTheRideRestoresTheStartPoseAndClears) {
  Play play;
  play.line = Steps(StageEnding::Clear, Engine::Json::array({Wait(3)}));
  Engine::Vector3 start{};
  int skippedAt = -1;
  int emittersAfter = -1;
  int trafficAfter = -1;
  play.look = [&](Engine::World& world, DrivingScene& scene, int frame) {
    DrivingPlayerCar* car = scene.playerCarCtrl.Get();
    if (frame == 2) start = car->GetTransform().Position();
    if (frame == 40) {
      // Something moved the car meanwhile; the skip must undo it.
      car->Cart()->SetPosition(6.0F);
      scene.OnResult(true);
      skippedAt = frame;
    }
    if (frame == 42) {
      emittersAfter = static_cast<int>(OwnObjects<DrivingEnemyCarEmitter>(world, scene.Rules()).size());
      trafficAfter = static_cast<int>(OwnObjects<DrivingEnemyCar>(world, scene.Rules()).size());
      const Engine::Vector3 now = car->GetTransform().Position();
      EXPECT_NEAR(glm::distance(now, start), 0.0F, 1e-3F);
      EXPECT_EQ(scene.GetEnding(), Ending::Skipped);
      EXPECT_TRUE(car->heartEffect.Get()->ActiveSelf());
    }
  };
  const App::StagePlayReport report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(skippedAt, 40);
  EXPECT_EQ(emittersAfter, 0);
  EXPECT_EQ(trafficAfter, 0);
  EXPECT_NEAR(report.seconds, 40.0F / 60.0F + 0.2F, 0.1F) << report.Describe();
}

// Arrival is told once, when the car reaches the end; a car standing there is not told again. The
// clear shows 1.7 s later with the heart effect (stronger in the bonus ride) and the clear camera.
TEST(DrivingSceneTest, TheArrivalIsToldOnceAndClearsAfterTheClearWait) {
  Play play;
  play.line = BonusLine();
  int arrivals = 0;
  int arrivedAt = -1;
  play.started = [&](Engine::World&, DrivingScene& scene) {
    scene.playerCarCtrl.Get()->OnArriveAsObservable().Subscribe([&] { ++arrivals; });
  };
  int clearCameraPriority = -1;
  play.look = [&](Engine::World&, DrivingScene& scene, int frame) {
    if (arrivedAt < 0 && scene.GetEnding() == Ending::Arrived) {
      arrivedAt = frame;
      clearCameraPriority = scene.cameraManager.Get()->GetVirtualCamera(2)->Priority();
      EXPECT_TRUE(scene.playerCarCtrl.Get()->heartEffect.Get()->ActiveSelf());
    }
  };
  const App::StagePlayReport report = PlayIt(play);
  EXPECT_EQ(report.ending, StageEnding::Clear) << report.Describe();
  EXPECT_EQ(arrivals, 1);
  ASSERT_GT(arrivedAt, 0);
  EXPECT_NEAR(report.seconds - static_cast<float>(arrivedAt) / 60.0F, 1.7F, 0.1F) << report.Describe();
  EXPECT_EQ(clearCameraPriority, Game::VirtualCameraManager::ActivePriority);
}

// The normal ride has no coins and half the box; the bonus ride keeps the box and raises the bonus body.
TEST(DrivingSceneTest, TheTwoRidesSetTheCarUpDifferently) {
  struct Case {
    const char* what;
    Engine::Json choice;
    bool bonus;
  };
  for (const Case& c : {Case{"normal", Decline(), false}, Case{"bonus", Take(), true}}) {
    Play play;
    play.line = Steps(StageEnding::None, Engine::Json::array({Wait(0.1), c.choice, Wait(0.3)}));
    int coins = -1;
    Engine::Vector3 box{};
    bool bonusBody = !c.bonus;
    Engine::Vector3 bonusAt{};
    play.look = [&](Engine::World& world, DrivingScene& scene, int frame) {
      if (frame != 20) return;
      coins = static_cast<int>(world.FindObjectsOfType<Result::MoneyBonusObject>(true).size());
      box = BoxOf(scene);
      DrivingPlayerCar* car = scene.playerCarCtrl.Get();
      bonusBody = car->bonusCar.Get()->ActiveSelf() && !car->normalCar.Get()->ActiveSelf();
      bonusAt = car->bonusCar.Get()->GetTransform().LocalPosition();
    };
    play.started = [](Engine::World&, DrivingScene& scene) { scene.playerCarCtrl.Get()->maxSpeed = 0.0F; };
    PlayIt(play);
    EXPECT_EQ(coins > 0, c.bonus) << c.what;
    EXPECT_EQ(box, c.bonus ? kAuthoredBox : kAuthoredBox * 0.5F) << c.what;
    EXPECT_EQ(bonusBody, c.bonus) << c.what;
    if (c.bonus) {
      EXPECT_EQ(bonusAt, Engine::Vector3(0.0F, 1.2F, 0.0F));
    }
  }
}

// The first-play hint shows with the ride on stage 1 of a level played for the first time only.
TEST(DrivingSceneTest, TheHintShowsOnTheFirstStageOfAFirstPlayOnly) {
  for (const int stage : {1, 2}) {
    Play play;
    play.stage = stage;
    play.line = Steps(StageEnding::None, Engine::Json::array({Wait(0.1), Decline(), Wait(0.2)}));
    bool hint = stage != 1;
    play.started = [](Engine::World&, DrivingScene& scene) { scene.playerCarCtrl.Get()->maxSpeed = 0.0F; };
    play.look = [&](Engine::World&, DrivingScene& scene, int frame) {
      if (frame == 20) hint = scene.tutorialUI.Get()->ActiveSelf();
    };
    PlayIt(play);
    EXPECT_EQ(hint, stage == 1) << stage;
  }
}

// TaxiToPark asks for its square ad as the level starts on OPPO, on a declined bonus elsewhere, and
// never when the bonus video is watched.
TEST(DrivingSceneTest, TheSquareAdComesAtTheStartOnOppoOnADeclineElsewhereAndNeverOnTheReward) {
  struct Case {
    const char* name;
    bool oppo;
    bool decline;
    int ads;
  };
  for (const Case& c : {Case{"oppo, declined", true, true, 1}, Case{"oppo, watched", true, false, 1},
                        Case{"declined", false, true, 1}, Case{"watched", false, false, 0}}) {
    SCOPED_TRACE(c.name);
    Play play;
    play.scene = "TaxiToPark";
    play.line = Steps(StageEnding::None, Engine::Json::array({Wait(0.3), c.decline ? Decline() : Take(), Wait(0.5)}));
    play.line.checks = Engine::Json::array({{{"expect", "event"},
                                             {"type", "sdk"},
                                             {"data", {{"op", "ShowAd"}, {"position", "activity_win"}}},
                                             {"equals", c.ads}}});
    play.started = [](Engine::World&, DrivingScene& scene) { scene.playerCarCtrl.Get()->maxSpeed = 0.0F; };
    if (c.oppo) play.sdk.emplace_back("ISOPPO", true);
    const App::StagePlayReport report = PlayIt(play);
    EXPECT_THAT(report.failedChecks, ::testing::IsEmpty()) << report.Describe();
  }
}

}  // namespace
}  // namespace Velmora::Tests::Driving
