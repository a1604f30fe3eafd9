// The in-game rating prompt: one per run, kept across scene loads, hidden
// until a rule shows it. "Yes" opens the store's review page and remembers
// the answer at once (saved, so a crash right after cannot ask again);
// "No" only closes it. The throwing mini-games wait while it is showing.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace Velmora {

class RatingDialogController final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> yesButton;
  Engine::Ref<Engine::Button> noButton;

  static RatingDialogController* Instance();
  // Show or hide the dialog's object; nothing when there is none.
  static void Show();
  static void Hide();
  // The dialog exists and its object is shown.
  static bool IsActive();

  void Awake() override;

  static void Describe(Engine::Fields<RatingDialogController>& f) {
    f.Field("yesButton", &RatingDialogController::yesButton).Field("noButton", &RatingDialogController::noButton);
  }

 private:
  void Yes();
};

}  // namespace Velmora
