/*
 * Runs one level of the puzzle, from building its stage to showing the clear screen. Init builds
 * the template, subscribes to the date car and starts the intro tasks, which then run on their own
 * delays beside the play. Reaching the exit and earning the skip reward both end the level, and
 * they share `m_cleared` so that only the first of them counts. The hints consult that flag too,
 * so that the drag hint does not appear over a finished level.
 */
#include "game/minigames/exit_parking/ExitParkingScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "game/minigames/exit_parking/Car.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ExitParking::ExitParkingScene, "ExitParkingScene")

namespace Velmora::Game::ExitParking {

using namespace Velmora::Engine;

// Stages 1 to 5 give 0 to 4 and stage 6 gives 0 again. Stage 0 must be caught first, because -1 %
// 5 is -1 in C++, not 4.
std::optional<int> ExitParkingScene::TemplateIndex(int stage) {
  if (stage < 1) return std::nullopt;
  return (stage - 1) % TemplateCount;
}

// An unset reference is skipped silently, so the scene still runs without one of its hints or
// overlays.
void ExitParkingScene::SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* target = object.Get()) target->SetActive(active);
}

void ExitParkingScene::Init(int stage) {
  SetActive(overAll, true);
  const auto index = TemplateIndex(stage);
  // The index is bounded by TemplateCount, not by the list, so a scene with fewer templates needs
  // this second check.
  const PrefabRef* row =
      index && *index < static_cast<int>(stages.size()) ? &stages[static_cast<size_t>(*index)] : nullptr;
  if (row == nullptr || !*row) {
    Log::Error("the exit parking scene has no template for stage {} (it has {})", stage, stages.size());
  } else if (GameObject* built = Instantiate(*row)) {
    m_stage = built;
    // A date car set in the scene wins over the stage's own. This must come before the
    // subscription below, which would otherwise find no car.
    if (_dateCar.Get() == nullptr) _dateCar = built->GetComponentInChildren<DateCar>();
  }
  // Element 1 shows on stage 2 alone and the others on every other stage: stage 7 reuses the
  // template of stage 2 but not its surroundings.
  for (size_t i = 0; i < envs.size(); ++i) SetActive(envs[i], (i == 1) == (stage == 2));

  if (DateCar* car = _dateCar.Get()) car->OnGoalAsObservable().Subscribe([this] { GameClear(); }).AddTo(*this);

  if (stage == 1) StartTask(FirstTutorialGaneStart(), this);
  if (stage == 2) StartTask(SecondTutorialGameStart(), this);
  // Started on tutorial stages as well, so `overAll` is hidden after 0.2 + 1.3 + 1.0 = 2.5 of
  // delay even while the second tutorial still waits for a touch.
  StartTask(GameStart(), this);

  OnClearRewardAsObservable()
      .Where([](bool rewarded) { return rewarded; })
      .Subscribe([this](bool) {
        // The skip leaves the camera where it is and uses the shorter wait, unlike GameClear.
        if (m_cleared || HasEnded()) return;
        m_cleared = true;
        ShowGameClearUI(SkipClearWait);
      })
      .AddTo(*this);
}

Task ExitParkingScene::GameStart() {
  co_await Delay(CameraWait);
  if (VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(PuzzleCamera);
  co_await Delay(HintWait);
  co_await Delay(OverlayWait);
  SetActive(overAll, false);
}

Task ExitParkingScene::FirstTutorialGaneStart() {
  co_await Delay(CameraWait);
  if (VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(PuzzleCamera);
  co_await Delay(HintWait);
  if (!m_cleared && !HasEnded()) SetActive(swipeUI, true);
  co_await Delay(OverlayWait);
  SetActive(overAll, false);
}

Task ExitParkingScene::SecondTutorialGameStart() {
  co_await Delay(CameraWait);
  if (VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(PuzzleCamera);
  co_await Delay(HintWait);
  SetActive(avoidUI, true);
  // Without a probe the condition holds at once, so the tutorial moves on instead of waiting
  // forever.
  const auto touched = [this] {
    const CarAreaDetector* probe = _detector.Get();
    return probe == nullptr || probe->IsSecondTutorialEnd();
  };
  co_await WaitUntil(touched);
  co_await Delay(SwipeHintDelay);
  SetActive(avoidUI, false);
  // The player may have cleared meanwhile: the drag hint comes back only while the puzzle is on.
  if (!m_cleared && !HasEnded()) SetActive(swipeUI, true);
  co_await Delay(OverlayWait);
  SetActive(overAll, false);
}

void ExitParkingScene::GameClear() {
  if (m_cleared || HasEnded()) return;
  // Set before the clear screen is asked for, so a second entry into the exit returns above.
  m_cleared = true;
  if (VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(ClearCamera);
  ShowGameClearUI(ClearWait);
}

void ExitParkingScene::HideInGameUI() {
  GameSceneBase::HideInGameUI();
  SetActive(swipeUI, false);
  SetActive(avoidUI, false);
}

Json ExitParkingScene::StageFacts() const {
  int slides = 0;
  // Counts the cars under the built stage only; a date car that the scene holds elsewhere adds
  // nothing.
  if (const GameObject* stage = m_stage.Get())
    for (const Car* car : stage->GetComponentsInChildren<Car>(true)) slides += car->SlideCount();
  const CarAreaDetector* probe = _detector.Get();
  return Json{{"slides", slides}, {"sideWalls", probe != nullptr ? probe->SideWallCount() : 0}};
}

void ExitParkingScene::Describe(Fields<ExitParkingScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("_dateCar", &ExitParkingScene::_dateCar)
      .Field("stages", &ExitParkingScene::stages)
      .Field("cameraManager", &ExitParkingScene::cameraManager)
      .Field("swipeUI", &ExitParkingScene::swipeUI)
      .Field("avoidUI", &ExitParkingScene::avoidUI)
      .Field("_detector", &ExitParkingScene::_detector)
      .Field("overAll", &ExitParkingScene::overAll)
      .Field("envs", &ExitParkingScene::envs)
      .Field("_isFirstPlay", &ExitParkingScene::_isFirstPlay);
}

}  // namespace Velmora::Game::ExitParking
