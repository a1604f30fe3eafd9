/*
 * Splits the result screen into a relation step and a reward step. RunRelation prepares both,
 * starts the arrow and ends once the next label is offered; the label or the boost button then
 * goes through OnRelationNextClick, which starts RunSecondStep. The claim, the payout and the
 * next-level signal are inherited. The ad shown at the opening stays until the second step hides
 * it.
 */
#include "game/result/ResultObjectController_Relation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/result/ResultGifts.h"
#include "game/services/AdsName.h"
#include "game/services/OriginAdsRect.h"
#include "game/tables/RemoteConfigManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Result::ResultObjectController_Relation, "ResultObjectController_Relation")

namespace Velmora::Result {

using namespace Engine;

void ResultObjectController_Relation::InitResultUI() {
  if (m_opened) return;
  m_opened = true;
  StartTask(RunRelation(), this);
}

Task ResultObjectController_Relation::RunRelation() {
  OriginAdsRect::ShowAds_Portrait(AdsName::load_msg, 0.7F);
  if (GameObject* o = secondPageRoot.Get()) o->SetActive(false);
  if (Text* t = noThanksText.Get()) t->GetGameObject().SetActive(false);
  // Stored before StartArrow moves the arrow, as CurrentScale measures from here.
  if (Transform* arrow = gaugeArrowImage.Get()) _startArrowX = arrow->LocalPosition().x;
  ShowRelationAndIcons();
  ShowMovieIcon(false);

  if (Graphic* label = relationNextLabel.Get()) label->GetGameObject().SetActive(false);
  // A gift skin the table does not know counts as no gift: the gauge stays hidden.
  const auto picture = ResultGifts::GiftGaugePicture();
  // This visibility is also the record of whether there is a gift: RunSecondStep raises and fills
  // the gauge only if the root is still active.
  if (GameObject* root = giftGaugeRoot.Get()) root->SetActive(picture.has_value());
  if (picture && giftGaugeRoot) {
    UpdateGiftGauge(ResultGifts::GiftGauge());
    if (Image* i = skinFillImage.Get()) i->SetPicture(*picture);
    if (Image* i = skinBaseImage.Get()) i->SetPicture(*picture);
  }

  if (Button* b = claimButton.Get()) b->OnClickAsObservable().Subscribe([this] { OnClaimButtonDown(); }).AddTo(*this);
  if (Button* b = relationRewardButton.Get())
    b->OnClickAsObservable()
        .Subscribe([this] {
          // The boost's video is requested first, then the second step opens behind it without
          // waiting for the result. Passing false keeps the step from opening the level_win ad on
          // top of that video.
          OnRelationRewardButtonDown();
          OnRelationNextClick(false);
        })
        .AddTo(*this);
  if (Graphic* label = relationNextLabel.Get())
    OnPointerClickAsObservable(*label)
        .Subscribe([this](const PointerEventData&) { OnRelationNextClick(true); })
        .AddTo(*this);

  StartArrow();
  co_await Delay(1.0F);
  PlayRelationGauge();
  // A boost tapped during the one-second delay has already opened the second step; without this
  // check the label would come back over it.
  if (!m_secondStep)
    if (Graphic* label = relationNextLabel.Get()) label->GetGameObject().SetActive(true);
}

void ResultObjectController_Relation::OnRelationNextClick(bool isShowAds) {
  // Once per screen, however the step is reached and however often.
  if (m_secondStep || m_finished) return;
  // Set before the task starts, so a further tap on the label or the boost cannot raise the gift
  // gauge again.
  m_secondStep = true;
  StartTask(RunSecondStep(isShowAds), this);
}

Task ResultObjectController_Relation::RunSecondStep(bool isShowAds) {
  if (isShowAds) OriginAdsRect::OpenPlaqueAds("level_win");
  if (Graphic* label = relationNextLabel.Get()) label->GetGameObject().SetActive(false);
  // The boost belongs to the relation step: it goes with the next label (a video it started still pays).
  if (Button* b = relationRewardButton.Get()) b->GetGameObject().SetActive(false);
  if (GameObject* o = secondPageRoot.Get()) o->SetActive(true);
  if (Animator* a = transitionAnimator.Get()) a->SetTrigger("next_page");
  if (OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds("level_fail");
  OriginAdsRect::HideAds(AdsName::load_msg);

  GameObject* root = giftGaugeRoot.Get();
  if (root != nullptr && root->ActiveSelf()) {
    // The values on both sides of the increase are the ends of the fill, so the order of these
    // three calls matters.
    const float start = ResultGifts::GiftGauge();
    ResultGifts::IncreaseGiftGauge();
    const float end = ResultGifts::GiftGauge();
    // The fill runs on by itself; no thanks does not wait for it.
    StartTask(AnimateGiftGauge(start, end), this);
  }
  // Counted from the start of this step, while the fill takes about two seconds including its own
  // delay: an interval of 1 offers no thanks before the gauge is full.
  co_await Delay(static_cast<float>(RemoteConfigManager::nothanks_interval_master()));
  ShowNoThanks();
}

}  // namespace Velmora::Result
