// A pin scene for tests: the shipped assets and the fixtures, the recording
// platform (ads end at once), a fresh save, a 540 x 960 screen, a main
// camera, a PinScene with the shipped level interface and a stand-in bonus
// offer, and one stage of the fixture table "PinTestStages" started as the
// game manager would. The arena stages hold
// figures without bodies or detectors on one floor, so that a test queues
// the meetings itself and watches the fight rules alone.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/level/SkipButton.h"
#include "game/minigames/pin/BattleQueue.h"
#include "game/minigames/pin/Bodyguard.h"
#include "game/minigames/pin/EnemyGun.h"
#include "game/minigames/pin/EnemyKnife.h"
#include "game/minigames/pin/PinScene.h"
#include "game/minigames/pin/Stage.h"
#include "game/minigames/pin/Thorn.h"
#include "game/minigames/pin/VIP.h"
#include "platform/recording/RecordingPlatform.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {

// The fixtures first, so that the shipped tables (texts among them) shadow the fixtures' own.
inline void UsePinAssets(const std::filesystem::path& extra = {}) {
  std::vector<std::filesystem::path> roots{std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets",
                                           Engine::AssetDatabase::DefaultRoot()};
  if (!extra.empty()) roots.push_back(extra);
  Engine::AssetDatabase::Initialize(roots);
}

class PinArena {
 public:
  static constexpr int ArenaStage = 1;   // knives, guns, a thorn, a pin
  static constexpr int CoupleStage = 2;  // the boy and the girl only
  static constexpr float kFrame = 1.0F / 60.0F;

  explicit PinArena(int stage = ArenaStage, bool init = true, const std::string& table = "PinTestStages",
                    const std::filesystem::path& extraAssets = {}) {
    UsePinAssets(extraAssets);
    platform.sdk->Script().SetCompletionMode(Platform::AdCompletionMode::Immediate);
    world = std::make_unique<Engine::World>();
    sandbox.PointWorld(*world);
    Engine::GameObject* cameraObject = world->CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(40.0F);

    Engine::GameObject* offer = world->CreateGameObject("BonusRoot");
    reward = world->CreateGameObject("Watch", &offer->GetTransform())->AddComponent<Engine::Button>();
    noThanks = world->CreateGameObject("NoThanks", &offer->GetTransform());
    Engine::GameObject* base = world->CreateGameObject("BonusBase");
    heart = world->CreateGameObject("HeartEffect");
    heart->SetActive(false);

    scene = world->CreateGameObject("PinScene")->AddComponent<Game::Pin::PinScene>();
    scene->stageMaster.name = table;
    scene->bonusRewardButton = reward;
    scene->bonusNoThanksButton = noThanks;
    scene->bonusRoot = offer;
    scene->bonusBase = base;
    scene->heartEffect = heart;
    Engine::GameObject* ui = Engine::Instantiate(*Engine::Prefab::Load("LevelInterface"));
    auto part = [ui](const char* path) { return &ui->GetTransform().Find(path)->GetGameObject(); };
    scene->roomButton = part("Room")->GetComponent<RoomButton>();
    scene->skipButton = part("Skip")->GetComponent<SkipButton>();
    scene->purposeUI = part("Purpose");
    scene->gameOverUI = part("GameOver")->GetComponent<Engine::Graphic>();
    scene->resultUIController = part("Result")->GetComponent<Result::ResultUIController>();
    scene->confetti = part("Confetti");
    if (init) Init(stage);
  }

  void Init(int stage) {
    scene->Init(stage);
    // The figures' Start (as the frame after a scene load runs it).
    Frames(1);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->Step(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5F)); }

  Game::Pin::Stage& StageRoot() const {
    auto* stage = scene->GetStage();
    if (stage == nullptr) throw std::runtime_error("the stage did not start");
    return *stage;
  }
  template <class T>
  T& Get(const std::string& path) const {
    Engine::Transform* found = StageRoot().GetTransform().Find(path);
    T* component = found != nullptr ? found->GetGameObject().GetComponent<T>() : nullptr;
    if (component == nullptr) throw std::runtime_error("no " + path + " with that component on the stage");
    return *component;
  }
  Game::Pin::Bodyguard& Boy() const { return Get<Game::Pin::Bodyguard>("Boy"); }
  Game::Pin::VIP& Girl() const { return Get<Game::Pin::VIP>("Girl"); }
  Game::Pin::EnemyKnife& Knife(int n) const { return Get<Game::Pin::EnemyKnife>("Knife" + std::to_string(n)); }
  Game::Pin::EnemyGun& Gun(int n) const { return Get<Game::Pin::EnemyGun>("Gun" + std::to_string(n)); }
  Game::Pin::Thorn& Thorn() const { return Get<Game::Pin::Thorn>("Thorn1"); }
  Game::Pin::BattleQueue& Queue() const { return Game::Pin::BattleQueue::Instance(); }

  ScreenSizeGuard screen{540, 960};
  SaveSandbox sandbox;
  Platform::RecordingPlatform platform;
  std::unique_ptr<Engine::World> world;
  Engine::Camera* camera = nullptr;
  Engine::Button* reward = nullptr;
  Engine::GameObject* noThanks = nullptr;
  Engine::GameObject* heart = nullptr;
  Game::Pin::PinScene* scene = nullptr;
};

}  // namespace Velmora::Tests
