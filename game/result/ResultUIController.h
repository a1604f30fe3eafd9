// The result interface the level frame shows after a clear. It holds the
// result-screen variants and shows the one the switch relation_result names;
// that one's next-level signal goes out on OnNextLevelAsObservable.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/rx/Subject.h"
#include "game/result/ResultObjectController.h"

namespace Velmora::Result {

class ResultUIController final : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<ResultObjectController>> objectCtrls;

  void Awake() override;
  void OnDestroy() override { onNextLevel.OnCompleted(); }

  void InitResultUI();
  void SetIsVip();
  Engine::Observable<Engine::Unit> OnNextLevelAsObservable() const { return onNextLevel.AsObservable(); }
  // The variant in use; null when the scene lacks it.
  ResultObjectController* Current() const;

  static void Describe(Engine::Fields<ResultUIController>& f) {
    f.Field("objectCtrls", &ResultUIController::objectCtrls);
  }

 private:
  Engine::Subject<Engine::Unit> onNextLevel;
};

}  // namespace Velmora::Result
