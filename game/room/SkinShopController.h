// The two shop panels of the room: the skin panel with a boy page and a girl
// page, and the furniture panel with one tab per category. It builds one cell
// per row of the skin and furniture tables when it starts (or when a page or
// tab is first asked for, whichever comes first), shows the cells of the open
// page or tab, and decides what a tap on a cell does:
//
//   owned          -> wear the skin / choose the item (a decoration toggles)
//   not sold here  -> nothing (a present, a shopping-date skin)
//   for a video    -> the rewarded video; on success unlock, wear/choose, save
//   for coins      -> nothing while the coins are short, else pay, unlock, wear/choose, save
//
// A present flagged as a video reward is not sold here: the gift rules hand it out.
// While the shop's video plays, taps on video items are ignored.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/room/FurnitureImageUI.h"
#include "game/room/FurnitureSelectButton.h"
#include "game/room/SkinImageUI.h"

namespace Velmora::Room {

class SkinShopController final : public Engine::Behaviour {
 public:
  // The room's cameras (3: boy page, 4: girl page).
  static constexpr int BoyCamera = 3;
  static constexpr int GirlCamera = 4;

  Engine::Ref<Game::VirtualCameraManager> cameraManager;
  Engine::Ref<Engine::Button> maleSkinButton;
  Engine::Ref<Engine::Button> femaleSkinButton;
  Engine::Ref<Engine::Image> maleButtonImage;
  Engine::Ref<Engine::Image> femaleButtonImage;
  std::vector<Engine::Ref<FurnitureSelectButton>> furnitureSelectButtons;
  // Cell templates (prefabs with a SkinImageUI / FurnitureImageUI on the root) and the lists they go in.
  Engine::PrefabRef skinImageUI;
  Engine::Ref<Engine::Transform> skinUIRootTransform;
  Engine::PrefabRef furnitureImageUI;
  Engine::Ref<Engine::Transform> furnitureUIRootTransform;
  Engine::Color activeButtonColor{245.0F / 255.0F, 245.0F / 255.0F, 245.0F / 255.0F, 0.0F};
  Engine::Color disableButtonColor{200.0F / 255.0F, 200.0F / 255.0F, 200.0F / 255.0F, 128.0F / 255.0F};

  // Runtime: the cells, in table order.
  std::vector<Engine::Ref<SkinImageUI>> maleSkinUIs;
  std::vector<Engine::Ref<SkinImageUI>> femaleSkinUIs;
  std::vector<Engine::Ref<FurnitureImageUI>> furnitureUIs;

  void SetButtonState(bool isMaleSelected);
  void SetFurnitureButtonState(FurnitureEnum category);
  void SkinBuyingDetector(const SkinData& skin);
  void FurnitureBuyingDetector(const FurnitureData& furniture);
  // Wears a skin on its side (saved with the store's next save).
  static void SetAvatarSkin(const SkinData& skin);
  // The video continuations: on success unlock, wear or choose, and save. They
  // need no shop, so a video that ends after the room has gone still pays.
  static void SetAvatarSkin(bool isSuccess, const SkinData& skin);
  static void SetFurnitureOnRewarded(bool isSuccess, const FurnitureData& furniture);

  void Start() override;

  static void Describe(Engine::Fields<SkinShopController>& f) {
    f.Field("cameraManager", &SkinShopController::cameraManager)
        .Field("maleSkinButton", &SkinShopController::maleSkinButton)
        .Field("femaleSkinButton", &SkinShopController::femaleSkinButton)
        .Field("maleButtonImage", &SkinShopController::maleButtonImage)
        .Field("femaleButtonImage", &SkinShopController::femaleButtonImage)
        .Field("furnitureSelectButtons", &SkinShopController::furnitureSelectButtons)
        .Field("skinImageUI", &SkinShopController::skinImageUI)
        .Field("skinUIRootTransform", &SkinShopController::skinUIRootTransform)
        .Field("furnitureImageUI", &SkinShopController::furnitureImageUI)
        .Field("furnitureUIRootTransform", &SkinShopController::furnitureUIRootTransform)
        .Field("activeButtonColor", &SkinShopController::activeButtonColor)
        .Field("disableButtonColor", &SkinShopController::disableButtonColor);
  }

 private:
  void InitSkinList();
  // Builds the lists once, before the first page or tab is shown.
  void EnsureLists();

  bool m_listsBuilt = false;
};

}  // namespace Velmora::Room
