// The in-game button that skips a level for a rewarded ad. A burst of taps in
// consecutive frames asks for one ad; the ad's outcome goes out on
// OnRewardedAdFinishAsObservable, and an earned skip hides the button.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"

namespace Velmora {

class SkipButton final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> button;

  void Awake() override;
  void OnDestroy() override { onRewardedAdFinish.OnCompleted(); }

  // Every tap, at once.
  Engine::Observable<Engine::Unit> OnClickAsObservable() const;
  Engine::Observable<bool> OnRewardedAdFinishAsObservable() const { return onRewardedAdFinish.AsObservable(); }

  static void Describe(Engine::Fields<SkipButton>& f) { f.Field("button", &SkipButton::button); }

 private:
  void OnAdClosed(bool rewarded);

  Engine::Subject<bool> onRewardedAdFinish;
};

}  // namespace Velmora
