// The introduction with the couple: its first showing plays to the end with
// no way to skip and is remembered at once; a later showing (a launch killed
// in it, for one) offers the skip, and a tap starts the first level once,
// where waiting would have started it 4 s in.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/characters/BoyController.h"
#include "game/characters/GirlController.h"
#include "game/flow/IntroductionScene.h"
#include "game/save/DataSerializer.h"
#include "tests/game/flow/FlowHarness.h"

namespace Velmora::Tests {
namespace {

class IntroductionSceneTest : public ::testing::Test, protected FlowHarness {
 protected:
  // The skip button the scene was given (inactive until the introduction has been seen).
  Engine::GameObject* Skip() {
    auto* scene = world->FindObjectOfType<IntroductionScene>();
    Engine::Button* skip = scene != nullptr ? scene->skipButton.Get() : nullptr;
    return skip != nullptr ? &skip->GetGameObject() : nullptr;
  }
};

TEST_F(IntroductionSceneTest, TheFirstShowingCannotBeSkippedAndIsRememberedAtOnce) {
  Launch("Introduction");
  EXPECT_FALSE(SaveData::IntroductionSeen());
  Frames(1);
  ASSERT_NE(Skip(), nullptr);
  EXPECT_FALSE(Skip()->ActiveInHierarchy());
  EXPECT_TRUE(SaveData::IntroductionSeen());
  EXPECT_TRUE(DataSerializer::ReadFile(DataSerializer::Instance().FilePath(SaveData::IntroductionSeenKey)).has_value())
      << "written to disk as it starts, so a launch killed in it offers the skip next time";
  // The real couple, animated models of their skins.
  auto* boy = world->FindObjectOfType<Game::BoyController>();
  auto* girl = world->FindObjectOfType<Game::GirlController>();
  ASSERT_NE(boy, nullptr);
  ASSERT_NE(girl, nullptr);
  Frames(3);
  ASSERT_NE(boy->GetModel(), nullptr);
  EXPECT_NE(boy->GetAnimator(), nullptr);
  ASSERT_NE(girl->GetModel(), nullptr);
  EXPECT_NE(girl->GetAnimator(), nullptr);
  EXPECT_LT(boy->GetTransform().Position().x, girl->GetTransform().Position().x);
  EXPECT_TRUE(RunUntilScene("TestLevel", 260));
  EXPECT_EQ(Level().initStages, std::vector<int>{1});
}

TEST_F(IntroductionSceneTest, ALaterShowingIsSkippedByATapAndStartsTheLevelOnce) {
  SaveData::SetIntroductionSeen(true);
  SaveData::Apply();
  Launch("Introduction");
  Frames(2);
  ASSERT_NE(Skip(), nullptr);
  ASSERT_TRUE(Skip()->ActiveInHierarchy());
  auto* skip = Skip()->GetComponent<Engine::Button>();
  ASSERT_NE(skip, nullptr);
  skip->Click();
  skip->Click();  // a double tap
  Frames(1);
  EXPECT_EQ(Scene(), "TestLevel");
  EXPECT_EQ(Level().initStages, std::vector<int>{1});
  EXPECT_EQ(platform.sdk->CallsOf("ReportLevelStart").size(), 1U);
}

}  // namespace
}  // namespace Velmora::Tests
