// The flow's own scenes played headless with the shipped scene files: the
// room stand-in's play button, and the launch chain (loading, introduction,
// first level; a returning player to the room).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/flow/FlowHarness.h"

namespace Velmora::Tests {
namespace {

class FlowScenesTest : public ::testing::Test, protected FlowHarness {};

TEST_F(FlowScenesTest, TheRoomsPlayButtonStartsTheSavedLevelOnce) {
  Launch();
  SaveData::SetLevel(4);
  world->LoadSceneNow("Room");
  Frames(1);
  Engine::GameObject* play = Engine::GameObject::Find("Canvas/PlayButton");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->GetTransform().Find("Label")->GetGameObject().GetComponent<Engine::Text>()->GetText(), "点击开始");
  auto* button = play->GetComponent<Engine::Button>();
  button->Click();
  button->Click();
  Frames(1);
  EXPECT_EQ(Scene(), "TestLevel");
  EXPECT_EQ(Level().initStages, std::vector<int>{4});
  EXPECT_EQ(platform.sdk->CallsOf("ReportLevelStart").size(), 1U);
}

}  // namespace
}  // namespace Velmora::Tests
