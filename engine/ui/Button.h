// A button: a click (press and release on it) while it is interactable goes
// out on its click stream. The stream completes when the button is destroyed.
#pragma once

#include "engine/rx/Subject.h"
#include "engine/ui/Selectable.h"

namespace Velmora::Engine {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Fields<Button>& f) { f.Inherit<Selectable>(); }

  Observable<Unit> OnClickAsObservable() const { return m_onClick.AsObservable(); }

  // A click as if the player had made one (does nothing when not interactable).
  void Click();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDestroy() override { m_onClick.OnCompleted(); }

 private:
  Subject<Unit> m_onClick;
};

}  // namespace Velmora::Engine
