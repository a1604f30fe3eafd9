/*
 * Counts quick clicks on the object's button and opens the SDK's debug dialog after enough of
 * them. OnClick only counts and raises isShowDebug; the next Update lowers the flag and makes the
 * call, so one series opens one dialog.
 */
#include "game/debug/TouchLong.h"

#include <chrono>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"

VELMORA_REGISTER_COMPONENT(Velmora::TouchLong, "TouchLong")

namespace Velmora {

void TouchLong::Start() {
  if (Engine::Button* button = GetGameObject().GetComponent<Engine::Button>())
    button->OnClickAsObservable().Subscribe([this] { OnClick(); }).AddTo(*this);
}

void TouchLong::OnClick() {
  // The test for the minimum time must come before the subtraction, which would overflow with it.
  const Engine::Clock::TimePoint now = GetGameObject().GetWorld().GetClock().Now();
  // The first click ever (minimum time) is always "long ago".
  const bool quick = lastClickTime != Engine::Clock::TimePoint::min() &&
                     std::chrono::duration<double>(now - lastClickTime).count() <= QuickClickSeconds;
  if (quick) {
    // The first click leaves 0 and clicks two to nine count 1 to 8; 8 exceeds 7, so the ninth
    // opens the dialog.
    ++click;
    if (click > QuickClicksBeforeDialog) {
      click = 0;
      isShowDebug = true;
    }
  } else {
    click = 0;
  }
  lastClickTime = now;
}

void TouchLong::Update() {
  if (!isShowDebug) return;
  isShowDebug = false;
  click = 0;
  Engine::Log::Info("screenDebugDialog ====  ");
  Platform::Sdk().CallActivity(DebugDialogFunction);
}

}  // namespace Velmora
