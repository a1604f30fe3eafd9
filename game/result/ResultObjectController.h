// One result screen after a cleared level: the gift gauge fill, the relation
// gauge, the multiplied claim (free the first time ever, afterwards for a
// rewarded ad), no thanks, and the rewarded relation boost. It pays once and
// then signals next-level exactly once.
#pragma once

#include <array>

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/result/MoneyGetEffectController.h"

namespace Velmora::Result {

class ResultObjectController : public Engine::Behaviour {
 public:
  // Distance thresholds along the multiplier bar, in its local units.
  static constexpr std::array<int, 3> GaugePositions = {80, 160, 220};
  static constexpr int BaseCoins = 10;
  static constexpr int VipBonus = 50;
  // Where the claim's and the relation boost's videos play.
  static constexpr const char* AdditionalRewardPosition = "double_mfzs";
  static constexpr const char* RelationRewardPosition = "level_win_mfzs";

  Engine::Ref<Engine::Text> currentGiftPercentText;
  Engine::Ref<Engine::Text> coinText;
  Engine::Ref<Engine::Text> claimText;
  Engine::Ref<Engine::Image> skinFillImage;
  Engine::Ref<Engine::Image> skinBaseImage;
  Engine::Ref<Engine::Text> noThanksText;
  Engine::Ref<Engine::Button> claimButton;
  Engine::Ref<Engine::GameObject> claimMovieIcon;
  Engine::Ref<Engine::Button> relationRewardButton;
  Engine::Ref<Engine::RectTransform> gaugeImageRect;
  Engine::Ref<Engine::Transform> gaugeArrowImage;
  Engine::Ref<Engine::Animator> transitionAnimator;
  Engine::Ref<Engine::GameObject> firstPageRoot;
  Engine::Ref<Engine::GameObject> secondPageRoot;
  Engine::Ref<Engine::Text> relationLevelText;
  Engine::Ref<Engine::Text> relationNameText;
  Engine::Ref<Engine::Slider> relationGauge;
  Engine::Ref<Engine::Image> boyIcon;
  Engine::Ref<Engine::Image> girlIcon;
  Engine::Ref<Engine::GameObject> bonusText;
  Engine::Ref<MoneyGetEffectController> moneyGetEffect;

  void Start() override;
  void OnDestroy() override { _nextLevelSubject.OnCompleted(); }

  void SetIsVip() { _isVip = true; }
  bool IsVip() const { return _isVip; }
  Engine::Observable<Engine::Unit> OnNextLevelAsObservable() const { return _nextLevelSubject.AsObservable(); }
  virtual void InitResultUI();

  void UpdateGiftGauge(float rate);
  void OnNoThanksDown();
  void OnClaimButtonDown();
  void OnRelationRewardButtonDown();
  void MoveGauge();
  void Claim(bool isSuccess);
  void GaugeMoveTween();
  void PlayRelationGauge();
  static int DetermineScale(float pos);
  static bool IsFreeAdditionalReward();
  // The multiplier at the arrow's present position.
  int CurrentScale() const;
  // Paid and signalled: later taps and ad callbacks do nothing.
  bool IsFinished() const { return m_finished; }

  static void Describe(Engine::Fields<ResultObjectController>& f);

 protected:
  // The steps both variants share at the opening.
  void ShowRelationAndIcons();
  // The plain screen also obeys the remote switch of the video icons.
  void ShowMovieIcon(bool followVideoIconSwitch);
  // A claim's video is playing: claim and no thanks wait for it.
  bool ClaimVideoPending() const;
  void StartArrow();
  // The gift fill from start to end after a second; a tap jumps to the end.
  Engine::Task AnimateGiftGauge(float start, float end);
  void ShowNoThanks();
  void FinishWithNextLevel();
  // The claim is booked: the next level comes a second after its bills have landed.
  void FinishAfterTheBills();

  float _startArrowX = 0.0F;
  bool _isVip = false;
  Engine::Subject<Engine::Unit> _nextLevelSubject;
  Engine::Tween m_arrowTween;
  Engine::Tween m_giftTween;
  Engine::Tween m_relationTween;
  bool m_opened = false;
  bool m_claimRequested = false;
  bool m_paying = false;
  bool m_finished = false;

 private:
  Engine::Task RunPlain();
};

}  // namespace Velmora::Result
