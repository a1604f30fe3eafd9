// The vending machine errand in the real scene, headless: presses before the
// start, each drink and its outcome 3.9 s after the press, a second press,
// the can's picture, the balloon, the cameras, and a skip in every phase
// (the first outcome wins; a skip never turns into a second ending).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "tests/common/LogCapture.h"
#include "tests/game/minigames/vendor/VendorTestKit.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Tests::VendorKit;
using Outcome = VendorScene::Outcome;
constexpr float kFrame = 1.0F / 60.0F;

Engine::Json Steps(std::initializer_list<Engine::Json> extra, bool start = true) {
  Engine::Json steps = start ? Start() : Engine::Json::array();
  for (const auto& step : extra) steps.push_back(step);
  return steps;
}

TEST(VendorSceneTest, APressBeforeTheTapToStartOnlyGivesAHaptic) {
  const Play play = PlayLine(1, Steps({Wait(0.5F), Tap("VendorStage01/Drink1"), Wait(0.5F)}, false), 4.0F);
  EXPECT_EQ(play.report.ending, StageEnding::None) << play.report.Describe();
  EXPECT_EQ(play.haptics.size(), 1U);
  EXPECT_EQ(play.Pressed(), nullptr) << "nothing was chosen";
  ASSERT_FALSE(play.frames.empty());
  EXPECT_EQ(play.frames.back().canPicture, "") << "no can dropped";
  EXPECT_EQ(play.frames.back().camera, 1);
}

struct DrinkCase {
  const char* name;
  const char* button;
  Outcome outcome;
  const char* picture;
};
void PrintTo(const DrinkCase& c, std::ostream* out) { *out << c.name; }

// Stage 5: green, orange, red, orange, green, red, blue, red.
const DrinkCase kDrinks[] = {
    {"Blue", "VendorStage05/Drink7", Outcome::Clear, "can_blue.png"},
    {"Green", "VendorStage05/Drink1", Outcome::Over, "can_green.png"},
    {"Orange", "VendorStage05/Drink4", Outcome::Over, "can_orange.png"},
    {"Red", "VendorStage05/Drink8", Outcome::Over, "can_red.png"},
};

class VendorDrinkTable : public ::testing::TestWithParam<DrinkCase> {};

TEST_P(VendorDrinkTable, TheCanShowsTheDrinkAndDecides3Point9SecondsAfterThePress) {
  const DrinkCase& drink = GetParam();
  const Play play = PlayLine(5, Steps({Tap(drink.button)}));
  EXPECT_EQ(play.report.ending, drink.outcome == Outcome::Clear ? StageEnding::Clear : StageEnding::GameOver)
      << play.report.Describe();
  EXPECT_THAT(play.report.problems, ::testing::IsEmpty());
  const Frame* pressed = play.Pressed();
  const Frame* decided = play.Decided();
  ASSERT_NE(pressed, nullptr);
  ASSERT_NE(decided, nullptr);
  EXPECT_EQ(*decided->outcome, drink.outcome);
  EXPECT_NEAR(decided->time - pressed->time, 3.9F, 2.5F * kFrame);
  EXPECT_EQ(pressed->canPicture, drink.picture) << "the can takes the drink's look as it drops";
  EXPECT_EQ(pressed->camera, 3);
  // Camera 4 follows 2.7 s after the press, well before the can is handed over.
  const Frame* fourth = play.First([](const Frame& f) { return f.camera == 4; });
  ASSERT_NE(fourth, nullptr);
  EXPECT_NEAR(fourth->time - pressed->time, 2.7F, 2.5F * kFrame);
  // The press and the can landing 1.3 s later.
  ASSERT_EQ(play.haptics.size(), 2U);
  EXPECT_NEAR(play.haptics[1] - play.haptics[0], 1.3F, 2.5F * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Drinks, VendorDrinkTable, ::testing::ValuesIn(kDrinks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VendorSceneTest, ASecondPressGivesAHapticAndChangesNothing) {
  // The bottom row stays in view of the tray camera: blue, then red next to it.
  const Play play = PlayLine(5, Steps({Tap("VendorStage05/Drink7"), Wait(1.0F), Tap("VendorStage05/Drink8")}));
  EXPECT_EQ(play.report.ending, StageEnding::Clear) << play.report.Describe();
  EXPECT_EQ(play.haptics.size(), 3U) << "two presses and one landing";
  ASSERT_FALSE(play.frames.empty());
  EXPECT_EQ(play.frames.back().canPicture, "can_blue.png");
  EXPECT_EQ(*play.Decided()->outcome, Outcome::Clear);
}

TEST(VendorSceneTest, TheBalloonGrowsMirroredToMinusOneInHalfASecondAfterAFifthOfOne) {
  const Play play = PlayLine(1, Engine::Json::array({Wait(1.0F)}), 0.0F);
  ASSERT_GE(play.frames.size(), 50U);
  for (const Frame& frame : play.frames) {
    if (frame.time <= 0.2F - kFrame) {
      EXPECT_FLOAT_EQ(frame.balloonScale.x, 0.0F) << "at " << frame.time;
    }
    if (frame.time >= 0.7F + 2.0F * kFrame) {
      EXPECT_FLOAT_EQ(frame.balloonScale.x, -1.0F) << "at " << frame.time;
      EXPECT_FLOAT_EQ(frame.balloonScale.y, 1.0F) << "at " << frame.time;
      EXPECT_FLOAT_EQ(frame.balloonScale.z, 1.0F) << "at " << frame.time;
    }
    if (std::abs(frame.time - 0.45F) < 0.5F * kFrame) {
      EXPECT_LT(frame.balloonScale.x, -0.2F);
      EXPECT_GT(frame.balloonScale.x, -0.99F);
    }
  }
  EXPECT_EQ(play.frames.front().camera, 1);
}

TEST(VendorSceneTest, TheTapToStartOpensTheChoiceOnCameraTwo) {
  const Play play = PlayLine(1, Start(), 0.0F);
  ASSERT_FALSE(play.frames.empty());
  EXPECT_EQ(play.frames.back().camera, 2);
  EXPECT_EQ(play.Pressed(), nullptr);
}

// A skip, earned at some moment of the play. Through the skip button while it shows; later (the
// button hides at the press) as a late ad close delivered straight to the scene.
struct SkipCase {
  const char* name;
  Engine::Json steps;
  float lateRewardAfterPress;  // < 0: no late reward
  StageEnding ending;
};
void PrintTo(const SkipCase& c, std::ostream* out) { *out << c.name; }

const SkipCase kSkips[] = {
    {"BeforeTheStart", Engine::Json::array({Wait(0.5F), Tap("Interface/Skip")}), -1.0F, StageEnding::Clear},
    {"DuringTheChoice", Steps({Tap("Interface/Skip")}), -1.0F, StageEnding::Clear},
    {"WhileAWrongCanDrops", Steps({Tap("VendorStage01/Drink2")}), 1.0F, StageEnding::Clear},
    {"WhileTheBlueCanDrops", Steps({Tap("VendorStage01/Drink1")}), 1.0F, StageEnding::Clear},
    {"AfterAWrongCanDecided", Steps({Tap("VendorStage01/Drink2")}), 4.1F, StageEnding::GameOver},
    {"AfterTheBlueCanDecided", Steps({Tap("VendorStage01/Drink1")}), 4.1F, StageEnding::Clear},
};

class VendorSkipTable : public ::testing::TestWithParam<SkipCase> {};

TEST_P(VendorSkipTable, TheFirstOutcomeWinsAndNothingEndsTheLevelTwice) {
  const SkipCase& skip = GetParam();
  LogCapture log;
  StageSolution solution;
  Play play;
  {
    // The late reward is sent from the frame hook of the play.
    float pressedAt = -1.0F;
    bool sent = false;
    int frames = 0;
    App::StagePlaySettings settings;
    settings.afterFrame = [&](Engine::World&) {
      ++frames;
      Engine::GameObject* canvas = Engine::GameObject::Find("Canvas");
      auto* scene = canvas != nullptr ? canvas->GetComponent<VendorScene>() : nullptr;
      if (scene == nullptr) return;
      const float now = static_cast<float>(frames) * kFrame;
      if (pressedAt < 0.0F && scene->PressedDrinkButton()) pressedAt = now;
      if (!sent && skip.lateRewardAfterPress >= 0.0F && pressedAt >= 0.0F &&
          now - pressedAt >= skip.lateRewardAfterPress) {
        sent = true;
        scene->OnClearReward(true);
      }
      Frame frame;
      frame.outcome = scene->GetOutcome();
      if (auto* panel = scene->gameOverUI.Get()) frame.gameOverShown = panel->GetGameObject().ActiveInHierarchy();
      if (auto* result = scene->resultUIController.Get())
        frame.resultShown = result->GetGameObject().ActiveInHierarchy();
      play.frames.push_back(frame);
    };
    solution.scene = "Vendor";
    solution.stage = 1;
    solution.settleSeconds = 7.0F;
    StageLine line;
    line.ending = skip.ending;
    line.steps = skip.steps;
    play.report = App::StagePlayer::Play(solution, line, settings);
    if (skip.lateRewardAfterPress >= 0.0F) {
      EXPECT_TRUE(sent) << "the late reward was never sent";
    }
  }
  EXPECT_EQ(play.report.ending, skip.ending) << play.report.Describe();
  EXPECT_THAT(play.report.problems, ::testing::IsEmpty()) << "no second ending";
  const bool everLost = play.First([](const Frame& f) { return f.gameOverShown; }) != nullptr;
  const bool everCleared = play.First([](const Frame& f) { return f.resultShown; }) != nullptr;
  EXPECT_EQ(everLost, skip.ending == StageEnding::GameOver);
  EXPECT_EQ(everCleared, skip.ending == StageEnding::Clear);
  EXPECT_EQ(log.Count("after the level had ended is ignored"), 0) << "the scene asked for a second ending";
}

INSTANTIATE_TEST_SUITE_P(Skips, VendorSkipTable, ::testing::ValuesIn(kSkips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Tests

#include "engine/core/World.h"
#include "game/minigames/vendor/DrinkButton.h"

namespace Velmora::Tests {
namespace {

// Parts missing from the scene's wiring are reported and the press does nothing more.
TEST(VendorWiringTest, AButtonWithoutACanAndACanWithoutTheSceneLogAndDropNothing) {
  Engine::World world;
  LogCapture log;
  auto* button = world.CreateGameObject("Drink1")->AddComponent<Game::Vendor::DrinkButton>();
  button->Press();
  EXPECT_TRUE(log.Contains("'Drink1' has no can to drop")) << ::testing::PrintToString(log.lines);

  auto* can = world.CreateGameObject("Can")->AddComponent<Game::Vendor::Can>();
  button->can = can;
  button->Press();  // no "Canvas" in this world
  EXPECT_TRUE(log.Contains("finds no VendorScene on 'Canvas'")) << ::testing::PrintToString(log.lines);
  EXPECT_FALSE(can->IsActive());
  EXPECT_FALSE(can->DroppedColor().has_value());
}

}  // namespace
}  // namespace Velmora::Tests
