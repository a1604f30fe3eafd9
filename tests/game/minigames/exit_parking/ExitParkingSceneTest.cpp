// The exit parking scene around the puzzle: which template and surroundings
// a stage gets, the intro routines and their hints, the clear by the exit or
// by a watched skip (once), and stages or scene parts that are missing.
#include <gtest/gtest.h>

#include <optional>

#include "engine/camera/VirtualCamera.h"
#include "game/level/SkipButton.h"
#include "game/minigames/exit_parking/DateCar.h"
#include "tests/common/LogCapture.h"
#include "tests/game/minigames/exit_parking/ParkingTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::ExitParking;

bool Active(ParkingWorld& park, const char* path) { return park.Find(path).ActiveInHierarchy(); }
int CameraPriority(ParkingWorld& park, int number) {
  return park.scene->cameraManager->GetVirtualCamera(number)->Priority();
}

struct TemplateCase {
  int stage;
  const char* stageName;
  bool evening;
};
class ParkingTemplateTable : public ::testing::TestWithParam<TemplateCase> {};

// Templates repeat every five stages; only stage 2 has the second surroundings.
TEST_P(ParkingTemplateTable, TheStageGetsItsTemplateAndSurroundings) {
  ParkingWorld park(GetParam().stage);
  ASSERT_NE(park.scene->GetStage(), nullptr);
  EXPECT_EQ(park.scene->GetStage()->Name(), GetParam().stageName);
  EXPECT_EQ(Active(park, "Environment"), !GetParam().evening);
  EXPECT_EQ(Active(park, "EnvironmentEvening"), GetParam().evening);
  ASSERT_NE(park.scene->GetDateCar(), nullptr) << "the couple's car comes with the stage";
}

INSTANTIATE_TEST_SUITE_P(
    Stages, ParkingTemplateTable,
    ::testing::Values(TemplateCase{1, "ExitParkingStage01", false}, TemplateCase{2, "ExitParkingStage02", true},
                      TemplateCase{5, "ExitParkingStage05", false}, TemplateCase{6, "ExitParkingStage01", false},
                      TemplateCase{7, "ExitParkingStage02", false}, TemplateCase{12, "ExitParkingStage02", false}),
    [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST(ExitParkingSceneTest, TemplateIndexIsNothingBelowTheFirstStage) {
  EXPECT_EQ(ExitParkingScene::TemplateIndex(1), 0);
  EXPECT_EQ(ExitParkingScene::TemplateIndex(5), 4);
  EXPECT_EQ(ExitParkingScene::TemplateIndex(6), 0);
  EXPECT_EQ(ExitParkingScene::TemplateIndex(0), std::nullopt);
  EXPECT_EQ(ExitParkingScene::TemplateIndex(-4), std::nullopt);
}

// The first tutorial: camera 2 at 0.2 s, the drag hint at 1.5 s, the overlay gone at 2.5 s.
TEST(ExitParkingSceneTest, TheFirstTutorialShowsTheDragHintAtOneAndAHalfSeconds) {
  ParkingWorld park(1);
  EXPECT_TRUE(Active(park, "Canvas/Overlay"));
  park.Seconds(0.15F);
  EXPECT_NE(CameraPriority(park, 2), Game::VirtualCameraManager::ActivePriority);
  park.Seconds(0.1F);
  EXPECT_EQ(CameraPriority(park, 2), Game::VirtualCameraManager::ActivePriority);
  park.Seconds(1.2F);  // 1.45 s
  EXPECT_FALSE(Active(park, "Canvas/SwipeHint"));
  park.Seconds(0.1F);
  EXPECT_TRUE(Active(park, "Canvas/SwipeHint"));
  EXPECT_FALSE(Active(park, "Canvas/AvoidHint"));
  park.Seconds(0.9F);  // 2.45 s
  EXPECT_TRUE(Active(park, "Canvas/Overlay"));
  park.Seconds(0.1F);
  EXPECT_FALSE(Active(park, "Canvas/Overlay"));
}

// The plain intro of later stages shows no hint.
TEST(ExitParkingSceneTest, LaterStagesShowNoHint) {
  ParkingWorld park(3);
  park.Seconds(3.0F);
  EXPECT_EQ(CameraPriority(park, 2), Game::VirtualCameraManager::ActivePriority);
  EXPECT_FALSE(Active(park, "Canvas/SwipeHint"));
  EXPECT_FALSE(Active(park, "Canvas/AvoidHint"));
  EXPECT_FALSE(Active(park, "Canvas/Overlay"));
}

// The second tutorial: the avoid hint from 1.5 s, the overlay gone at 2.5 s while it still waits,
// and the drag hint in its place 0.5 s after the probe first met a side wall.
TEST(ExitParkingSceneTest, TheSecondTutorialTurnsToTheDragHintAfterTheFirstSideWall) {
  ParkingWorld park(2);
  park.Seconds(1.55F);
  EXPECT_TRUE(Active(park, "Canvas/AvoidHint"));
  EXPECT_FALSE(Active(park, "Canvas/SwipeHint"));
  park.Seconds(1.0F);
  EXPECT_FALSE(Active(park, "Canvas/Overlay")) << "gone at 2.5 s even while the tutorial waits";
  park.Seconds(1.0F);
  EXPECT_TRUE(Active(park, "Canvas/AvoidHint"));
  Car& c = park.CarNamed("CarC");
  park.Drag(c, -2.0F);  // to the left side wall
  std::optional<float> touched;
  for (int i = 0; i < 60 && !touched; ++i) {
    park.Frames(1);
    if (park.Probe().IsSecondTutorialEnd()) touched = park.Now();
  }
  ASSERT_TRUE(touched);
  park.Seconds(0.45F);
  EXPECT_TRUE(Active(park, "Canvas/AvoidHint"));
  park.Seconds(0.1F);
  EXPECT_FALSE(Active(park, "Canvas/AvoidHint"));
  EXPECT_TRUE(Active(park, "Canvas/SwipeHint"));
}

// The couple entering the exit switches to camera 3 and asks for the clear screen after 1.7 s,
// once; the clear adds no haptic of its own.
TEST(ExitParkingSceneTest, TheExitClearsOnceWithTheThirdCameraAfterOnePointSevenSeconds) {
  ParkingWorld park(1);
  park.Seconds(ParkingWorld::SettledSeconds);
  int clears = 0;
  float clearedAt = 0.0F;
  park.scene->OnGameClearAsObservable().Subscribe([&] {
    ++clears;
    clearedAt = park.Now();
  });
  Car& couple = park.CarNamed("DateCar");
  int goals = 0;
  float goalAt = 0.0F;
  couple.GetGameObject().GetComponent<DateCar>()->OnGoalAsObservable().Subscribe([&] {
    if (goals++ == 0) goalAt = park.Now();
  });
  LogCapture log;
  park.Drag(couple, 2.0F);
  park.Seconds(4.0F);
  ASSERT_EQ(goals, 1);
  EXPECT_TRUE(park.scene->IsCleared());
  EXPECT_EQ(CameraPriority(park, 3), Game::VirtualCameraManager::ActivePriority);
  ASSERT_EQ(clears, 1);
  EXPECT_NEAR(clearedAt - goalAt, ExitParkingScene::ClearWait, 0.05F);
  EXPECT_EQ(park.Haptics(), 1) << "the slide's only";
  park.scene->GameClear();  // a second entry
  park.scene->skipButton->button->Click();
  park.Seconds(1.0F);
  EXPECT_EQ(clears, 1);
  EXPECT_FALSE(log.Contains("ShowGameClearUI after the level had ended")) << "the scene asks once";
}

TEST(ExitParkingSceneTest, AWatchedSkipClearsAfterAFifthOfASecondAndTheExitThenDoesNothing) {
  ParkingWorld park(3);
  park.Seconds(ParkingWorld::SettledSeconds);
  int clears = 0;
  float clearedAt = 0.0F;
  park.scene->OnGameClearAsObservable().Subscribe([&] {
    ++clears;
    clearedAt = park.Now();
  });
  const float skippedAt = park.Now();
  park.scene->skipButton->button->Click();
  park.Seconds(1.0F);
  ASSERT_EQ(clears, 1);
  EXPECT_NEAR(clearedAt - skippedAt, ExitParkingScene::SkipClearWait, 0.06F);
  LogCapture log;
  park.scene->GameClear();
  park.Seconds(2.0F);
  EXPECT_EQ(clears, 1);
  EXPECT_NE(CameraPriority(park, 3), Game::VirtualCameraManager::ActivePriority);
  EXPECT_FALSE(log.Contains("ShowGameClearUI after the level had ended"));
}

TEST(ExitParkingSceneTest, HidingTheInGameInterfaceHidesBothHints) {
  ParkingWorld park(1);
  park.Seconds(1.6F);
  park.Find("Canvas/AvoidHint").SetActive(true);
  park.scene->HideInGameUI();
  EXPECT_FALSE(Active(park, "Canvas/SwipeHint"));
  EXPECT_FALSE(Active(park, "Canvas/AvoidHint"));
}

// Stages below 1, a short template list, a short list of surroundings and missing hints do
// nothing instead of failing.
TEST(ExitParkingSceneTest, MissingStagesAndPartsDoNothing) {
  {
    LogCapture log;
    ParkingWorld park(0);
    EXPECT_EQ(park.scene->GetStage(), nullptr);
    EXPECT_TRUE(log.Contains("no template for stage 0"));
    park.Seconds(3.0F);
    EXPECT_FALSE(Active(park, "Canvas/Overlay")) << "the intro still ends";
  }
  {
    ParkingWorld park(4, false);
    park.scene->stages.resize(2);
    park.scene->envs.resize(1);
    park.scene->Init(4);
    EXPECT_EQ(park.scene->GetStage(), nullptr);
  }
  {
    ParkingWorld park(2, false);
    park.scene->envs.clear();
    park.scene->swipeUI = nullptr;
    park.scene->avoidUI = nullptr;
    park.scene->overAll = nullptr;
    park.scene->Init(2);
    park.Seconds(3.0F);
    ASSERT_NE(park.scene->GetStage(), nullptr);
    Car& c = park.CarNamed("CarC");
    park.Drag(c, -2.0F);
    park.Seconds(2.0F);
    EXPECT_TRUE(park.Probe().IsSecondTutorialEnd());
  }
}

// The boy drives and the girl sits whatever skins they wear.
TEST(ExitParkingSceneTest, TheCoupleSitsInTheirCar) {
  ParkingWorld park(1);
  park.Frames(4);
  DateCar* car = park.scene->GetDateCar();
  ASSERT_NE(car, nullptr);
  ASSERT_NE(car->boyCtrl->GetAnimator(), nullptr);
  ASSERT_NE(car->girlCtrl->GetAnimator(), nullptr);
  EXPECT_TRUE(car->boyCtrl->GetAnimator()->GetCurrentStateInfo().IsName("Driving"));
  EXPECT_TRUE(car->girlCtrl->GetAnimator()->GetCurrentStateInfo().IsName("SittingPose"));
}

}  // namespace
}  // namespace Velmora::Tests
