// A world set up like the game's for flow tests: its own save directory, the
// shipped assets plus the test fixtures and a level table of dates of 3, 5
// and 4 "TestLevel" levels, a recording platform, and the flow's start-up
// hooks run for this world.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/core/StartupHooks.h"
#include "engine/core/World.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveData.h"
#include "platform/recording/RecordingPlatform.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/TempAssets.h"
#include "tests/game/level/TestLevelScene.h"

namespace Velmora::Tests {

class FlowHarness {
 public:
  FlowHarness() {
    assets.Write("tables/LevelMasterPack.json", TempAssets::LevelPack({3, 5, 4}));
    // The game's own texts, not the fixtures' few.
    assets.CopyShipped("tables/LocalizeTextMaster.json");
    UseAssets();
  }
  ~FlowHarness() { GameManager::Disposables.Clear(); }

  // Indexes the assets again after a test wrote more into `assets`.
  void UseAssets() { assets.Use({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"}); }

  // A new world (a new launch): the cache of saved values dropped, the
  // start-up hooks of the flow run in their order, the first scene loaded.
  Engine::World& Launch(const std::string& firstScene = "") {
    world.reset();
    world = std::make_unique<Engine::World>();
    sandbox.PointWorld(*world);
    sandbox.Reopen();
    // As the app does: every start-up hook once for this launch, in their fixed order.
    Engine::StartupHooks::ResetRunState();
    // The video-icon switch answers at its first read. What the hooks asked of the SDK (the
    // services' start-up reports) is tested with them; a flow test hears the calls from the launch on.
    platform.sdk->Script().SetCustomSwitch("vlogo", "1");
    Engine::StartupHooks::RunAll();
    platform.sdk->ClearCalls();
    if (!firstScene.empty() && !world->LoadSceneNow(firstScene))
      throw std::runtime_error("no scene '" + firstScene + "'");
    return *world;
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world->Step(1.0F / 60.0F);
  }
  // Steps frames until `scene` is active; false after `limit` frames.
  bool RunUntilScene(const std::string& scene, int limit = 1200) {
    for (int i = 0; i < limit; ++i) {
      if (world->ActiveSceneName() == scene) return true;
      world->Step(1.0F / 60.0F);
    }
    return world->ActiveSceneName() == scene;
  }
  // A fake-reward table of one row: the ring before "TestLevel" on odd (or even) relation levels.
  void WriteFakeRewardRing(bool oddRound) {
    const nlohmann::json row = {{"scene", "TestLevel"},
                                {"prefab", "FakeRewardRing"},
                                {"localizeKey", "FAKE_REWARD_RING"},
                                {"oddRound", oddRound}};
    assets.Write("tables/FakeRewardMasterPack.json",
                 {{"type", "FakeRewardMasterPack"},
                  {"masters", nlohmann::json::array({{{"data", nlohmann::json::array({row})}}})}});
  }
  std::string Scene() const { return world->ActiveSceneName(); }
  TestLevelScene& Level() {
    auto* level = world->FindObjectOfType<TestLevelScene>();
    if (level == nullptr) throw std::runtime_error("no level scene is loaded (scene '" + Scene() + "')");
    return *level;
  }

  SaveSandbox sandbox;
  TempAssets assets;
  Platform::RecordingPlatform platform;
  std::unique_ptr<Engine::World> world;
};

}  // namespace Velmora::Tests
