// The shipped Find scene for tests: the shipped assets, the recording
// platform (ads end at once, watched), a fresh save, a 540 x 960 screen and
// the scene loaded as a level load does, with the two switches it reads set
// by the test; Init(stage) is the test's to call, as the game manager would.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/minigames/find/FindScene.h"
#include "platform/recording/RecordingPlatform.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {

// Sets the scene's switches for one test and puts the built-in ones back after it.
class FindSwitches {
 public:
  FindSwitches(int findTest, int bonusInFind) {
    s_findTest = findTest;
    s_bonusInFind = bonusInFind;
    Game::Find::FindScene::FindTest = [] { return s_findTest; };
    Game::Find::FindScene::BonusInFind = [] { return s_bonusInFind; };
  }
  ~FindSwitches() {
    Game::Find::FindScene::FindTest = &RemoteConfigManager::find_test;
    Game::Find::FindScene::BonusInFind = &RemoteConfigManager::bonus_in_find;
  }
  FindSwitches(const FindSwitches&) = delete;
  FindSwitches& operator=(const FindSwitches&) = delete;

 private:
  static inline int s_findTest = 1;
  static inline int s_bonusInFind = 0;
};

class FindArena {
 public:
  static constexpr float kFrame = 1.0F / 60.0F;

  explicit FindArena(int findTest = 1, int bonusInFind = 0) : switches(findTest, bonusInFind) {
    Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
    platform.sdk->Script().SetCompletionMode(Platform::AdCompletionMode::Immediate);
    world = std::make_unique<Engine::World>();
    sandbox.PointWorld(*world);
    world->LoadSceneNow("Find");
    scene = world->FindObjectOfType<Game::Find::FindScene>(true);
    if (scene == nullptr) throw std::runtime_error("the Find scene has no FindScene");
  }

  void Init(int stage) {
    scene->Init(stage);
    Frames(2);  // the stage's Start, then the girl's skin
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->Step(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5F)); }

  Engine::GameObject& Object(const std::string& path) const {
    for (Engine::GameObject* root : world->RootObjects())
      if (path == root->Name()) return *root;
    const auto slash = path.find('/');
    for (Engine::GameObject* root : world->RootObjects())
      if (root->Name() == path.substr(0, slash))
        if (Engine::Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return found->GetGameObject();
    throw std::runtime_error("no object " + path);
  }
  // A click delivered to the object as the event system delivers it.
  void Click(Engine::GameObject& object) {
    Engine::PointerEventData data;
    Engine::PointerEventTrigger::Of(object).OnPointerClick(data);
  }
  void ClickGirl() {
    Engine::GameObject& girl = scene->Girl()->GetGameObject();
    if (auto* trigger = girl.GetComponent<Engine::PointerEventTrigger>()) {
      Engine::PointerEventData data;
      trigger->OnPointerClick(data);
    }
  }
  Engine::VirtualCamera& Camera(int number) const { return *scene->cameraManager->GetVirtualCamera(number); }
  int LiveCamera() const {
    for (int n = 1; n <= 3; ++n)
      if (Engine::VirtualCamera* c = scene->cameraManager->GetVirtualCamera(n); c != nullptr && c->Priority() == 99)
        return n;
    return 0;
  }

  FindSwitches switches;
  ScreenSizeGuard screen{540, 960};
  SaveSandbox sandbox;
  Platform::RecordingPlatform platform;
  std::unique_ptr<Engine::World> world;
  Game::Find::FindScene* scene = nullptr;
};

}  // namespace Velmora::Tests
