// Every shipped pin stage, played headless through the real scene, physics
// and input: its solution clears it and each of its losing lines loses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "game/tables/LevelStages.h"
#include "game/characters/ModelController.h"
#include "game/save/SaveData.h"
#include "game/minigames/pin/Bodyguard.h"
#include "game/minigames/pin/Pin.h"
#include "game/minigames/pin/PinScene.h"
#include "game/minigames/pin/PinSolutionPlayer.h"
#include "game/minigames/pin/PinStageSolution.h"
#include "game/minigames/pin/SkinController.h"
#include "game/minigames/pin/Stage.h"
#include "game/minigames/pin/StageMaster.h"
#include "game/minigames/pin/VIP.h"
#include "tests/common/ChildProcess.h"
#include "tests/common/TempAssets.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Pin;
using Engine::AssetDatabase;

std::shared_ptr<const StageMaster> ShippedStages() {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  return AssetDatabase::Load<StageMaster>(StageMaster::AssetName);
}

std::vector<int> StageNumbers() {
  std::vector<int> numbers;
  if (auto master = ShippedStages())
    for (int stage = 1; stage <= master->Max(); ++stage) numbers.push_back(stage);
  return numbers;
}

class ShippedPinStage : public ::testing::TestWithParam<int> {
 protected:
  std::shared_ptr<const PinStageSolution> Solution() {
    auto master = ShippedStages();
    auto solution = PinStageSolution::ForStage(master->Get(GetParam())->name);
    if (!solution) ADD_FAILURE() << "stage " << GetParam() << " has no solution";
    return solution;
  }
};

TEST_P(ShippedPinStage, TheSolutionClearsIt) {
  auto solution = Solution();
  ASSERT_TRUE(solution);
  const PinPlayReport report = PinSolutionPlayer::Play(GetParam(), solution->solution);
  EXPECT_EQ(report.outcome, PinOutcome::Clear) << report.Describe();
  EXPECT_THAT(report.Mismatches(solution->solution, PinOutcome::Clear), ::testing::IsEmpty()) << report.Describe();
}

TEST_P(ShippedPinStage, EveryLosingLineLosesIt) {
  auto solution = Solution();
  ASSERT_TRUE(solution);
  ASSERT_FALSE(solution->losing.empty());
  for (const PinLine& line : solution->losing) {
    const PinPlayReport report = PinSolutionPlayer::Play(GetParam(), line);
    EXPECT_EQ(report.outcome, PinOutcome::GameOver) << line.name << ": " << report.Describe();
    EXPECT_THAT(report.Mismatches(line, PinOutcome::GameOver), ::testing::IsEmpty())
        << line.name << ": " << report.Describe();
  }
}

// A player must see every pin's ring handle whole to know which way it slides.
TEST_P(ShippedPinStage, EveryPinsHandleShowsWholeOnAPortraitScreen) {
  ShippedStages();
  PinSolutionPlayer player(GetParam(), PinLine{});
  ASSERT_TRUE(player.Start());
  Engine::Camera* camera = Engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  const Stage* stage = player.Scene()->GetStage();
  ASSERT_FALSE(stage->GetPins().empty());
  constexpr float kRingRadius = 0.45F;
  for (const auto& pin : stage->GetPins()) {
    const Engine::Transform* grip = pin->GetTransform().Find("Grip");
    ASSERT_NE(grip, nullptr) << pin->Name();
    for (const Engine::Vector3 offset :
         {Engine::Vector3(-kRingRadius, 0.0F, 0.0F), Engine::Vector3(kRingRadius, 0.0F, 0.0F),
          Engine::Vector3(0.0F, -kRingRadius, 0.0F), Engine::Vector3(0.0F, kRingRadius, 0.0F)}) {
      const Engine::Vector3 at = camera->WorldToScreenPoint(grip->Position() + offset);
      EXPECT_GE(at.x, 0.0F) << pin->Name();
      EXPECT_LE(at.x, static_cast<float>(Engine::Screen::Width())) << pin->Name();
      EXPECT_GE(at.y, 0.0F) << pin->Name();
      EXPECT_LE(at.y, static_cast<float>(Engine::Screen::Height())) << pin->Name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedPinStage, ::testing::ValuesIn(StageNumbers()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

TEST(PinStageTableTest, HoldsAtLeastTwelveStagesEachWithItsOwnSolution) {
  auto master = ShippedStages();
  ASSERT_TRUE(master);
  EXPECT_GE(master->Max(), 12);
  EXPECT_EQ(PinStageSolution::AllNames().size(), static_cast<size_t>(master->Max()));
  // The level table's checks and the debug options read the same count.
  EXPECT_EQ(LevelStages::Count("Pin"), master->Max());
}

// The content check finds a stage without a solution, a losing line that wins, a line whose
// dead or money differ from what it says, and a pin level of the level table naming a stage
// the table does not have.
TEST(PinStageValidationTest, NamesTheFileAndFieldOfEveryLineThatDoesNotEndAsItShould) {
  TempAssets assets;
  const std::filesystem::path fixture =
      std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets/prefabs/pin/TestPinCouple.json";
  nlohmann::json lonely = nlohmann::json::parse(TempDir::Read(fixture.string()));
  lonely["name"] = "TestPinLonely";
  assets.Write("prefabs/TestPinLonely.json", lonely);
  assets.Write("tables/PinStageMaster.json",
               {{"type", "Velmora.Game.Pin.StageMaster"}, {"stages", {"PinStage01", "TestPinLonely"}}});
  nlohmann::json levels = TempAssets::LevelPack({1}, "Pin");
  levels["masters"][0]["dates"][0]["levels"][0]["stage"] = 5;
  assets.Write("tables/LevelMasterPack.json", levels);
  nlohmann::json solution = nlohmann::json::parse(
      TempDir::Read((AssetDatabase::DefaultRoot() / "data/pin/PinStage01Solution.json").string()));
  solution["losing"].push_back(solution["solution"]);
  solution["solution"]["money"] = 5;
  solution["losing"][0]["dead"] = {"Girl"};
  assets.Write("data/pin/PinStage01Solution.json", solution);
  assets.Use();

  Engine::LoadReport report;
  Engine::Validation::Run(report);
  const std::string all = report.ToString();
  EXPECT_NE(all.find("'TestPinLonely' has no solution"), std::string::npos) << all;
  EXPECT_NE(all.find("PinStage01Solution.json, component 'PinStageSolution', field 'losing[1]': stage 1 should end in "
                     "game over, but ended in clear"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("field 'masters[0].dates[0].levels[0].stage': 'Pin' has 2 stages, not 5"), std::string::npos)
      << all;
  EXPECT_NE(all.find("field 'solution': stage 1 should end in clear"), std::string::npos) << all;
  EXPECT_NE(all.find("money collected: 2, not 5"), std::string::npos) << all;
  EXPECT_NE(all.find("dead at the end: [Boy], not [Girl]"), std::string::npos) << all;
  EXPECT_EQ(all.find("field 'losing[0]': stage 1 should end in game over, but ended in clear"), std::string::npos)
      << "the shipped losing line still loses: " << all;
}

// The couple of a stage are the player's own: each wears the skin saved for it,
// and that skin's animator is the one the figure's movement drives.
TEST(PinSkinTest, TheCoupleOnAStageWearsTheSkinsThePlayerChose) {
  ShippedStages();
  PinSolutionPlayer player(1, PinLine{});
  ASSERT_TRUE(player.Start());
  SaveData::SetBoySkin("boy_03");
  SaveData::SetGirlSkin("girl_04");
  for (int frame = 0; frame < 4; ++frame) player.StepFrame();
  struct Worn {
    SkinController* holder;
    CharacterPhysics* physics;
    const char* skin;
  };
  Bodyguard* boy = player.Scene()->GetBodyguard();
  VIP* girl = player.Scene()->GetVIP();
  ASSERT_NE(boy, nullptr);
  ASSERT_NE(girl, nullptr);
  for (const Worn& worn : {Worn{boy->m_SkinController.Get(), boy->m_CharacterPhysics.Get(), "boy_03"},
                           Worn{girl->m_SkinController.Get(), girl->m_CharacterPhysics.Get(), "girl_04"}}) {
    ASSERT_NE(worn.holder, nullptr) << worn.skin;
    ASSERT_NE(worn.holder->modelCtrl.Get(), nullptr) << worn.skin;
    Engine::GameObject* model = worn.holder->modelCtrl->GetModel();
    ASSERT_NE(model, nullptr) << worn.skin;
    EXPECT_EQ(model->Name(), worn.skin);
    EXPECT_TRUE(worn.holder->IsLoaded()) << worn.skin;
    EXPECT_EQ(worn.physics->m_Animator.Get(), model->GetComponentInChildren<Engine::Animator>(true)) << worn.skin;
  }
}

TEST(PinSolutionPlayerTest, AMoveOnAPinTheStageDoesNotHaveIsReported) {
  ShippedStages();
  PinLine line;
  line.moves.push_back({"NoSuchPin", 0.2F, PinGesture::Tap});
  line.moves.push_back({"Pin1", 0.2F, PinGesture::Swipe});
  PinSolutionPlayer::Settings settings;
  settings.settleSeconds = 0.5F;
  const PinPlayReport report = PinSolutionPlayer::Play(1, line, settings);
  ASSERT_FALSE(report.problems.empty());
  EXPECT_NE(report.problems[0].find("no pin 'NoSuchPin'"), std::string::npos) << report.Describe();
}

TEST(PinSolutionPlayerTest, TheSameLinePlaysTheSameWayTwice) {
  auto master = ShippedStages();
  auto solution = PinStageSolution::ForStage(master->Get(master->Max())->name);
  ASSERT_TRUE(solution);
  const PinPlayReport first = PinSolutionPlayer::Play(master->Max(), solution->solution);
  const PinPlayReport second = PinSolutionPlayer::Play(master->Max(), solution->solution);
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.Describe(), second.Describe());
}

TEST(PinPlayCommandTest, ReportsTheSolutionAndTheLosingLinesOfAStage) {
  const ChildResult solved = RunChild(VELMORA_BINARY, {"pin-play", "1"});
  EXPECT_EQ(solved.exitCode, 0) << solved.out << solved.err;
  EXPECT_NE(solved.out.find("solution: clear after"), std::string::npos) << solved.out;
  const ChildResult losing = RunChild(VELMORA_BINARY, {"pin-play", "1", "--losing"});
  EXPECT_EQ(losing.exitCode, 0) << losing.out << losing.err;
  EXPECT_NE(losing.out.find("losing line 1"), std::string::npos) << losing.out;
  EXPECT_NE(losing.out.find("game over after"), std::string::npos) << losing.out;
  for (const char* bad : {"0", "9999", "two"}) {
    const ChildResult refused = RunChild(VELMORA_BINARY, {"pin-play", bad});
    EXPECT_EQ(refused.exitCode, 2) << bad;
  }
}

}  // namespace
}  // namespace Velmora::Tests
