// The exit parking puzzle's scene driver: it builds the stage of the level
// (the templates repeat every five stages), shows the surroundings of the
// stage, plays the intro with its hints (a drag hint on the first stage; on
// the second an avoid hint that turns into the drag hint once the probe has
// touched a side wall), and clears the level once: when the date car enters
// the exit, or after a watched skip.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/task/Task.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/GameSceneBase.h"
#include "game/minigames/exit_parking/CarAreaDetector.h"
#include "game/minigames/exit_parking/DateCar.h"

namespace Velmora::Game::ExitParking {

class ExitParkingScene final : public GameSceneBase {
 public:
  static constexpr int TemplateCount = 5;
  static constexpr int PuzzleCamera = 2;
  static constexpr int ClearCamera = 3;
  static constexpr float CameraWait = 0.2F;
  static constexpr float HintWait = 1.3F;
  static constexpr float OverlayWait = 1.0F;
  static constexpr float SwipeHintDelay = 0.5F;
  static constexpr float ClearWait = 1.7F;
  static constexpr float SkipClearWait = 0.2F;

  // The couple's car; the stage's own date car when the scene has none.
  Engine::Ref<DateCar> _dateCar;
  std::vector<Engine::PrefabRef> stages;
  Engine::Ref<VirtualCameraManager> cameraManager;
  Engine::Ref<Engine::GameObject> swipeUI;
  Engine::Ref<Engine::GameObject> avoidUI;
  Engine::Ref<CarAreaDetector> _detector;
  Engine::Ref<Engine::GameObject> overAll;
  std::vector<Engine::Ref<Engine::GameObject>> envs;
  bool _isFirstPlay = false;

  void Init(int stage) override;
  Engine::Task GameStart();
  Engine::Task FirstTutorialGaneStart();
  Engine::Task SecondTutorialGameStart();
  void GameClear();
  void HideInGameUI() override;

  // The template of a stage: element (stage - 1) mod 5, nothing below stage 1.
  static std::optional<int> TemplateIndex(int stage);
  Engine::GameObject* GetStage() const { return m_stage.Get(); }
  DateCar* GetDateCar() const { return _dateCar.Get(); }
  bool IsCleared() const { return m_cleared; }
  // "slides": the slides the cars made; "sideWalls": the side-wall places the probe touched.
  Engine::Json StageFacts() const override;

  static void Describe(Engine::Fields<ExitParkingScene>& f);

 private:
  void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);

  Engine::Ref<Engine::GameObject> m_stage;
  bool m_cleared = false;
};

}  // namespace Velmora::Game::ExitParking
