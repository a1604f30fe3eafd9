/*
 * Chooses one result screen from a list by a remote setting and stands in for it. Awake activates
 * the chosen screen alone and passes its next-level signal on; later calls find the same entry
 * through Current and do nothing if it is missing.
 */
#include "game/result/ResultUIController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/tables/RemoteConfigManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Result::ResultUIController, "ResultUIController")

namespace Velmora::Result {

void ResultUIController::Awake() {
  const int chosen = RemoteConfigManager::relation_result();
  for (int i = 0; i < static_cast<int>(objectCtrls.size()); ++i) {
    ResultObjectController* ctrl = objectCtrls[static_cast<size_t>(i)].Get();
    // An empty entry is skipped but keeps its place, so the setting still matches list positions.
    if (ctrl == nullptr) continue;
    ctrl->GetGameObject().SetActive(i == chosen);
    if (i != chosen) continue;
    const Engine::Subject<Engine::Unit> next = onNextLevel;
    ctrl->OnNextLevelAsObservable().Subscribe([next] { next.OnNext({}); }).AddTo(*this);
  }
  if (Current() == nullptr)
    Engine::Log::Warning("ResultUIController on '{}' has no result screen {}", GetTransform().Path(), chosen);
}

ResultObjectController* ResultUIController::Current() const {
  // A negative setting turns into a huge unsigned index and fails the bounds check, so -1 gives no
  // screen.
  const auto index = static_cast<size_t>(RemoteConfigManager::relation_result());
  return index < objectCtrls.size() ? objectCtrls[index].Get() : nullptr;
}

void ResultUIController::InitResultUI() {
  if (ResultObjectController* ctrl = Current()) ctrl->InitResultUI();
}

// Call this before InitResultUI: the opening reads the flag once to show or hide the bonus text.
void ResultUIController::SetIsVip() {
  if (ResultObjectController* ctrl = Current()) ctrl->SetIsVip();
}

}  // namespace Velmora::Result
