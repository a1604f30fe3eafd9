/*
 * Shows and hides one kept dialog through static calls that look the instance up each time, so
 * callers hold no reference to it. Awake claims the instance, wires the two buttons and then hides
 * the object; a yes goes to the platform's review page, then into the save, and closes the dialog
 * last.
 */
#include "game/services/RatingDialogController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/save/SaveData.h"
#include "game/services/Instances.h"
#include "game/tables/AppConst.h"
#include "platform/Platform.h"

VELMORA_REGISTER_COMPONENT(Velmora::RatingDialogController, "RatingDialogController")

namespace Velmora {

RatingDialogController* RatingDialogController::Instance() { return KeptInstance<RatingDialogController>::Get(); }

void RatingDialogController::Show() {
  if (RatingDialogController* dialog = Instance()) dialog->GetGameObject().SetActive(true);
}

void RatingDialogController::Hide() {
  if (RatingDialogController* dialog = Instance()) dialog->GetGameObject().SetActive(false);
}

bool RatingDialogController::IsActive() {
  const RatingDialogController* dialog = Instance();
  return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy();
}

void RatingDialogController::Awake() {
  // An object that fails the claim leaves here with its buttons unwired and its active state
  // untouched.
  if (!KeptInstance<RatingDialogController>::Claim(*this)) return;
  if (Engine::Button* yes = yesButton.Get()) yes->OnClickAsObservable().Subscribe([this] { Yes(); }).AddTo(*this);
  if (Engine::Button* no = noButton.Get()) no->OnClickAsObservable().Subscribe([] { Hide(); }).AddTo(*this);
  GetGameObject().SetActive(false);
}

void RatingDialogController::Yes() {
  Platform::Bridge().OpenReviewPage(AppConst::AppleID());
  SaveData::SetHasReviewed(true);
  SaveData::Apply();
  Hide();
}

}  // namespace Velmora
