// The shipped exit parking scene for tests: a fresh save, the recording
// platform (ads end at once), a 540 x 960 screen, the scene loaded and its
// stage started as the game manager would, and helpers that drive a car with
// pointer points aimed at world places through the main camera.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/minigames/exit_parking/Car.h"
#include "game/minigames/exit_parking/CarAreaDetector.h"
#include "game/minigames/exit_parking/ExitParkingScene.h"
#include "platform/recording/RecordingPlatform.h"
#include "tests/common/SaveSandbox.h"
#include "tests/common/UiTestKit.h"

namespace Velmora::Tests {

class ParkingWorld {
 public:
  static constexpr float kFrame = 1.0F / 60.0F;
  // The intro is over and the puzzle camera has settled.
  static constexpr float SettledSeconds = 3.5F;

  explicit ParkingWorld(int stage = 1, bool init = true) {
    Engine::AssetDatabase::Initialize({Engine::AssetDatabase::DefaultRoot()});
    platform.sdk->Script().SetCompletionMode(Platform::AdCompletionMode::Immediate);
    world = std::make_unique<Engine::World>();
    sandbox.PointWorld(*world);
    if (!world->LoadSceneNow("ExitParking")) throw std::runtime_error("no ExitParking scene");
    scene = world->FindObjectOfType<Game::ExitParking::ExitParkingScene>();
    if (scene == nullptr) throw std::runtime_error("no ExitParkingScene");
    if (init) Init(stage);
  }

  void Init(int stage) {
    scene->Init(stage);
    Frames(1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->Step(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5F)); }
  float Now() { return world->GetTime().time; }

  Game::ExitParking::Car& CarNamed(const std::string& name) const {
    Engine::GameObject* stage = scene->GetStage();
    Engine::Transform* found = stage != nullptr ? stage->GetTransform().Find(name) : nullptr;
    auto* car = found != nullptr ? found->GetGameObject().GetComponent<Game::ExitParking::Car>() : nullptr;
    if (car == nullptr) throw std::runtime_error("no car " + name + " on the stage");
    return *car;
  }
  // A scene object by its path from a root object ("Canvas/SwipeHint").
  Engine::GameObject& Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (Engine::GameObject* object : world->RootObjects()) {
      if (object->Name() != root) continue;
      if (slash == std::string::npos) return *object;
      if (Engine::Transform* found = object->GetTransform().Find(path.substr(slash + 1))) return found->GetGameObject();
    }
    throw std::runtime_error("no " + path + " in the scene");
  }
  Game::ExitParking::CarAreaDetector& Probe() const { return *scene->_detector.Get(); }

  // The screen point over a world place (on the cars' roofs by default).
  Engine::Vector2 ScreenAt(const Engine::Vector3& place) const {
    const Engine::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(place);
    return {at.x, at.y};
  }
  // Presses on the car, then one drag frame at `along` world units along its axis and `across` beside it.
  void Drag(Game::ExitParking::Car& car, float along, float across = 0.0F) {
    const Engine::Transform& t = car.GetTransform();
    const Engine::Vector3 top = t.Position() + Engine::Vector3(0.0F, 0.6F, 0.0F);
    car.SetClickedPosition(ScreenAt(top));
    car.ScreenMover(ScreenAt(top + t.Forward() * along + t.Right() * across));
  }
  // Runs frames until the car is idle again (at most `seconds`).
  void UntilIdle(const Game::ExitParking::Car& car, float seconds = 3.0F) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && car.IsMoving(); ++i) Frames(1);
    Frames(2);
  }
  int Haptics() const { return static_cast<int>(platform.bridge->Script().Played().size()); }

  ScreenSizeGuard screen{540, 960};
  SaveSandbox sandbox;
  Platform::RecordingPlatform platform;
  std::unique_ptr<Engine::World> world;
  Game::ExitParking::ExitParkingScene* scene = nullptr;
};

}  // namespace Velmora::Tests
