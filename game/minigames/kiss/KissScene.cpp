/*
 * Runs one play of the kiss game from the opening tap to a hit, a miss or a rewarded skip. Awake
 * connects the event streams, and Init reads the stage row and starts StartRoutine, which waits
 * for the tap and the boy's release before it brings out the bullet. Contacts and skips then
 * compete for m_ending through TakeEnding, which accepts the first and refuses the rest. The
 * accepted one starts ClearRoutine or GameOverRoutine, and both bring the boy back for the closing
 * shot.
 */
#include "game/minigames/kiss/KissScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/rx/FrameStreams.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/common/TransformExtensions.h"
#include "game/save/SaveData.h"
#include "game/services/HapticManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Kiss::KissScene, "KissScene")

namespace Velmora::Game::Kiss {

using namespace Engine;

namespace {

// These names appear in the log and in StageFacts.
const char* EndingName(KissScene::Ending ending) {
  switch (ending) {
    case KissScene::Ending::Hit:
      return "hit";
    case KissScene::Ending::Miss:
      return "miss";
    case KissScene::Ending::Skip:
      return "skip";
    case KissScene::Ending::None:
      break;
  }
  return "none";
}

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void KissScene::Describe(Fields<KissScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("stageMaster", &KissScene::stageMaster)
      .Field("cameraManager", &KissScene::cameraManager)
      .Field("boyCtrl", &KissScene::boyCtrl)
      .Field("girlCtrl", &KissScene::girlCtrl)
      .Field("girlLip", &KissScene::girlLip)
      .Field("bulletCtrl", &KissScene::bulletCtrl)
      .Field("tapToStartUI", &KissScene::tapToStartUI)
      .Field("swipeUI", &KissScene::swipeUI)
      .Field("lipIcon", &KissScene::lipIcon)
      .Field("heartEffect", &KissScene::heartEffect)
      .Field("angryEffect", &KissScene::angryEffect);
}

void KissScene::Awake() {
  // Her animator is off until she has a model (there is none yet, and then nothing happens).
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetAnimatorEnable(false);
    // The callback holds a Ref instead of the bare pointer, so a call after the scene is gone
    // finds null and returns.
    Ref<KissScene> self(this);
    girl->OnSkinLoadedAsObservable()
        .Subscribe([self] {
          KissScene* scene = self.Get();
          if (scene == nullptr) return;
          if (GirlController* her = scene->girlCtrl.Get()) her->PlayAnimation("Idle", 0.0F);
          // The lips hang under the model's head, so they can be placed only once a model is
          // loaded.
          scene->PlaceLips();
        })
        .AddTo(*this);
  }

  if (BulletController* bullet = bulletCtrl.Get()) {
    Ref<KissScene> self(this);
    // Hits and misses become one stream of collider and flag. Amb keeps whichever side speaks
    // first and First ends it after one value, so a miss following a hit is never delivered.
    bullet->OnHitAsObservable()
        .Select([](Collider* c) { return std::make_pair(c, true); })
        .Amb(bullet->OnMissAsObservable().Select([](Collider* c) { return std::make_pair(c, false); }))
        .First()
        .Subscribe([self](const std::pair<Collider*, bool>& contact) {
          if (KissScene* scene = self.Get()) scene->OnContact(contact.first, contact.second);
        })
        .AddTo(*this);
  }

  // Taps on skip come in bursts that ask for one ad (as the button does).
  OnSkipButtonClickAsObservable()
      .ThrottleFrame(1)
      .Subscribe([this] {
        // Each burst that gets through counts as one skip awaiting its result.
        ++m_pendingSkips;
        isRewardTap = m_pendingSkips > 0;
      })
      .AddTo(*this);
  OnClearRewardAsObservable().Subscribe([this](bool rewarded) { OnSkipResult(rewarded); }).AddTo(*this);

  // The bullet is switched when the flag changes, not on each tap: a second pending skip leaves
  // the flag true and does nothing more.
  ObserveEveryValueChanged(*this, [this] {
    return isRewardTap;
  }).Subscribe([this](bool pending) {
      SetBulletEnabled(!pending);
    }).AddTo(*this);
}

void KissScene::Init(int stage) {
  isFirstPlay = stage == 1 && SaveData::StartLevel() < SaveData::Level();
  auto master = stageMaster.Get();
  const StageData* row = master ? master->Get(stage) : nullptr;
  m_stage = stage;
  if (row == nullptr) {
    Log::Error("the kiss stage table '{}' has no stage {} (it has {}); stage 1 is played", stageMaster.name, stage,
               master ? master->Max() : 0);
    m_stage = 1;
    // Asking for stage 9 of a six-stage table plays stage 1. Without a table the row stays null,
    // and the play runs with no obstacles.
    row = master ? master->Get(1) : nullptr;
  }
  if (row != nullptr) {
    if (row->obstaclePrefab) obstacles = Instantiate(row->obstaclePrefab);
    isBigMoveGirl = row->isBigMoveGirl;
  }
  // Started after the row is read, because the routine uses isBigMoveGirl and isFirstPlay.
  StartTask(StartRoutine(), this);
}

Task KissScene::StartRoutine() {
  if (GameObject* tap = tapToStartUI.Get()) {
    tap->SetActive(true);
    co_await First(OnPointerClickAsObservable(*tap));
    tap->SetActive(false);
  }
  // A skip rewarded before the tap has already ended the play, so the boy must not begin to talk.
  if (m_ending != Ending::None) co_return;
  if (ShootingBoyController* boy = boyCtrl.Get()) {
    boy->PlayAnimation("Talking", 0.0F);
    // The kiss waits for the boy's own release event, not for a fixed time; without a boy the
    // routine goes straight on.
    co_await First(boy->OnReleaseAsObservable());
  }
  // A skip rewarded while he talked has ended the play: no kiss after it.
  if (m_ending != Ending::None) co_return;
  if (VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(KissCamera);
  SetActive(swipeUI, isFirstPlay);
  // He stays hidden during the kiss's flight until one of the ending routines activates him again.
  if (ShootingBoyController* boy = boyCtrl.Get()) boy->GetGameObject().SetActive(false);
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Kiss);
    if (isBigMoveGirl) girl->PlayAnimation("HappyIdle", 0.0F);
  }
  if (BulletController* bullet = bulletCtrl.Get()) bullet->GetGameObject().SetActive(true);
  if (Graphic* icon = lipIcon.Get()) icon->GetGameObject().SetActive(true);
}

void KissScene::PlaceLips() {
  GameObject* lipTemplate = girlLip.Get();
  GirlController* girl = girlCtrl.Get();
  if (lipTemplate == nullptr || girl == nullptr) return;
  // The pattern is anchored at both ends, so a node called HeadTop is not mistaken for the head.
  Transform* head = TransformExtensions::FindRecursively(girl->GetTransform(), "^Head$").First();
  if (head == nullptr) {
    Log::Warning("{}: the girl's model has no 'Head'; her lips go at her root", girl->GetTransform().Path());
    head = &girl->GetTransform();
  }
  GameObject* lips = Instantiate(*lipTemplate, head, true);
  if (lips == nullptr) return;
  // The copy is switched on explicitly, so the template itself may be kept inactive.
  lips->SetActive(true);
  m_lips = lips;
}

void KissScene::OnContact(Collider* other, bool hit) {
  // Tested before anything is recorded, so a contact after a skip does not alter m_touched or the
  // stored pose.
  if (m_ending != Ending::None) return;
  if (other != nullptr) m_touched = other->GetGameObject().Name();
  Log::Info("the kiss met '{}': {}", m_touched, hit ? "her lips" : "a miss");
  if (BulletController* bullet = bulletCtrl.Get()) {
    // The pose is stored at the moment of contact, and ShowEmoEffect uses it wherever the bullet
    // is afterwards.
    m_contactPosition = bullet->GetTransform().Position();
    m_contactRotation = bullet->GetTransform().Rotation();
  }
  if (hit) {
    if (TakeEnding(Ending::Hit)) StartTask(ClearRoutine(false), this);
  } else if (TakeEnding(Ending::Miss)) {
    StartTask(GameOverRoutine(), this);
  }
}

void KissScene::OnSkipResult(bool rewarded) {
  if (rewarded) {
    // The pending count is left as it is, so a rewarded skip does not switch the bullet back on.
    GameClearWithRewardSkip();
    return;
  }
  // With two skips pending, one unrewarded result leaves 1 and the bullet stays disabled; the next
  // leaves 0 and it is enabled again.
  m_pendingSkips = m_pendingSkips > 0 ? m_pendingSkips - 1 : -1;
  isRewardTap = m_pendingSkips > 0;
}

bool KissScene::TakeEnding(Ending ending) {
  // If the kiss hits and a skip reward arrives during EmoWait, m_ending is already Hit, so the
  // skip is refused and no second ending starts.
  if (m_ending != Ending::None || HasEnded()) {
    Log::Info("the kiss play has ended already; '{}' is ignored", EndingName(ending));
    return false;
  }
  // Recorded here, before the caller starts its routine, so another ending in the same frame is
  // refused as well.
  m_ending = ending;
  return true;
}

void KissScene::SetBulletEnabled(bool enabled) {
  if (BulletController* bullet = bulletCtrl.Get()) bullet->SetEnabled(enabled);
}

void KissScene::GameClearWithRewardSkip() {
  if (!TakeEnding(Ending::Skip)) return;
  // Both would otherwise remain in view, as the skip version of ClearRoutine has no contact to
  // finish.
  if (BulletController* bullet = bulletCtrl.Get()) bullet->GetGameObject().SetActive(false);
  if (Graphic* icon = lipIcon.Get()) icon->GetGameObject().SetActive(false);
  StartTask(ClearRoutine(true), this);
}

void KissScene::HideInGameUI() {
  GameSceneBase::HideInGameUI();
  SetActive(tapToStartUI, false);
  SetActive(swipeUI, false);
}

Task KissScene::ClearRoutine(bool skip) {
  HideInGameUI();
  // A skip has no contact to show, so it leaves out the lip motion, the hearts and the wait, and
  // goes straight to the couple.
  if (!skip) {
    PlayLipMotion();
    if (GameObject* effect = heartEffect.Get()) ShowEmoEffect(*effect);
    if (GirlController* girl = girlCtrl.Get()) girl->StopAnimation();
    HapticManager::ImpactMedium();
    co_await Delay(EmoWait);
  }
  // Removed before the camera changes, so the obstacles do not stand in the shot of the couple.
  if (GameObject* o = obstacles.Get()) Destroy(o);
  if (VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(CoupleCamera);
  if (ShootingBoyController* boy = boyCtrl.Get()) {
    // StartRoutine may have deactivated him, so he is made active before his animation is played.
    boy->GetGameObject().SetActive(true);
    boy->PlayAnimation("FistPump", 0.0F);
  }
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Smile);
    girl->SetHeartEffect(true, false);
    girl->PlayAnimation("Kiss", 0.0F);
  }
  ShowGameClearUI(ClearWait);
  if (Graphic* icon = lipIcon.Get()) icon->GetGameObject().SetActive(false);
}

Task KissScene::GameOverRoutine() {
  HideInGameUI();
  PlayLipMotion();
  if (GameObject* effect = angryEffect.Get()) ShowEmoEffect(*effect);
  if (GirlController* girl = girlCtrl.Get()) girl->StopAnimation();
  HapticManager::ImpactMedium();
  co_await Delay(EmoWait);
  if (GameObject* o = obstacles.Get()) Destroy(o);
  if (VirtualCameraManager* cameras = cameraManager.Get()) cameras->Switch(CoupleCamera);
  if (ShootingBoyController* boy = boyCtrl.Get()) boy->GetGameObject().SetActive(true);
  if (GirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Upset);
    girl->SetAngryEffect(true);
    girl->PlayAnimation("CrossPunch", 0.0F);
  }
  // Requested while her punch plays; the boy falls KnockDownDelay seconds later, with the
  // game-over interface already asked for.
  ShowGameOverUI();
  if (Graphic* icon = lipIcon.Get()) icon->GetGameObject().SetActive(false);
  co_await Delay(KnockDownDelay);
  // Looked up again, since he may have been destroyed during the delay.
  if (ShootingBoyController* boy = boyCtrl.Get()) boy->PlayAnimation("KnockedDown", 0.0F);
}

void KissScene::PlayLipMotion() {
  Graphic* icon = lipIcon.Get();
  if (icon == nullptr) return;
  // The icon swings around its own size by about a tenth in x and y and settles back; the link
  // ends the tween with the icon's object.
  Tweens::PunchScale(icon->GetTransform(), {0.1F, 0.1F, 0.0F}, LipPunchSeconds, 10, 1.0F)
      .SetLink(icon->GetGameObject());
  icon->color = LipIconColor;
}

GameObject* KissScene::ShowEmoEffect(const GameObject& effect) {
  Vector3 position = m_contactPosition.value_or(Vector3(0.0F));
  Quaternion rotation = m_contactRotation;
  // With no recorded contact the effect appears at the bullet's present pose, and without a bullet
  // at the world origin.
  if (!m_contactPosition) {
    if (BulletController* bullet = bulletCtrl.Get()) {
      position = bullet->GetTransform().Position();
      rotation = bullet->GetTransform().Rotation();
    }
  }
  // A copy is shown, so the authored effect stays unchanged; the caller gets null if the copy
  // could not be made.
  GameObject* copy = Instantiate(effect);
  if (copy == nullptr) return nullptr;
  copy->SetActive(true);
  copy->GetTransform().SetPositionAndRotation(position, rotation);
  return copy;
}

// The ending reads "none" until TakeEnding has accepted one.
Json KissScene::StageFacts() const { return Json{{"ending", EndingName(m_ending)}, {"touched", m_touched}}; }

}  // namespace Velmora::Game::Kiss
