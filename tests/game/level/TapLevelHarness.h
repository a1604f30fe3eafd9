// The tap level (Test.TapLevelScene) played through the real game manager on
// the shipped level interface, with the helpers its tests share: finding
// objects (hidden ones too) by path, taps on them, and playing up to the
// open result screen.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameSceneBase.h"
#include "game/result/ResultObjectController_Relation.h"
#include "game/services/AdManager.h"
#include "tests/common/UiTestKit.h"
#include "tests/game/flow/FlowHarness.h"
#include "tests/game/level/TapLevelScene.h"

namespace Velmora::Tests {

class TapLevelHarness : public FlowHarness {
 public:
  // A launched game whose levels are all the tap level; a relation level of 1 and a gift under way.
  void Start() {
    assets.Write("tables/LevelMasterPack.json", TempAssets::LevelPack({3, 5, 4}, "TapLevel"));
    // The test level stands on the shipped level interface.
    assets.Use({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets", TapLevelRoot()});
    Launch();
    SaveData::SetRelation(1);
    SaveData::SetGiftSkin("girl_02");  // a gift of the fixtures' skin table
    SaveData::SetGiftGauge(0.0F);
  }
  ~TapLevelHarness() { GameSceneBase::ShowInterstitial = &AdManager::ShowInterstitial; }

  TapLevelScene& Play() {
    GameManager::StartLevel();
    Frames(2);
    auto* level = world->FindObjectOfType<TapLevelScene>();
    if (level == nullptr) throw std::runtime_error("the tap level did not load");
    return *level;
  }
  Engine::GameObject& Find(const std::string& path) {
    // Inactive objects too: the result and the panels start hidden.
    const auto slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (Engine::GameObject* top : world->RootObjects()) {
      if (top->Name() != root) continue;
      if (slash == std::string::npos) return *top;
      if (Engine::Transform* found = top->GetTransform().Find(path.substr(slash + 1))) return found->GetGameObject();
    }
    throw std::runtime_error("no object " + path);
  }
  template <class T>
  T& Get(const std::string& path) {
    T* c = Find(path).GetComponent<T>();
    if (c == nullptr) throw std::runtime_error("no component on " + path);
    return *c;
  }
  bool Shown(const std::string& path) { return Find(path).ActiveInHierarchy(); }
  void TapObject(const std::string& path) { Tap(*world, Engine::RectTransform::Of(Find(path)).ScreenRect().Center()); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0F) + 1); }
  // The claim pays when its first bill reaches the coin display (a burst and a flight of about a second).
  void LetTheBillsLand() { Seconds(1.2F); }
  Result::ResultObjectController_Relation& Screen() {
    return Get<Result::ResultObjectController_Relation>("Interface/Result/Relation");
  }
  static constexpr const char* kScreen = "Interface/Result/Relation";
  // Clears by a tap and plays up to the open result screen.
  Result::ResultObjectController_Relation& ClearToResult(TapLevelScene& /*level*/) {
    Get<Engine::Button>("Canvas/ClearTap").Click();
    Seconds(1.8F);
    return Screen();
  }
};

}  // namespace Velmora::Tests
