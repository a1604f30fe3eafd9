/*
 * Builds the furniture and skin lists from their master tables, filters them by tab or page, and
 * settles taps on their cells. A tapped cell publishes its item; the matching detector works out
 * the offer afresh and equips, ignores, starts a rewarded video or charges coins. Results go into
 * SaveData, not back to the cells: skin cells notice the change through their own watchers. The
 * lists must exist before a filter runs, so both filter methods call EnsureLists first.
 */
#include "game/room/SkinShopController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/SoundsManager.h"
#include "game/save/SaveData.h"
#include "game/services/AdManager.h"
#include "game/services/OriginAdsRect.h"
#include "game/tables/FurnitureMaster.h"
#include "game/tables/SkinMasterPack.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::SkinShopController, "SkinShopController")

namespace Velmora::Room {

using namespace Velmora::Engine;

namespace {

constexpr const char* kTabPlaque = "extra_fail";
constexpr const char* kPagePlaque = "extra_win";

// A purchase answers with the coin sound (a refused tap stays silent).
void PlayPaid() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->click_coinSound();
}

template <class Cell>
void ShowCells(const std::vector<Ref<Cell>>& cells, bool shown) {
  for (const auto& ref : cells)
    if (Cell* cell = ref.Get()) cell->GetGameObject().SetActive(shown);
}

// A page or tab opens at the top of its list.
void ScrollToTop(const Ref<Transform>& list) {
  // The scroll area is looked up from the list root towards its parents; a list without one is
  // left alone.
  if (Transform* root = list.Get())
    if (auto* scroll = root->GetGameObject().GetComponentInParent<ScrollRect>()) scroll->SetOffset(0.0F);
}

// One cell from a template under a list, or null (logged) when the template
// has no cell of that kind on its root.
template <class Cell>
Cell* MakeCell(const PrefabRef& cellTemplate, const Ref<Transform>& list) {
  // Both failures return null, and the object without a cell is destroyed first so that no stray
  // entry stays in the list. Callers skip the item and go on.
  GameObject* object = Instantiate(cellTemplate, list.Get());
  if (object == nullptr) return nullptr;
  Cell* cell = object->GetComponent<Cell>();
  if (cell == nullptr) {
    Log::Warning("SkinShopController: the cell template '{}' has no cell component on its root", cellTemplate.name);
    Destroy(object);
  }
  return cell;
}

}  // namespace

void SkinShopController::Start() {
  for (const auto& ref : furnitureSelectButtons) {
    FurnitureSelectButton* tab = ref.Get();
    Button* button = tab == nullptr ? nullptr : tab->GetButton();
    if (button == nullptr) continue;
    // The category is copied into the handler, so a click does not need the tab reference again.
    const FurnitureEnum category = tab->type;
    button->OnClickAsObservable()
        .Subscribe([this, category](const Unit&) {
          OriginAdsRect::OpenPlaqueAds(kTabPlaque);
          SetFurnitureButtonState(category);
        })
        .AddTo(*this);
  }
  if (Button* button = maleSkinButton.Get()) {
    button->OnClickAsObservable()
        .Subscribe([this](const Unit&) {
          OriginAdsRect::OpenPlaqueAds(kPagePlaque);
          SetButtonState(true);
        })
        .AddTo(*this);
  }
  if (Button* button = femaleSkinButton.Get()) {
    button->OnClickAsObservable()
        .Subscribe([this](const Unit&) {
          OriginAdsRect::OpenPlaqueAds(kPagePlaque);
          SetButtonState(false);
        })
        .AddTo(*this);
  }
  // The lists are usually needed from here on, but may exist already if a filter method ran before
  // Start.
  EnsureLists();
  SetFurnitureButtonState(FurnitureEnum::Table);
}

void SkinShopController::EnsureLists() {
  if (m_listsBuilt) return;
  // Set before building, so a call that comes back in during the build does not start a second
  // one.
  m_listsBuilt = true;
  InitSkinList();
}

// Creates one cell per table entry and keeps it for the life of the lists; tabs and pages later
// show or hide these cells without making new ones. Each cell is filled before its taps are
// subscribed, since the fill fixes the item it publishes.
void SkinShopController::InitSkinList() {
  for (const FurnitureData& item : FurnitureMaster::Instance()->All()) {
    FurnitureImageUI* cell = MakeCell<FurnitureImageUI>(furnitureImageUI, furnitureUIRootTransform);
    if (cell == nullptr) continue;
    cell->SetFurnitureImageUI(item);
    cell->OnFurnitureSelectedAsObservable()
        .Subscribe([this](const FurnitureData& tapped) { FurnitureBuyingDetector(tapped); })
        .AddTo(*this);
    furnitureUIs.emplace_back(cell);
  }
  const auto skins = SkinMasterPack::Get();
  // Two passes over the same table, boys first, put male cells ahead of female ones under the
  // shared list root while sorting them into separate vectors.
  for (const bool boys : {true, false}) {
    for (const SkinData& skin : skins->All()) {
      if (boys ? !skin.IsBoy() : !skin.IsGirl()) continue;
      SkinImageUI* cell = MakeCell<SkinImageUI>(skinImageUI, skinUIRootTransform);
      if (cell == nullptr) continue;
      cell->SetSkinImageUI(skin);
      cell->OnSkinSelectedAsObservable()
          .Subscribe([this](const SkinData& tapped) { SkinBuyingDetector(tapped); })
          .AddTo(*this);
      (boys ? maleSkinUIs : femaleSkinUIs).emplace_back(cell);
    }
  }
}

// Switches the camera, the button tints and the visible cells together, so the page and the
// character in view match. Both skin lists share one root, so one must be hidden when the other is
// shown.
void SkinShopController::SetButtonState(bool isMaleSelected) {
  EnsureLists();
  if (Game::VirtualCameraManager* cameras = cameraManager.Get())
    cameras->Switch(isMaleSelected ? BoyCamera : GirlCamera);
  if (Image* image = maleButtonImage.Get()) image->color = isMaleSelected ? activeButtonColor : disableButtonColor;
  if (Image* image = femaleButtonImage.Get()) image->color = isMaleSelected ? disableButtonColor : activeButtonColor;
  ShowCells(maleSkinUIs, isMaleSelected);
  ShowCells(femaleSkinUIs, !isMaleSelected);
  ScrollToTop(skinUIRootTransform);
}

// Tabs and cells are both compared with the same category: choosing Chair lights the tabs of type
// Chair and leaves active just the cells of that type.
void SkinShopController::SetFurnitureButtonState(FurnitureEnum category) {
  EnsureLists();
  for (const auto& ref : furnitureSelectButtons) {
    FurnitureSelectButton* tab = ref.Get();
    if (tab == nullptr) continue;
    if (Image* icon = tab->furnitureIconImage.Get())
      icon->color = tab->type == category ? activeButtonColor : disableButtonColor;
  }
  for (const auto& ref : furnitureUIs)
    if (FurnitureImageUI* cell = ref.Get()) cell->GetGameObject().SetActive(cell->type() == category);
  ScrollToTop(furnitureUIRootTransform);
}

// The offer is computed at the moment of the tap, not taken from the cell's look, so a skin
// unlocked since then is worn and not charged again.
void SkinShopController::SkinBuyingDetector(const SkinData& skin) {
  switch (SkinImageUI::OfferOf(skin)) {
    case ShopOffer::Owned:
      SetAvatarSkin(skin);
      return;
    case ShopOffer::NotSold:
      return;
    case ShopOffer::ForVideo: {
      // A tap while this placement's ad is playing is dropped, so one video is not requested
      // twice.
      if (AdManager::IsPlaying(AdManager::SkinScreenPosition)) return;
      // The callback holds its own copy of the skin and no `this`, so it does not depend on the
      // shop still existing when the ad closes.
      auto onClose = [skin](bool isSuccess) { SetAvatarSkin(isSuccess, skin); };
      if (skin.IsBoy())
        AdManager::ShowRewardedAd_MaleSkinInSkinScreen(onClose);
      else
        AdManager::ShowRewardedAd_FemaleSkinInSkinScreen(onClose);
      return;
    }
    case ShopOffer::ForCoins:
      // Checked before anything changes: with 300 coins and a price of 500 the tap leaves the save
      // untouched.
      if (SaveData::Coin() < skin.price) return;
      SaveData::AddCoin(-static_cast<long long>(skin.price));
      SaveData::UnlockSkin(skin.name);
      SetAvatarSkin(skin);
      // Apply comes after the charge, the unlock and the equipping, so a single write covers the
      // whole purchase.
      SaveData::Apply();
      PlayPaid();
      return;
  }
}

// Follows the same steps as the skin detector, except that furniture is stored per type, so
// equipping a chair replaces the chair and not the table.
void SkinShopController::FurnitureBuyingDetector(const FurnitureData& furniture) {
  switch (FurnitureImageUI::OfferOf(furniture)) {
    case ShopOffer::Owned:
      SaveData::SetFurniture(furniture.type, furniture.name);
      return;
    case ShopOffer::NotSold:
      return;
    case ShopOffer::ForVideo:
      if (AdManager::IsPlaying(AdManager::FurnitureShopPosition)) return;
      // As with skins, the item is captured by value because the result arrives later.
      AdManager::ShowRewardedAd_FurnitureInShop(
          [furniture](bool isSuccess) { SetFurnitureOnRewarded(isSuccess, furniture); });
      return;
    case ShopOffer::ForCoins:
      if (SaveData::Coin() < furniture.price) return;
      SaveData::AddCoin(-static_cast<long long>(furniture.price));
      SaveData::UnlockFurniture(furniture.type, furniture.name);
      SaveData::SetFurniture(furniture.type, furniture.name);
      SaveData::Apply();
      PlayPaid();
      return;
  }
}

void SkinShopController::SetAvatarSkin(const SkinData& skin) {
  // Wearing the worn skin again changes nothing, not even what waits to be saved.
  if (skin.IsCurrentSkin()) return;
  // Boy and girl skins have separate slots; changing one leaves the other as it was.
  if (skin.IsBoy())
    SaveData::SetBoySkin(skin.name);
  else
    SaveData::SetGirlSkin(skin.name);
}

// Outcome of a rewarded video. Without success nothing is unlocked or saved; with it, the unlock
// is recorded before the skin is worn, and Apply then writes both.
void SkinShopController::SetAvatarSkin(bool isSuccess, const SkinData& skin) {
  if (!isSuccess) return;
  SaveData::UnlockSkin(skin.name);
  SetAvatarSkin(skin);
  SaveData::Apply();
}

// Furniture counterpart of the rewarded skin: the piece is unlocked and placed at once, with no
// coins taken.
void SkinShopController::SetFurnitureOnRewarded(bool isSuccess, const FurnitureData& furniture) {
  if (!isSuccess) return;
  SaveData::UnlockFurniture(furniture.type, furniture.name);
  SaveData::SetFurniture(furniture.type, furniture.name);
  SaveData::Apply();
}

}  // namespace Velmora::Room
