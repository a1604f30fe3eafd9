// The game's scene changes and the stream of loaded scenes, and the level
// reports as the publisher SDK receives them.
#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"
#include "game/flow/LevelStatistics.h"
#include "game/flow/SceneManager.h"
#include "platform/recording/RecordingPlatform.h"
#include "tests/common/LogCapture.h"

namespace Velmora::Tests {
namespace {

// Runs scene changes through the static SceneManager against a world of its own, and level reports
// against a recording platform. LoadScene only accepts or refuses a request; the load happens in
// the next world.Step, which is also when subscribers hear the scene's name. Tests therefore step
// one frame after a request before they look at the result.
class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is static and outlives the fixture, so TearDown must remove both names or they
    // would leak into later tests. A builder reports success by returning true, here when its
    // object was created.
    for (const char* name : {"SceneA", "SceneB"})
      Engine::SceneRegistry::Register(name, [name](Engine::World& w) { return w.CreateGameObject(name) != nullptr; });
  }
  void TearDown() override {
    for (const char* name : {"SceneA", "SceneB"}) Engine::SceneRegistry::Unregister(name);
  }
  Engine::World world;
};

TEST_F(SceneManagerTest, LoadsReloadsAndTellsEachLoadUntilDisposed) {
  std::vector<std::string> loaded;
  auto subscription =
      SceneManager::OnSceneLoadedAsObservable().Subscribe([&](const std::string& name) { loaded.push_back(name); });
  EXPECT_TRUE(SceneManager::LoadScene("SceneA"));
  EXPECT_TRUE(loaded.empty()) << "a load happens at the end of the frame";
  world.Step(1.0F / 60.0F);
  EXPECT_TRUE(SceneManager::ReloadCurrentScene());
  world.Step(1.0F / 60.0F);
  // Reloading the scene that is already active counts as a full load and is announced again, hence
  // SceneA twice in the list below.
  EXPECT_EQ(world.SceneLoadCount(), 2);
  SceneManager::LoadScene("SceneB");
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(loaded, (std::vector<std::string>{"SceneA", "SceneA", "SceneB"}));

  subscription.Dispose();
  SceneManager::LoadScene("SceneA");
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(loaded.size(), 3U);
}

TEST_F(SceneManagerTest, AMissingSceneIsRefusedAndTheCurrentOneStays) {
  // Loads at once, without a Step, so the count is already 1 when the refused request comes.
  world.LoadSceneNow("SceneA");
  LogCapture log;
  EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
  world.Step(1.0F / 60.0F);
  EXPECT_EQ(world.ActiveSceneName(), "SceneA");
  EXPECT_EQ(world.SceneLoadCount(), 1);
  EXPECT_TRUE(log.Contains("LoadScene === NoSuchScene: this build has no such scene"));
}

TEST(LevelStatisticsTest, LevelReportsCarryTheLevelAsDecimalText) {
  Platform::RecordingPlatform platform;
  LevelStatistics::ReportStart(12);
  LevelStatistics::ReportFinish(12);
  LevelStatistics::ReportFail(7);
  using nlohmann::json;
  // The order of calls counts. Three reports make four calls, since a start sends both an event
  // and a level start. Level 12 must arrive as the text "12"; a JSON number would not compare
  // equal.
  EXPECT_EQ(platform.sdk->Calls(),
            (std::vector<json>{
                {{"op", "SendEvent"}, {"name", "self_Start"}, {"attributes", {{"level", "12"}, {"start", "1"}}}},
                {{"op", "ReportLevelStart"}, {"level", "12"}},
                {{"op", "ReportLevelFinish"}, {"level", "12"}, {"result", "1"}},
                {{"op", "ReportLevelFail"}, {"level", "7"}, {"result", "0"}}}));
}

}  // namespace
}  // namespace Velmora::Tests
