/*
 * Switches the room between its views and starts the next level. InitRoom wires the controls to
 * the handlers, and each handler changes the camera, the panels and the ads together, so a new
 * view has to set all three. Opening a panel hides the room object and the cross-promotion slot,
 * and SkinClose restores both. References that are not set are skipped, so a missing part loses
 * its own effect without stopping the rest.
 */
#include "game/room/RoomScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/flow/GameManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdsName.h"
#include "game/services/HapticManager.h"
#include "game/services/OriginAdsRect.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::RoomScene, "RoomScene")

namespace Velmora::Room {

void RoomScene::Describe(Engine::Fields<RoomScene>& f) {
  f.Field("cameraManager", &RoomScene::cameraManager)
      .Field("skinButton", &RoomScene::skinButton)
      .Field("furnitureButton", &RoomScene::furnitureButton)
      .Field("skinCloseButton", &RoomScene::skinCloseButton)
      .Field("furnitureCloseButton", &RoomScene::furnitureCloseButton)
      .Field("settingButton", &RoomScene::settingButton)
      .Field("settingWindow", &RoomScene::settingWindow)
      .Field("bonusObject", &RoomScene::bonusObject)
      .Field("skinShopController", &RoomScene::skinShopController)
      .Field("persons", &RoomScene::persons)
      .Field("skinObject", &RoomScene::skinObject)
      .Field("furnitureObject", &RoomScene::furnitureObject)
      .Field("roomObject", &RoomScene::roomObject)
      .Field("tapToNext", &RoomScene::tapToNext)
      .Field("skinTapCloseArea", &RoomScene::skinTapCloseArea)
      .Field("furnitureTapCloseArea", &RoomScene::furnitureTapCloseArea);
}

void RoomScene::SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

void RoomScene::ShowPersons(bool show) {
  for (const auto& person : persons) SetActive(person, show);
}

void RoomScene::InitRoom() {
  // Awake the panels once, so that what they hold is ready when they open.
  SetActive(skinObject, true);
  SetActive(roomObject, true);
  SetActive(furnitureObject, true);

  // The two helpers differ only in the event they listen to. AddTo ties each subscription to this
  // component, so a handler is not called on a destroyed scene object through the captured
  // pointer.
  auto onClick = [this](const Engine::Ref<Engine::Button>& button, void (RoomScene::*handler)()) {
    if (auto* b = button.Get())
      b->OnClickAsObservable().Subscribe([this, handler] { (this->*handler)(); }).AddTo(*this);
  };
  auto onTap = [this](const Engine::Ref<Engine::Graphic>& graphic, void (RoomScene::*handler)()) {
    if (auto* g = graphic.Get())
      Engine::OnPointerClickAsObservable(*g)
          .Subscribe([this, handler](const Engine::PointerEventData&) { (this->*handler)(); })
          .AddTo(*this);
  };
  onClick(skinButton, &RoomScene::OnSkinButtonDown);
  onClick(furnitureButton, &RoomScene::OnFurnitureButtonDown);
  onClick(skinCloseButton, &RoomScene::SkinClose);
  onTap(skinTapCloseArea, &RoomScene::SkinClose);
  onClick(furnitureCloseButton, &RoomScene::SkinClose);
  onTap(furnitureTapCloseArea, &RoomScene::SkinClose);
  onClick(settingButton, &RoomScene::OnSettingButtonDown);
  // Undoes what OnSettingButtonDown did to the ads: the slot comes back and the ad opened under
  // the same name is hidden.
  if (auto* window = settingWindow.Get())
    window->OnCloseAsObservable()
        .Subscribe([](Engine::Unit) {
          AdManager::ShowCrossPromo();
          OriginAdsRect::HideAds(AdsName::load_msg);
        })
        .AddTo(*this);
  onTap(tapToNext, &RoomScene::OnScreenTapped);

  // The room object is left on, so the scene begins in the room view with both panels closed.
  SetActive(skinObject, false);
  SetActive(furnitureObject, false);
  SetActive(bonusObject, GameManager::IsBonusLevelNext());
  AdManager::ShowCrossPromo();
}

// The couple stays visible, unlike in the furniture view, because the camera turns to the girl to
// show her skin.
void RoomScene::OnSkinButtonDown() {
  OriginAdsRect::OpenPlaqueAds(SkinPlaque);
  if (auto* cameras = cameraManager.Get()) cameras->Switch(GirlSkinCamera);
  HapticManager::ImpactMedium();
  SetActive(skinObject, true);
  SetActive(roomObject, false);
  if (auto* shop = skinShopController.Get()) shop->SetButtonState(false);
  AdManager::HideCrossPromo();
}

void RoomScene::OnFurnitureButtonDown() {
  OriginAdsRect::OpenPlaqueAds(FurniturePlaque);
  // Hidden here and shown again only by SkinClose, so each way out of the furniture panel has to
  // go through it.
  ShowPersons(false);
  if (auto* cameras = cameraManager.Get()) cameras->Switch(FurnitureCamera);
  HapticManager::ImpactMedium();
  SetActive(furnitureObject, true);
  SetActive(roomObject, false);
  AdManager::HideCrossPromo();
}

// Four controls lead here, the close button and tap area of each panel, and the handler does not
// ask which panel was open. It therefore resets everything either one changed; switching off the
// panel that was already off is harmless.
void RoomScene::SkinClose() {
  ShowPersons(true);
  if (auto* cameras = cameraManager.Get()) cameras->Switch(RoomCamera);
  SetActive(skinObject, false);
  SetActive(furnitureObject, false);
  SetActive(roomObject, true);
  AdManager::ShowCrossPromo();
}

void RoomScene::OnSettingButtonDown() {
  HapticManager::ImpactMedium();
  // The room object and camera are not touched, since the window lies over the room.
  if (auto* window = settingWindow.Get()) window->GetGameObject().SetActive(true);
  AdManager::HideCrossPromo();
  OriginAdsRect::ShowAds_Portrait(AdsName::load_msg, SettingAdHeightRate);
}

void RoomScene::OnScreenTapped() {
  // One level start per visit: a second tap while the level loads does nothing.
  if (m_levelStarted) return;
  // Set before the level is started and not cleared anywhere in this class, so it holds for the
  // life of this component.
  m_levelStarted = true;
  HapticManager::ImpactMedium();
  AdManager::HideCrossPromo();
  GameManager::StartLevel();
}

void RoomScene::OnOpenGDPR() {
  // Read before the slot is hidden, so it records the state the dialog found.
  isCrossPromoActive = AdManager::IsCrossPromoActive;
  AdManager::HideCrossPromo();
}

void RoomScene::OnClosedGDPR() {
  // A slot that was already down when the dialog opened stays down.
  if (isCrossPromoActive) AdManager::ShowCrossPromo();
}

}  // namespace Velmora::Room
