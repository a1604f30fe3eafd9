/*
 * Runs one shopping level from intro to result. Init chooses the outfit, fills the answer buttons
 * and starts GameStartRoutine, which shows the buttons at its end. A pick or a skip sets
 * m_decided, so just one of them leads on to GameClearRoutine or GameOverRoutine. The base class's
 * result then comes to OnResultFinish, which either ends the level or holds it open for the outfit
 * offer. Each way out goes through Finish, which emits the level's end once.
 */
#include "game/minigames/shopping/ShoppingScene.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rx/ObjectStreams.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/UiTweens.h"
#include "game/common/LinqExtensions.h"
#include "game/flow/SoundsManager.h"
#include "game/save/SaveData.h"
#include "game/services/AdManager.h"
#include "game/services/OriginAdsRect.h"
#include "game/tables/SkinMasterPack.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Shopping::ShoppingScene, "ShoppingScene")

namespace Velmora::Game::Shopping {

using namespace Velmora::Engine;

namespace {

// The first skin of that name decides. Null stands both for a name the table lacks and for a skin
// that is not a girl's.
const SkinData* GirlSkin(const SkinMaster& skins, const std::string& name) {
  for (const SkinData& skin : skins.All())
    if (skin.name == name) return skin.IsGirl() ? &skin : nullptr;
  return nullptr;
}

bool IsNewGirlSkin(const SkinMaster& skins, const std::string& name) {
  const SkinData* skin = GirlSkin(skins, name);
  return skin != nullptr && !skin->IsUnlocked();
}

}  // namespace

void ShoppingScene::Awake() {
  OnClearRewardAsObservable()
      .Where([](bool rewarded) { return rewarded; })
      .Subscribe([this](bool) { OnGameSkip(); })
      .AddTo(*this);
  // The base class is named outright because this class overrides the method: an unqualified call
  // would subscribe to onGameFinish, the stream Finish itself emits on.
  GameSceneBase::OnGameFinishAsObservable().Subscribe([this](bool cleared) { OnResultFinish(cleared); }).AddTo(*this);
  if (Button* claim = clothesClaimButton.Get())
    claim->OnClickAsObservable().Subscribe([this] { OnClothesClaimButtonClick(); }).AddTo(*this);
  // Two clicks end a cleared level: the label that turns the offer down and the panel shown after
  // a claim. Either may be unset in the scene.
  std::vector<Observable<PointerEventData>> done;
  if (GameObject* label = noThanksLabel.Get()) done.push_back(OnPointerClickAsObservable(*label));
  if (GameObject* claimed = clothesClaimedUI.Get()) done.push_back(OnPointerClickAsObservable(*claimed));
  if (!done.empty())
    Merge(done)
        .Subscribe([this](const PointerEventData&) {
          // Finish has its own guard, but without this check a second click would still open the
          // ad again.
          if (m_finished) return;
          Finish(true);
          if (!OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds("game_win");
        })
        .AddTo(*this);
}

Observable<bool> ShoppingScene::OnGameFinishAsObservable() { return onGameFinish.AsObservable(); }

void ShoppingScene::Init(int stage) {
  // Where isOppo() holds, this ad opens as the level starts, and the click that ends the level
  // leaves it out.
  if (OriginAdsRect::isOppo()) OriginAdsRect::OpenPlaqueAds("game_win");
  auto master = stageMaster.Get();
  const StageData* row = master ? master->Get(stage) : nullptr;
  if (row == nullptr) {
    Log::Error("the shopping stage table '{}' has no stage {}", stageMaster.name, stage);
    return;
  }
  skinName = GetTargetSkinName(*row);
  correctIndex = row->correctIndex;
  // The shorter list wins: with 2 messages and 3 buttons the count is 2, and button 2 stays hidden
  // without a click handler.
  m_answerCount = static_cast<int>(std::min(row->messages.size(), selectButtons.size()));
  for (int j = 0; j < static_cast<int>(selectButtons.size()); ++j) {
    MessageButton* button = selectButtons[static_cast<size_t>(j)].Get();
    if (button == nullptr) continue;
    // Hidden through the intro; ShowAnswerButtons brings back those with an answer.
    button->SetActive(false);
    // A button without an answer of its own stays hidden.
    if (j >= m_answerCount) continue;
    button->SetMessage(row->messages[static_cast<size_t>(j)]);
    button->OnClickAsObservable().Subscribe([this, j] { OnSelectButtonClick(j); }).AddTo(*this);
  }
  // The handle is kept so that a pick or a skip can stop the routine midway.
  gameStartRoutine = StartTask(GameStartRoutine(), this);
}

std::string ShoppingScene::GetTargetSkinName(const StageData& row) const {
  auto master = stageMaster.Get();
  static const std::vector<StageData> none;
  return GetTargetSkinName(row, master ? master->All() : none, *SkinMasterPack::Get());
}

std::string ShoppingScene::GetTargetSkinName(const StageData& row, const std::vector<StageData>& stages,
                                             const SkinMaster& skins) {
  if (IsNewGirlSkin(skins, row.skinName)) return row.skinName;
  // Each name goes in once, so an outfit used by several stages gets no extra weight: rows A, A, B
  // leave A and B to draw from.
  std::vector<std::string> newOutfits;
  for (const StageData& other : stages)
    if (IsNewGirlSkin(skins, other.skinName) && std::ranges::find(newOutfits, other.skinName) == newOutfits.end())
      newOutfits.push_back(other.skinName);
  if (auto pick = LinqExtensions::RandomAt(newOutfits)) return *pick;
  // The skin she wears is left out of the draw, so she comes back in it only when there is no
  // other to show.
  std::string current = SaveData::GirlSkin();
  std::vector<std::string> owned;
  for (const SkinData& skin : skins.All())
    if (skin.IsGirl() && skin.name != current && skin.IsUnlocked()) owned.push_back(skin.name);
  if (auto pick = LinqExtensions::RandomAt(owned)) return *pick;
  return current;
}

// False for an outfit she already owns, which GetTargetSkinName falls back to when nothing new is
// left; such a level ends without an offer.
bool ShoppingScene::IsNewOutfit() const { return IsNewGirlSkin(*SkinMasterPack::Get(), skinName); }

Task ShoppingScene::GameStartRoutine() {
  if (CutscenePlayer* intro = director.Get()) {
    // The wait spans many frames, so it holds a Ref: if the player is destroyed meanwhile, the
    // condition turns false and the routine goes on.
    Ref<CutscenePlayer> player = intro;
    const auto playing = [player] { return player && player->Time() < player->Duration(); };
    co_await WaitWhile(playing);
  }
  // Looked up again after the wait, as the earlier pointer may no longer be valid. The same goes
  // for the girl after each delay below.
  if (CutscenePlayer* intro = director.Get()) intro->SetEnabled(false);
  if (VirtualCameraManager* cameras = cameraMgr.Get()) cameras->Switch(RevealCamera);
  // She changes while the curtain is still closed; it starts to open a second later.
  if (GirlController* girl = girlCtrl.Get()) girl->SetSkin(skinName);
  // From the dimness it was authored with to clear.
  if (Graphic* gray = grayOut.Get()) m_tweens.push_back(Tweens::Fade(*gray, 0.0F, GrayOutFade));
  co_await Delay(1.0F);
  if (Transform* c = curtain.Get()) m_tweens.push_back(Tweens::ScaleX(*c, 0.0F, CurtainOpen));
  if (GirlController* girl = girlCtrl.Get()) {
    girl->PlayAnimation("Walk", 0.0F);
    Transform& t = girl->GetTransform();
    Vector3 p = t.LocalPosition();
    p.z = GirlStartZ;
    t.SetLocalPosition(p);
    // From -1.5 to 0 in 1 second, at an even 1.5 units a second because of the linear ease. The
    // curtain needs just 0.2 seconds, so it is open early in the walk.
    Tween walk = Tweens::LocalMoveZ(t, 0.0F, WalkOut);
    walk.SetEase(Ease::Linear);
    m_tweens.push_back(walk);
  }
  co_await Delay(WalkOut);
  if (GirlController* girl = girlCtrl.Get()) girl->PlayAnimation("Idle", IdleFade);
  ShowAnswerButtons(true);
}

// Showing still respects m_answerCount, so a button without an answer remains hidden either way.
void ShoppingScene::ShowAnswerButtons(bool show) {
  for (int j = 0; j < static_cast<int>(selectButtons.size()); ++j)
    if (MessageButton* button = selectButtons[static_cast<size_t>(j)].Get())
      button->SetActive(show && j < m_answerCount);
}

void ShoppingScene::StopStartRoutine() { gameStartRoutine.Stop(); }

void ShoppingScene::OnSelectButtonClick(int index) {
  if (m_decided) return;
  // Set before anything else, so that neither a second click nor a later skip can start another
  // ending.
  m_decided = true;
  m_picked = index;
  StopStartRoutine();
  for (int j = 0; j < static_cast<int>(selectButtons.size()); ++j) {
    MessageButton* button = selectButtons[static_cast<size_t>(j)].Get();
    if (button == nullptr) continue;
    // Every button gets its result, so after a wrong pick the right answer is marked too. With
    // correctIndex 1 and a pick of 0, button 1 is the one marked true.
    button->SetResult(j == correctIndex);
    button->SetInteractable(false);
  }
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->click_clickSound();
  if (index == correctIndex)
    StartTask(GameClearRoutine(), this);
  else
    StartTask(GameOverRoutine(), this);
}

Task ShoppingScene::GameClearRoutine() {
  HideInGameUI();
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Smile);
    girl->SetHeartEffect(true, false);
  }
  co_await Delay(ReactionWait);
  ShowGameClearUI(ClearWait);
}

Task ShoppingScene::GameOverRoutine() {
  HideInGameUI();
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Upset);
    girl->SetAngryEffect(true);
  }
  co_await Delay(ReactionWait);
  ShowGameOverUI();
}

// Puts the scene straight into the state GameStartRoutine would have reached, without the answers,
// then clears the level. m_picked stays empty, since nothing was said.
void ShoppingScene::OnGameSkip() {
  // A skip that comes after the pick (or a second one) changes nothing.
  if (m_decided || HasEnded()) return;
  m_decided = true;
  HideInGameUI();
  if (CutscenePlayer* intro = director.Get()) intro->SetEnabled(false);
  if (VirtualCameraManager* cameras = cameraMgr.Get()) cameras->Switch(RevealCamera);
  // Killed before the end values are set below; a tween still running would move the grey, the
  // curtain or the girl back to its own value.
  for (const Tween& tween : m_tweens) tween.Kill();
  m_tweens.clear();
  StopStartRoutine();
  // Only the alpha goes to 0; the authored colour is kept.
  if (Graphic* gray = grayOut.Get()) gray->color = Color(gray->color.r, gray->color.g, gray->color.b, 0.0F);
  if (Transform* c = curtain.Get()) {
    Vector3 s = c->LocalScale();
    s.x = 0.0F;
    c->SetLocalScale(s);
  }
  if (GirlController* girl = girlCtrl.Get()) {
    Transform& t = girl->GetTransform();
    Vector3 p = t.LocalPosition();
    p.z = 0.0F;
    t.SetLocalPosition(p);
    girl->SetSkin(skinName);
    girl->PlayAnimation("Idle", 0.0F);
  }
  ShowAnswerButtons(false);
  StartTask(GameClearRoutine(), this);
}

// A loss, or a clear in an outfit she owns, ends the level at once. Otherwise the end is held back
// until a click on the label or the claimed panel calls Finish.
void ShoppingScene::OnResultFinish(bool cleared) {
  Log::Info("OnResultFinish === {} {}", cleared, skinName);
  if (!cleared || !IsNewOutfit()) {
    Finish(cleared);
    return;
  }
  if (m_offerShown) return;
  m_offerShown = true;
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Base);
    girl->SetHeartEffect(false, false);
  }
  HideConfetti();
  HideResultUI();
  ShowAnswerButtons(false);
  if (GameObject* offer = clothesClaimUI.Get()) offer->SetActive(true);
  if (GameObject* label = noThanksLabel.Get()) {
    // The label is hidden with the offer and shown by a zero-delay call, which holds a Ref because
    // the label may be gone by then.
    label->SetActive(false);
    Ref<GameObject> shown = label;
    Tweens::DelayedCall(0.0F, [shown] {
      if (shown) shown->SetActive(true);
    }).SetLink(GetGameObject());
  }
}

void ShoppingScene::OnClothesClaimButtonClick() {
  // The ad may report back after the scene is destroyed, so the callback holds a Ref and checks it
  // before touching a member.
  Ref<ShoppingScene> self = this;
  AdManager::ShowRewardedAd_Shopping([self](bool rewarded) {
    // The outfit is granted once, however many times the ad reports back.
    if (!self || !rewarded || self->m_claimed || self->m_finished) return;
    self->m_claimed = true;
    SaveData::UnlockSkin(self->skinName);
    SaveData::SetGirlSkin(self->skinName);
    SaveData::Apply();
    if (GirlController* girl = self->girlCtrl.Get()) {
      girl->SetFace(FaceType::Smile);
      girl->SetHeartEffect(true, false);
    }
    self->ShowConfetti();
    if (GameObject* offer = self->clothesClaimUI.Get()) offer->SetActive(false);
    // Claiming does not end the level; the click on this panel does.
    if (GameObject* claimed = self->clothesClaimedUI.Get()) claimed->SetActive(true);
  });
}

void ShoppingScene::Finish(bool cleared) {
  // The game flow routes once.
  if (m_finished) return;
  // Set before the emission, so a listener that calls back into this scene finds the level already
  // finished.
  m_finished = true;
  onGameFinish.OnNext(cleared);
}

Json ShoppingScene::StageFacts() const {
  Json facts = {{"skin", skinName}};
  // Null until an answer is picked, and after a skip, which keeps "no pick" apart from a pick of
  // button 0.
  facts["picked"] = m_picked ? Json(*m_picked) : Json();
  return facts;
}

void ShoppingScene::Describe(Fields<ShoppingScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("stageMaster", &ShoppingScene::stageMaster)
      .Field("cameraMgr", &ShoppingScene::cameraMgr)
      .Field("director", &ShoppingScene::director)
      .Field("girlCtrl", &ShoppingScene::girlCtrl)
      .Field("grayOut", &ShoppingScene::grayOut)
      .Field("curtain", &ShoppingScene::curtain)
      .Field("selectButtons", &ShoppingScene::selectButtons)
      .Field("clothesClaimUI", &ShoppingScene::clothesClaimUI)
      .Field("clothesClaimedUI", &ShoppingScene::clothesClaimedUI)
      .Field("clothesClaimButton", &ShoppingScene::clothesClaimButton)
      .Field("noThanksLabel", &ShoppingScene::noThanksLabel);
}

}  // namespace Velmora::Game::Shopping
