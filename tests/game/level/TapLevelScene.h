// A level for the frame's tests: no mini-game, a tap on its clear button
// clears it and a tap on its fail button loses it; an earned skip clears it
// after 0.2 s, as every mini-game does. Its scene (scenes/TapLevel.json)
// instantiates the shipped level interface, so it lives in a root of its own
// that is indexed after the shipped assets.
#pragma once

#include <filesystem>
#include <vector>

#include "game/level/GameSceneBase.h"

namespace Velmora::Tests {

inline std::filesystem::path TapLevelRoot() { return std::filesystem::path(VELMORA_TEST_FIXTURES) / "level"; }

class TapLevelScene final : public GameSceneBase {
 public:
  Engine::Ref<Engine::Button> clearTap;
  Engine::Ref<Engine::Button> failTap;
  bool vip = false;

  void Init(int stage) override;

  std::vector<int> initStages;
  std::vector<bool> clearRewards;

  static void Describe(Engine::Fields<TapLevelScene>& f) {
    f.Inherit<GameSceneBase>().Field("clearTap", &TapLevelScene::clearTap).Field("failTap", &TapLevelScene::failTap);
  }
};

}  // namespace Velmora::Tests
