// Every shipped pin stage, played headless through the real scene, physics
// and input: its solution clears it and each of its losing lines loses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/stages/StagePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/ModelController.h"
#include "game/level/StageSolution.h"
#include "game/minigames/pin/Bodyguard.h"
#include "game/minigames/pin/Pin.h"
#include "game/minigames/pin/PinScene.h"
#include "game/minigames/pin/SkinController.h"
#include "game/minigames/pin/Stage.h"
#include "game/minigames/pin/StageMaster.h"
#include "game/minigames/pin/VIP.h"
#include "game/save/SaveData.h"
#include "game/tables/LevelStages.h"
#include "tests/common/ShippedStages.h"
#include "tests/common/TempAssets.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game::Pin;
using Engine::AssetDatabase;

// Plays the shipped pin stages headless and checks how they end and look. The stage table decides
// which stages run: its count becomes the suite's parameters, and each stage number is then
// matched with its recorded solution. Tests that need the live scene pass a callback to LookAt,
// which plays a short waiting script and hands over the world after a frame. The validation test
// instead writes altered copies of shipped data and searches the report's text. The asset database
// must be initialized before anything is loaded, and this function does that as well as returning
// the table.
std::shared_ptr<const StageMaster> ShippedStages() {
  AssetDatabase::Initialize({AssetDatabase::DefaultRoot()});
  return AssetDatabase::Load<StageMaster>(StageMaster::AssetName);
}

std::vector<int> StageNumbers() {
  std::vector<int> numbers;
  // Without a table the list stays empty and the suite has no stage to run, so PinStageTableTest
  // asserts the table separately.
  if (auto master = ShippedStages())
    for (int stage = 1; stage <= master->Max(); ++stage) numbers.push_back(stage);
  return numbers;
}

std::shared_ptr<const StageSolution> SolutionOf(int stage) { return ShippedSolution("Pin", stage); }

// A play of the stage that only looks: one frame's wait, no settling, `look` after every frame.
App::StagePlayReport LookAt(int stage, const std::function<void(Engine::World&, int frame)>& look,
                            const std::function<void(Engine::World&)>& started = {}) {
  StageSolution solution;
  solution.scene = "Pin";
  solution.stage = stage;
  solution.settleSeconds = 0.0F;
  StageLine line;
  line.ending = StageEnding::None;
  // The script is an array holding one step object. Callers must choose a frame inside this
  // six-frame wait, as they do with 1 and 4.
  line.steps = nlohmann::json::array({{{"do", "wait"}, {"frames", 6}}});
  App::StagePlaySettings settings;
  int frame = 0;
  // The counter is raised before the call, so the first frame seen is number 1. The lambda refers
  // to locals of this function and is valid only while Play runs.
  settings.afterFrame = [&](Engine::World& world) { look(world, ++frame); };
  settings.started = started;
  return App::StagePlayer::Play(solution, line, settings);
}

class ShippedPinStage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedPinStage, TheSolutionClearsIt) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  ExpectSolutionClears(*solution);
}

TEST_P(ShippedPinStage, EveryLosingLineLosesIt) {
  auto solution = SolutionOf(GetParam());
  ASSERT_TRUE(solution);
  // An empty list would leave the next check with no line to play, and the test would prove
  // nothing.
  ASSERT_FALSE(solution->losing.empty());
  ExpectLosingLinesEndWith(*solution, StageEnding::GameOver);
}

// A player must see every pin's ring handle whole to know which way it slides.
TEST_P(ShippedPinStage, EveryPinsHandleShowsWholeOnAPortraitScreen) {
  // The checks sit in a callback, and a failed ASSERT there only leaves the callback. This flag
  // shows that the callback really reached its frame, since a play that never got there would
  // otherwise pass with nothing checked.
  bool looked = false;
  LookAt(GetParam(), [&](Engine::World& world, int frame) {
    if (frame != 1) return;
    looked = true;
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto* scene = world.FindObjectOfType<PinScene>();
    ASSERT_NE(scene, nullptr);
    const Stage* stage = scene->GetStage();
    ASSERT_NE(stage, nullptr);
    // A stage with no pins would skip the loop and pass unseen.
    ASSERT_FALSE(stage->GetPins().empty());
    constexpr float kRingRadius = 0.45F;
    for (const auto& pin : stage->GetPins()) {
      const Engine::Transform* grip = pin->GetTransform().Find("Grip");
      ASSERT_NE(grip, nullptr) << pin->Name();
      // The ring is probed at its left, right, bottom and top extremes along the world axes. For a
      // grip at x = 2 the side probes are at 1.55 and 2.45, so a ring whose centre is on screen
      // but whose edge is cut off still fails.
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
  });
  EXPECT_TRUE(looked);
}

// StageNumbers() runs while tests are being registered, before any test body, so it has to load
// the table itself.
INSTANTIATE_TEST_SUITE_P(Stages, ShippedPinStage, ::testing::ValuesIn(StageNumbers()), StageTestName);

TEST(PinStageTableTest, HoldsAtLeastTwelveStagesEachWithItsOwnSolution) {
  auto master = ShippedStages();
  ASSERT_TRUE(master);
  EXPECT_GE(master->Max(), 12);
  // EXPECT lets the loop go on, so one run names each stage that lacks a solution.
  for (int stage = 1; stage <= master->Max(); ++stage) EXPECT_TRUE(StageSolution::For("Pin", stage)) << stage;
  // The level table's checks and the debug options read the same count.
  EXPECT_EQ(LevelStages::Count("Pin"), master->Max());
}

// The content check finds a stage without a solution, a solution of a stage the table does not
// have, a losing line that wins, a line whose dead or money differ from what it says, a step that
// cannot be played, and a pin level of the level table naming a stage the table does not have.
TEST(PinStageValidationTest, NamesTheFileAndFieldOfEveryLineThatDoesNotEndAsItShould) {
  TempAssets assets;
  // The fixture is copied under a new name, in its content as well as its path, to serve as a
  // stage that has no solution file.
  const std::filesystem::path fixture =
      std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets/prefabs/pin/TestPinCouple.json";
  nlohmann::json lonely = nlohmann::json::parse(TempDir::Read(fixture.string()));
  lonely["name"] = "TestPinLonely";
  assets.Write("prefabs/TestPinLonely.json", lonely);
  // A stage's number is its place in this list: TestPinLonely is stage 2 and the table ends at 3,
  // so the level's stage 5 and the solution's stage 14 both lie outside it.
  assets.Write("tables/PinStageMaster.json",
               {{"type", "Velmora.Game.Pin.StageMaster"}, {"stages", {"PinStage01", "TestPinLonely", "PinStage03"}}});
  nlohmann::json levels = TempAssets::LevelPack({1}, "Pin");
  levels["masters"][0]["dates"][0]["levels"][0]["stage"] = 5;
  assets.Write("tables/LevelMasterPack.json", levels);
  nlohmann::json solution = nlohmann::json::parse(
      TempDir::Read((AssetDatabase::DefaultRoot() / "data/pin/PinStage01Solution.json").string()));
  // The copy is taken before the solution's money is changed below, so this line differs from the
  // real solution only in its name and in the ending it claims.
  nlohmann::json winning = solution["solution"];
  winning["name"] = "wins";
  winning["ending"] = "gameOver";
  // The messages below call this line losing[1] and the next one losing[2], so the test relies on
  // the shipped file holding exactly one losing line.
  solution["losing"].push_back(winning);
  // Also copied before losing[0] gets its wrong dead list, so the missing pin is the only fault
  // put into this line.
  nlohmann::json missing = solution["losing"][0];
  missing["name"] = "a pin that is not there";
  missing["steps"].back()["object"] = "PinStage01/NoSuchPin";
  solution["losing"].push_back(missing);
  solution["solution"]["facts"]["money"] = 5;
  solution["losing"][0]["facts"]["dead"] = {"Girl"};
  assets.Write("data/pin/PinStage01Solution.json", solution);
  nlohmann::json second = nlohmann::json::parse(
      TempDir::Read((AssetDatabase::DefaultRoot() / "data/pin/PinStage02Solution.json").string()));
  // One change gives two findings: stage 14 is not in the table, and stage 2 is left without a
  // solution.
  second["stage"] = 14;
  assets.Write("data/pin/PinStage02Solution.json", second);
  assets.Use();

  Engine::LoadReport report;
  Engine::Validation::Run(report);
  // The findings are searched as one text, and each check prints that whole text when it fails.
  const std::string all = report.ToString();
  EXPECT_NE(all.find("Pin stage 2 has no solution"), std::string::npos) << all;
  EXPECT_NE(all.find("PinStage01Solution.json, component 'StageSolution', field 'losing[1]': Pin stage 1 should end "
                     "in game over, but ended in clear"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("PinStage02Solution.json, component 'StageSolution', field 'stage': 'Pin' has no stage 14 (it "
                     "has 3)"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("field 'losing[2]': Pin stage 1 should end in game over, but ended in no ending"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("script step 4 (tap) failed: expected a point to tap at 'PinStage01/NoSuchPin'"),
            std::string::npos)
      << all;
  // Stage 3 is the control: its files are untouched, so a mention of its solution would be a false
  // finding.
  EXPECT_EQ(all.find("PinStage03Solution.json"), std::string::npos) << "stage 3 still clears: " << all;
  EXPECT_NE(all.find("field 'masters[0].dates[0].levels[0].stage': 'Pin' has 3 stages, not 5"), std::string::npos)
      << all;
  EXPECT_NE(all.find("field 'solution': Pin stage 1 should end in clear"), std::string::npos) << all;
  EXPECT_NE(all.find("money at the end: 2, not 5"), std::string::npos) << all;
  EXPECT_NE(all.find("dead at the end: [\"Boy\"], not [\"Girl\"]"), std::string::npos) << all;
  // Only the dead list of losing[0] was falsified, so it must be reported for that fact and not
  // for its ending.
  EXPECT_EQ(all.find("field 'losing[0]': Pin stage 1 should end in game over, but ended in clear"), std::string::npos)
      << "the shipped losing line still loses: " << all;
}

// The couple of a stage are the player's own: each wears the skin saved for it,
// and that skin's animator is the one the figure's movement drives.
TEST(PinSkinTest, TheCoupleOnAStageWearsTheSkinsThePlayerChose) {
  // Called for its side effect of initializing the asset database; the table itself is not needed
  // here.
  ShippedStages();
  bool looked = false;
  // Handed to the play as its `started` hook, so the skins are saved from within the play and not
  // ahead of it.
  const auto dress = [](Engine::World&) {
    SaveData::SetBoySkin("boy_03");
    SaveData::SetGirlSkin("girl_04");
  };
  LookAt(
      1,
      [&](Engine::World& world, int frame) {
        if (frame != 4) return;
        looked = true;
        struct Worn {
          SkinController* holder;
          CharacterPhysics* physics;
          const char* skin;
        };
        auto* scene = world.FindObjectOfType<PinScene>();
        ASSERT_NE(scene, nullptr);
        Bodyguard* boy = scene->GetBodyguard();
        VIP* girl = scene->GetVIP();
        ASSERT_NE(boy, nullptr);
        ASSERT_NE(girl, nullptr);
        // The two skins have different numbers as well as different prefixes, so figures wearing
        // each other's skin would fail the name check.
        for (const Worn& worn : {Worn{boy->m_SkinController.Get(), boy->m_CharacterPhysics.Get(), "boy_03"},
                                 Worn{girl->m_SkinController.Get(), girl->m_CharacterPhysics.Get(), "girl_04"}}) {
          ASSERT_NE(worn.holder, nullptr) << worn.skin;
          ASSERT_NE(worn.holder->modelCtrl.Get(), nullptr) << worn.skin;
          Engine::GameObject* model = worn.holder->modelCtrl->GetModel();
          ASSERT_NE(model, nullptr) << worn.skin;
          EXPECT_EQ(model->Name(), worn.skin);
          EXPECT_TRUE(worn.holder->IsLoaded()) << worn.skin;
          // This compares pointers: the physics must drive the very animator inside the loaded
          // model, not merely have one.
          EXPECT_EQ(worn.physics->m_Animator.Get(), model->GetComponentInChildren<Engine::Animator>(true)) << worn.skin;
        }
      },
      dress);
  EXPECT_TRUE(looked);
}

}  // namespace
}  // namespace Velmora::Tests
