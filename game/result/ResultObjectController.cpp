/*
 * Runs a result screen from its opening to the next-level signal. InitResultUI starts RunPlain,
 * which wires the buttons, starts the multiplier arrow, plays the gift fill, turns to the second
 * page and at last offers no thanks. Claim and no thanks both book coins and end in
 * FinishWithNextLevel, while the relation boost only raises the relation gauge. The taps, ad
 * callbacks and waiting tasks overlap in time, so they check the shared flags m_claimRequested,
 * m_paying and m_finished before they act.
 */
#include "game/result/ResultObjectController.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/ObjectStreams.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/flow/RelationUtil.h"
#include "game/flow/SoundsManager.h"
#include "game/result/ResultGifts.h"
#include "game/save/SaveData.h"
#include "game/services/AdManager.h"
#include "game/services/OriginAdsRect.h"
#include "game/tables/RemoteConfigManager.h"
#include "game/text/LocalizeTextMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::Result::ResultObjectController, "ResultObjectController")
VELMORA_USES_TEXT_KEY("RESULT_CLAIM")

namespace Velmora::Result {

using namespace Engine;

void ResultObjectController::Describe(Fields<ResultObjectController>& f) {
  using C = ResultObjectController;
  f.Field("currentGiftPercentText", &C::currentGiftPercentText)
      .Field("coinText", &C::coinText)
      .Field("claimText", &C::claimText)
      .Field("skinFillImage", &C::skinFillImage)
      .Field("skinBaseImage", &C::skinBaseImage)
      .Field("noThanksText", &C::noThanksText)
      .Field("claimButton", &C::claimButton)
      .Field("claimMovieIcon", &C::claimMovieIcon)
      .Field("relationRewardButton", &C::relationRewardButton)
      .Field("gaugeImageRect", &C::gaugeImageRect)
      .Field("gaugeArrowImage", &C::gaugeArrowImage)
      .Field("transitionAnimator", &C::transitionAnimator)
      .Field("firstPageRoot", &C::firstPageRoot)
      .Field("secondPageRoot", &C::secondPageRoot)
      .Field("relationLevelText", &C::relationLevelText)
      .Field("relationNameText", &C::relationNameText)
      .Field("relationGauge", &C::relationGauge)
      .Field("boyIcon", &C::boyIcon)
      .Field("girlIcon", &C::girlIcon)
      .Field("bonusText", &C::bonusText)
      .Field("moneyGetEffect", &C::moneyGetEffect);
}

namespace {
// An unset reference is skipped, so the steps below can show or hide a part without checking for
// it.
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
  if (T* c = component.Get()) c->GetGameObject().SetActive(shown);
}
}  // namespace

// Skip(1) drops the state found at the start: only a gauge that turns full while the screen is up
// hides the boost button.
void ResultObjectController::Start() {
  // A relation level gained here restarts the gauge: the boost has nothing left to fill.
  ObserveEveryValueChanged(*this, [] { return RelationUtil::IsRelationGaugeFull(); })
      .Skip(1)
      .Where([](bool full) { return full; })
      .First()
      .Subscribe([this](bool) { SetShown(relationRewardButton, false); })
      .AddTo(*this);
}

// Only the distance counts, not the side. The thresholds are exclusive: with a maximum of 5, a
// distance of 79 gives 5, 80 gives 4, 160 gives 3, and 220 or more gives 2.
int ResultObjectController::DetermineScale(float pos) {
  const float d = std::fabs(pos);
  const int top = RemoteConfigManager::result_multiplier_max();
  for (size_t i = 0; i < GaugePositions.size(); ++i)
    if (d < static_cast<float>(GaugePositions[i])) return top - static_cast<int>(i);
  return top - static_cast<int>(GaugePositions.size());
}

// Claim sets the saved flag read here, so a paid claim ends the free offer.
bool ResultObjectController::IsFreeAdditionalReward() {
  return RemoteConfigManager::free_additional_reward() == 1 && !SaveData::AdditionalReward();
}

// Measures from the arrow's authored position, which the opening must store before the arrow
// moves. Without an arrow the distance is 0 and the result is the highest multiplier.
int ResultObjectController::CurrentScale() const {
  const Transform* arrow = gaugeArrowImage.Get();
  return DetermineScale(_startArrowX - (arrow != nullptr ? arrow->LocalPosition().x : _startArrowX));
}

void ResultObjectController::UpdateGiftGauge(float rate) {
  // The integer part: 0.999 reads 99, never a rounded-up 100 before the gauge is full.
  const int percent = static_cast<int>(std::floor(rate * 100.0F + 1e-4F));
  if (Text* text = currentGiftPercentText.Get()) text->SetText(std::to_string(percent) + " %");
  if (Image* fill = skinFillImage.Get()) fill->SetFillAmount(rate);
}

// StartArrow runs this every frame, so the caption follows the multiplier that Claim will use. The
// VIP bonus is not part of it: at a multiplier of 5 the caption gets 50, while a VIP's claim books
// 100.
void ResultObjectController::MoveGauge() {
  if (Text* text = claimText.Get())
    text->SetText(
        LocalizeTextMaster::Format(LocalizeTextMaster::Instance()->Get("RESULT_CLAIM"), BaseCoins * CurrentScale()));
}

// The arrow starts at the left end so that the yoyo covers the whole bar: a width of 600 gives
// -300 to 300 in 1.5 seconds, then back, until the tween is killed or the arrow's object goes.
void ResultObjectController::GaugeMoveTween() {
  Transform* arrow = gaugeArrowImage.Get();
  RectTransform* bar = gaugeImageRect.Get();
  if (arrow == nullptr || bar == nullptr) return;
  const float w = bar->Size().x;
  Vector3 p = arrow->LocalPosition();
  p.x = -w / 2.0F;
  arrow->SetLocalPosition(p);
  m_arrowTween = Tweens::LocalMoveX(*arrow, w / 2.0F, 1.5F)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetLink(arrow->GetGameObject());
}

void ResultObjectController::PlayRelationGauge() {
  Slider* gauge = relationGauge.Get();
  if (gauge == nullptr) return;
  const float stored = SaveData::RelationGauge();
  // A stored gauge of zero fills the slider to its end instead of running it back to empty.
  const float to = stored <= 0.0F ? 1.0F : stored;
  // A boost can replay the gauge while an earlier fill still runs; two tweens would both write the
  // slider.
  m_relationTween.Kill();
  // The tween is linked to this object, not to the slider, so it holds a reference it can test at
  // each step.
  Ref<Slider> target(gauge);
  m_relationTween = Tweens::To([target] { return target ? target->Value() : 0.0F; },
                               [target](float v) {
                                 if (Slider* s = target.Get()) s->SetValue(v);
                               },
                               to, 1.0F)
                        .SetLink(GetGameObject());
}

void ResultObjectController::ShowRelationAndIcons() {
  const int relation = SaveData::Relation();
  if (Text* t = relationLevelText.Get()) t->SetText(std::to_string(relation));
  // The key is built from the level: relation 3 looks up RELATION_3.
  if (Text* t = relationNameText.Get())
    t->SetText(LocalizeTextMaster::Instance()->Get("RELATION_" + std::to_string(relation)));
  // Set without a tween; PlayRelationGauge later moves on from this value.
  if (Slider* s = relationGauge.Get()) s->SetValue(SaveData::RelationGauge());
  if (Image* i = boyIcon.Get()) i->SetPicture(ResultGifts::BoyIcon());
  if (Image* i = girlIcon.Get()) i->SetPicture(ResultGifts::GirlIcon());
}

// A free claim shows no icon whatever the switch says; passing false leaves the switch out of the
// decision.
void ResultObjectController::ShowMovieIcon(bool followVideoIconSwitch) {
  const bool needsVideo = !IsFreeAdditionalReward();
  SetShown(claimMovieIcon, needsVideo && (!followVideoIconSwitch || OriginAdsRect::IsAudioShowAds));
}

// m_claimRequested stays set after the first request, so it is the end of playback that lets the
// player tap again after a failed video.
bool ResultObjectController::ClaimVideoPending() const {
  // The facade frees the position when the video ends, however it ends
  // (a failed or dropped video calls nobody back).
  return m_claimRequested && AdManager::IsPlaying(AdditionalRewardPosition);
}

// Call this after _startArrowX is stored, because GaugeMoveTween moves the arrow at once. The
// direct MoveGauge call fills the caption before the first update arrives.
void ResultObjectController::StartArrow() {
  GaugeMoveTween();
  if (Text* t = coinText.Get()) t->SetText(std::to_string(BaseCoins));
  SetShown(bonusText, _isVip);
  MoveGauge();
  UpdateAsObservable(*this).Subscribe([this] { MoveGauge(); }).AddTo(*this);
}

Task ResultObjectController::AnimateGiftGauge(float start, float end) {
  co_await Delay(1.0F);
  Ref<ResultObjectController> self(this);
  m_giftTween = Tweens::To([start] { return start; },
                           [self](float v) {
                             if (self) self->UpdateGiftGauge(v);
                           },
                           end, 1.0F)
                    .OnComplete([self, end] {
                      if (self) self->UpdateGiftGauge(end);
                    })
                    .SetLink(GetGameObject());
  // A tap jumps the fill to its end.
  const Tween fill = m_giftTween;
  // Named, not a temporary of the co_await: see engine/task/Waits.h.
  const auto filled = [fill] {
    // A fill that ended by itself or was completed by the claim button also ends the wait, so the
    // caller goes on without a second tap.
    if (!fill.IsActive()) return true;
    if (Input::Current().PointerPressed()) fill.Kill(true);
    return !fill.IsActive();
  };
  co_await WaitUntil(filled);
}

// The delay before this call leaves time for a claim, hence the check of the flags. Call it once
// per screen, as each call adds another click handler.
void ResultObjectController::ShowNoThanks() {
  Text* text = noThanksText.Get();
  if (text == nullptr || m_paying || m_finished) return;
  text->GetGameObject().SetActive(true);
  OnPointerClickAsObservable(*text).Subscribe([this](const PointerEventData&) { OnNoThanksDown(); }).AddTo(*this);
}

void ResultObjectController::InitResultUI() {
  // A second opening would subscribe the buttons again and raise the gift gauge twice.
  if (m_opened) return;
  m_opened = true;
  StartTask(RunPlain(), this);
}

Task ResultObjectController::RunPlain() {
  SetShown(secondPageRoot, false);
  SetShown(noThanksText, false);
  // Must come before StartArrow, which puts the arrow at the end of the bar; the multiplier is
  // measured from this position.
  if (Transform* arrow = gaugeArrowImage.Get()) _startArrowX = arrow->LocalPosition().x;
  ShowRelationAndIcons();
  ShowMovieIcon(true);
  if (Button* b = claimButton.Get()) b->OnClickAsObservable().Subscribe([this] { OnClaimButtonDown(); }).AddTo(*this);
  if (Button* b = relationRewardButton.Get())
    b->OnClickAsObservable().Subscribe([this] { OnRelationRewardButtonDown(); }).AddTo(*this);

  // Readiness is read once: a video that loads later does not bring its button back on this
  // screen.
  const bool claimReady = OriginAdsRect::IsAdReady(AdditionalRewardPosition);
  const bool relationReady = OriginAdsRect::IsAdReady(RelationRewardPosition);
  if (claimReady) OriginAdsRect::TjAdReadyPos(AdditionalRewardPosition);
  if (relationReady) OriginAdsRect::TjAdReadyPos(RelationRewardPosition);
  SetShown(claimButton, claimReady);
  SetShown(relationRewardButton, relationReady);
  StartArrow();

  if (const auto picture = ResultGifts::GiftGaugePicture()) {
    // Read before the increase, because GiftGauge returns the raised value afterwards: going from
    // 0.2 to 0.4, the fill needs both numbers. The gauge is raised before the animation, so a tap
    // that cuts the fill short changes only what is drawn.
    const float start = ResultGifts::GiftGauge();
    UpdateGiftGauge(start);
    if (Image* i = skinFillImage.Get()) i->SetPicture(*picture);
    if (Image* i = skinBaseImage.Get()) i->SetPicture(*picture);
    ResultGifts::IncreaseGiftGauge();
    co_await AnimateGiftGauge(start, ResultGifts::GiftGauge());
    co_await Delay(0.5F);
  } else {
    SetShown(firstPageRoot, false);
  }

  SetShown(secondPageRoot, true);
  if (Animator* a = transitionAnimator.Get()) a->SetTrigger("next_page");
  co_await Delay(1.0F);
  PlayRelationGauge();
  // With a gift and no tap, no thanks appears about 3.5 seconds plus this interval after the
  // opening; without a gift, 1 second plus the interval.
  co_await Delay(static_cast<float>(RemoteConfigManager::nothanks_interval_master()));
  ShowNoThanks();
}

void ResultObjectController::OnClaimButtonDown() {
  // One claim at a time, and none once the screen has paid.
  if (ClaimVideoPending() || m_paying || m_finished) return;
  // The tap stops the arrow where it is; fills running beside it end where they were going.
  m_arrowTween.Kill();
  m_giftTween.Kill(true);
  m_relationTween.Kill(true);
  if (IsFreeAdditionalReward()) {
    Claim(true);
    return;
  }
  // Set before the video is requested, since ClaimVideoPending needs it to block the buttons
  // during playback.
  m_claimRequested = true;
  Ref<ResultObjectController> self(this);
  // The result can come after the screen is destroyed, so the callback holds a reference and tests
  // it. When nothing was earned the arrow stays where the tap stopped it, and a new claim gets the
  // same multiplier.
  AdManager::ShowRewardedAd_AdditionalReward([self](bool earned) {
    ResultObjectController* alive = self.Get();
    if (alive == nullptr || alive->m_finished) return;
    alive->Claim(earned);
  });
}

void ResultObjectController::Claim(bool isSuccess) {
  if (!isSuccess || m_paying || m_finished) return;
  // Never cleared: from here on, further claims, no thanks and a late ShowNoThanks all turn back.
  m_paying = true;
  const int scale = CurrentScale();
  SetShown(claimButton, false);
  SetShown(noThanksText, false);
  SetShown(relationRewardButton, false);
  noThanksText = nullptr;
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->click_coinSound();
  // The coins are the player's (and on disk) from the moment the reward is
  // granted; the bills and the counter only show them arrive.
  MoneyGetEffectController* effect = moneyGetEffect.Get();
  Ref<MoneyCounter> counter(effect != nullptr ? effect->moneyCounter.Get() : nullptr);
  // The hold must precede AddCoin, or the counter's watcher would start counting before the bills
  // land.
  if (MoneyCounter* c = counter.Get()) c->Hold();
  // A multiplier of 4 books 40 coins, or 90 for a VIP: the bonus is added after the
  // multiplication.
  SaveData::AddCoin(static_cast<long long>(BaseCoins) * scale + (_isVip ? VipBonus : 0));
  SaveData::SetAdditionalReward(true);
  SaveData::Apply();
  Ref<ResultObjectController> self(this);
  // The counter has its own reference, so its hold is released even if this screen is gone when
  // the bills arrive.
  auto landed = [self, counter] {
    if (MoneyCounter* c = counter.Get()) c->Release();
    if (ResultObjectController* alive = self.Get()) alive->FinishAfterTheBills();
  };
  if (effect != nullptr) {
    effect->Play(landed);
  } else {
    landed();
  }
}

void ResultObjectController::FinishAfterTheBills() {
  // The reference is passed as a parameter because a coroutine copies its parameters into its
  // frame. A capture would live in the temporary lambda, which is gone by the time the delay ends.
  StartTask(
      [](Ref<ResultObjectController> s) -> Task {
        co_await Delay(1.0F);
        if (ResultObjectController* alive = s.Get()) alive->FinishWithNextLevel();
      }(Ref<ResultObjectController>(this)),
      this);
}

// Pays the base amount without the multiplier, 10 coins or 60 for a VIP, and finishes at once. It
// leaves the additional-reward flag alone, so declining does not use up a free claim.
void ResultObjectController::OnNoThanksDown() {
  if (ClaimVideoPending() || m_paying || m_finished) return;
  if (!OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds("level_fail");
  SaveData::AddCoin(BaseCoins + (_isVip ? VipBonus : 0));
  SaveData::Apply();
  FinishWithNextLevel();
}

void ResultObjectController::OnRelationRewardButtonDown() {
  if (m_finished) return;
  Ref<ResultObjectController> self(this);
  AdManager::ShowRewardedAd_RelationReward([self](bool earned) {
    ResultObjectController* alive = self.Get();
    if (alive == nullptr || alive->m_finished || !earned) return;
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->click_friendlySound();
    SetShown(alive->relationRewardButton, false);
    // Raised before the replay, which reads its target from the save.
    RelationUtil::IncreaseRelationGauge();
    alive->PlayRelationGauge();
  });
}

void ResultObjectController::FinishWithNextLevel() {
  if (m_finished) return;
  // Set before the signal, so a subscriber that calls back into the screen finds it finished.
  m_finished = true;
  _nextLevelSubject.OnNext({});
}

}  // namespace Velmora::Result
