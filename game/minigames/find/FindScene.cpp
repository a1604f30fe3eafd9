/*
 * Builds the stage of the variant in force, opens the search and plays its ending. Init
 * instantiates the stage and collects the girl and the passers-by from it;
 * StartGameWithBonusState, reached from Init or from the choice panel, then makes her tappable.
 * Her tap and a rewarded skip both go to RequestClear, which starts GameClear a single time.
 * _isVip carries the player's choice from the panel to the ending, where it selects the bouquet
 * sequence.
 */
#include "game/minigames/find/FindScene.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/FaceType.h"
#include "game/level/BonusOffer.h"
#include "game/minigames/find/FindGirlController.h"
#include "game/minigames/find/NpcController.h"
#include "game/services/HapticManager.h"
#include "game/tables/SkinMasterPack.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::Find::FindScene, "FindScene")

namespace Velmora::Game::Find {

using namespace Velmora::Engine;

// An index outside the tables is pulled to the nearest end: -1 gives 0 and 5 gives 2.
int FindScene::Variant() { return std::clamp(FindTest(), 0, 2); }

void FindScene::Awake() {
  ListenToBonusOffer(
      *this, bonusRewardButton.Get(), bonusNoThanksButton.Get(),
      [this](bool rewarded) { OnCloseBonusReward(rewarded); },
      [this] {
        // Cleared before play starts, because GameClear reads it later to pick the ending.
        _isVip = false;
        StartGameWithBonusState(false);
      });
  // A skip that brought no reward is dropped here and the search goes on.
  OnClearRewardAsObservable()
      .Where([](bool rewarded) { return rewarded; })
      .Subscribe([this](bool) { RequestClear(); })
      .AddTo(*this);
}

void FindScene::Init(int stage) {
  // 1. Whom to look for: the girl's current skin, in every picture of her.
  if (const auto skins = SkinMasterPack::Get()) {
    if (const SkinData* skin = skins->GetCurrentGirlSkin())
      for (const auto& image : girlImages)
        if (Image* picture = image.Get()) picture->SetPicture(skin->icon.name);
  }

  // The close-up cameras as authored, before any ending moves them.
  for (int i = 0; i < 2; ++i) {
    // The two passes read cameras 2 and 3, the close-up and the bouquet camera.
    const VirtualCamera* camera = cameraManager ? cameraManager->GetVirtualCamera(CloseUpCamera + i) : nullptr;
    if (camera == nullptr) continue;
    // The local position is later used as an offset from the girl. It has to be kept, since
    // PlaceInFrameOf overwrites the camera's transform.
    m_closeUps[static_cast<size_t>(i)] = {true, camera->GetTransform().LocalPosition(),
                                          camera->GetTransform().LocalRotation()};
  }

  // 2-3. The stage of this variant, and who is on it.
  const int variant = Variant();
  // Held to the end of Init, because row points into the table.
  std::shared_ptr<const StageMaster> master;
  if (static_cast<size_t>(variant) < stageMasters.size()) {
    m_tableName = stageMasters[static_cast<size_t>(variant)].name;
    master = stageMasters[static_cast<size_t>(variant)].Get();
  }
  // Without a table or a row the error is logged and Init goes on: girlCtrl stays null and nobody
  // can be tapped.
  const PrefabRef* row = master ? master->Get(stage) : nullptr;
  if (row == nullptr) {
    Log::Error("the Find stage table of find_test {} has no stage {} (it has {})", variant, stage,
               master ? master->Max() : 0);
  } else if (GameObject* built = Instantiate(*row)) {
    m_stage = built;
    girlCtrl = built->GetComponentInChildren<FindGirlController>(true);
    if (!girlCtrl) Log::Error("the Find stage {} ('{}') has no girl to find", stage, row->name);
    for (NpcController* npc : built->GetComponentsInChildren<NpcController>(true)) npcs.emplace_back(npc);
  }

  // 4. No choice on the first stage unless the switch asks for it.
  if (stage == 1 && BonusInFind() == 0) {
    if (GameObject* money = bonusMoney.Get()) money->SetActive(false);
    if (GameObject* root = bonusRoot.Get()) root->SetActive(false);
    _isVip = false;
    // The panel is already hidden here, so the banner check below finds it inactive and can show
    // the second banner.
    StartGameWithBonusState(false);
  }

  // 5-6. The goal banner of the variant.
  if (GameObject* banner = purposeUI.Get()) banner->SetActive(variant == 0);
  if (GameObject* banner = purposeUI2.Get()) {
    const GameObject* root = bonusRoot.Get();
    // While the choice panel is open the second banner stays hidden; StartGameWithBonusState shows
    // it once the panel closes.
    banner->SetActive(variant == 1 && (root == nullptr || !root->ActiveSelf()));
  }

  // 7. The banner's width follows its picture and text.
  if (auto* row = GetGameObject().GetComponentInChildren<HorizontalLayoutGroup>()) {
    if (auto* rect = row->GetGameObject().GetComponent<RectTransform>())
      LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
}

void FindScene::OnCloseBonusReward(bool rewarded) {
  // An ad closed without a reward leaves the panel open, so the player can still choose.
  if (!rewarded) return;
  StartGameWithBonusState(_isVip);
}

void FindScene::StartGameWithBonusState(bool isVip) {
  // The panel closes whichever way the choice went; the bouquet and the money stay visible only in
  // the bonus version.
  if (GameObject* root = bonusRoot.Get()) root->SetActive(false);
  if (GameObject* bouquet = bonusBouquet.Get()) bouquet->SetActive(isVip);
  if (GameObject* money = bonusMoney.Get()) money->SetActive(isVip);
  // The m_clearing test keeps the banner from coming back when a reward arrives after the ending
  // has begun.
  if (GameObject* banner = purposeUI2.Get()) banner->SetActive(Variant() == 1 && !m_clearing);
  // Once: a second reward must not give the girl a second way to end the search.
  if (m_girlTappable || !girlCtrl) return;
  m_girlTappable = true;
  OnPointerClickAsObservable(girlCtrl->GetGameObject())
      .First()
      .Subscribe([this](const PointerEventData&) { RequestClear(); })
      .AddTo(*this);
}

void FindScene::RequestClear() {
  // HasEnded also covers an end that did not come through this method.
  if (m_clearing || HasEnded()) return;
  // Set before the task starts, so a tap and a skip in the same frame cannot start two endings.
  m_clearing = true;
  ++m_clearCount;
  StartTask(GameClear(), this);
}

void FindScene::HideInGameUI() {
  GameSceneBase::HideInGameUI();
  if (GameObject* root = bonusRoot.Get()) root->SetActive(false);
  if (GameObject* banner = purposeUI2.Get()) banner->SetActive(false);
}

void FindScene::PlaceInFrameOf(Transform& camera, const Transform& girl, const Vector3& offset, const Quaternion& r) {
  // The offset is turned with the girl before it is added. With her at (3, 0, 0) and unrotated, an
  // offset of (0, 1.5, 2) puts the camera at (3, 1.5, 2).
  camera.SetPosition(girl.Position() + girl.Rotation() * offset);
  camera.SetRotation(LookRotation(-girl.Forward()));
  // Multiplied on the right, the authored rotation turns the camera about its own axes. It builds
  // on the facing set just above, so the two steps cannot be swapped.
  camera.SetLocalRotation(camera.LocalRotation() * r);
}

void FindScene::PlaceCloseUpCameras() {
  FindGirlController* girl = girlCtrl.Get();
  VirtualCameraManager* cameras = cameraManager.Get();
  // Without a girl or a camera manager the cameras keep their authored poses.
  if (girl == nullptr || cameras == nullptr) return;
  for (int i = 0; i < 2; ++i) {
    const AuthoredPose& pose = m_closeUps[static_cast<size_t>(i)];
    VirtualCamera* camera = cameras->GetVirtualCamera(CloseUpCamera + i);
    if (camera == nullptr || !pose.present) continue;  // a scene without this close-up
    PlaceInFrameOf(camera->GetTransform(), girl->GetTransform(), pose.position, pose.rotation);
  }
}

Task FindScene::GameClear() {
  HideInGameUI();
  if (FindGirlController* girl = girlCtrl.Get()) girl->StopLookAround();
  for (const auto& npc : npcs)
    if (NpcController* walker = npc.Get()) walker->Stop();
  HapticManager::ImpactMedium();

  // Done before either Switch, so the view already has its new pose when it is chosen.
  PlaceCloseUpCameras();
  VirtualCameraManager* cameras = cameraManager.Get();
  if (_isVip) {
    if (Result::ResultUIController* results = resultUIController.Get()) results->SetIsVip();
    if (cameras != nullptr) cameras->Switch(BouquetCamera);
    // Counted from the switch to the bouquet camera, the bouquet starts to turn at 1.0 s, the kiss
    // comes at 1.6 s, the bouquet moves off at 2.6 s, the close-up follows at 3.6 s and the clear
    // interface is requested at 4.6 s. The plain ending requests it after 1.0 s.
    co_await Delay(1.0F);
    // Started without being awaited, so the turn can go on under the kiss; the same holds for
    // MoveBouquet below.
    StartTask(RotateBouquet(), this);
    co_await Delay(0.6F);
    // Fetched again after the waits, as she may be gone by then.
    if (FindGirlController* girl = girlCtrl.Get()) {
      girl->SetHeartEffect(true, true);
      girl->SetFace(FaceType::Kiss);
      girl->PlayAnimation("Kiss", 0.5F);
    }
    co_await Delay(1.0F);
    StartTask(MoveBouquet(), this);
    co_await Delay(1.0F);
    if (cameras != nullptr) cameras->Switch(CloseUpCamera);
    co_await Delay(1.0F);
  } else {
    if (cameras != nullptr) cameras->Switch(CloseUpCamera);
    co_await Delay(1.0F);
  }

  ShowGameClearUI(ClearWait);
  if (FindGirlController* girl = girlCtrl.Get()) {
    girl->SetFace(FaceType::Smile);
    girl->SetHeartEffect(true, _isVip);
  }
}

Task FindScene::RotateBouquet() {
  while (bonusBouquet && bonusBouquet->GetTransform().LocalRotation().x > BouquetTurnedX) {
    co_await NextFrame();
    // The bouquet may have been destroyed during the frame's wait, so it is tested before it is
    // turned.
    if (!bonusBouquet) co_return;
    bonusBouquet->GetTransform().Rotate({-1.0F, 0.0F, 0.0F});
  }
}

Task FindScene::MoveBouquet() {
  while (bonusBouquet && bonusBouquet->GetTransform().Position().y > 0.0F) {
    Transform& bouquet = bonusBouquet->GetTransform();
    // Half of the vector per second: 0.5 units down and 0.15 towards negative z, scaled by the
    // frame time. From a height of 1 it takes about two seconds to reach y = 0, where the loop
    // ends.
    bouquet.SetPosition(bouquet.Position() + Vector3(0.0F, -1.0F, -0.3F) * 0.5F * Time::DeltaTime());
    co_await NextFrame();
  }
}

Json FindScene::StageFacts() const {
  return {{"found", m_clearing}, {"bonus", _isVip}, {"passersBy", static_cast<int>(npcs.size())}};
}

void FindScene::Describe(Fields<FindScene>& f) {
  f.Inherit<GameSceneBase>()
      .Field("stageMasters", &FindScene::stageMasters)
      .Field("cameraManager", &FindScene::cameraManager)
      .Field("girlImages", &FindScene::girlImages)
      .Field("bonusRoot", &FindScene::bonusRoot)
      .Field("bonusRewardButton", &FindScene::bonusRewardButton)
      .Field("bonusNoThanksButton", &FindScene::bonusNoThanksButton)
      .Field("bonusBouquet", &FindScene::bonusBouquet)
      .Field("bonusMoney", &FindScene::bonusMoney)
      .Field("purposeUI2", &FindScene::purposeUI2);
}

}  // namespace Velmora::Game::Find
