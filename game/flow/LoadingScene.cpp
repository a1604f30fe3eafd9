/*
 * Runs the launch as one task. The first-launch decision is made and saved before the wait, while
 * the route is chosen after it, so that it uses the introduction switch as it stands once loading
 * has ended or timed out. DecideFirstLaunch writes the very stamp it tests, so a second call
 * answers false and the result must be kept.
 */
#include "game/flow/LoadingScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneManager.h"
#include "game/save/SaveData.h"
#include "game/tables/RemoteConfigManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::LoadingScene, "LoadingScene")

namespace Velmora {

using namespace Velmora::Engine;

std::int64_t LoadingScene::ToUtcTicks(Clock::TimePoint time) {
  constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  // One second past the Unix epoch is 1,000,000,000 ns, which adds 10,000,000 ticks.
  return kTicksAtUnixEpoch + sinceEpoch / 100;
}

bool LoadingScene::DecideFirstLaunch() {
  if (SaveData::StartLevel() != 0) return false;
  if (SaveData::FirstLaunch() != 0) return false;
  SaveData::SetFirstLaunch(ToUtcTicks(Clock::UtcNow()));
  SaveData::Apply();
  return true;
}

LoadingRoute LoadingScene::RouteFor(bool firstLaunch, int introductionSwitch) {
  if (!firstLaunch) return LoadingRoute::Room;
  // Any switch value but 1 gives a new player the first level.
  return introductionSwitch == 1 ? LoadingRoute::Introduction : LoadingRoute::FirstLevel;
}

void LoadingScene::Start() { StartTask(Run(), this); }

Task LoadingScene::Run() {
  const bool firstLaunch = DecideFirstLaunch();

  Tween spin;
  if (Transform* icon = loadingIcon.Get()) {
    spin = Tweens::LocalRotate(*icon, {0.0F, 0.0F, -360.0F}, 2.0F, RotateMode::Beyond360)
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Restart)
               .SetLink(icon->GetGameObject());
  }

  // Unscaled time lets the timeout run out even if the game's time scale is zero.
  const float started = Time::UnscaledTime();
  co_await WaitWhile(
      [started] { return Time::UnscaledTime() - started < TimeOut && !RemoteConfigManager::IsLoaded(); });

  // The spin loops without end, so it is stopped here before its icon is hidden.
  spin.Kill();
  if (Transform* icon = loadingIcon.Get()) icon->GetGameObject().SetActive(false);

  switch (RouteFor(firstLaunch, RemoteConfigManager::introduction())) {
    case LoadingRoute::Room:
      SceneManager::LoadScene(SceneNames::Room);
      break;
    case LoadingRoute::Introduction:
      SceneManager::LoadScene(SceneNames::Introduction);
      break;
    case LoadingRoute::FirstLevel:
      GameManager::StartLevel();
      break;
  }
}

}  // namespace Velmora
