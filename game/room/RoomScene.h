// The room between dates: the couple stands in their furnished room; from here
// the player opens the skin panel, the furniture panel or the settings window,
// or taps the screen to play the next level. Three views, each with its camera:
// the room (camera 1, the couple shown, the cross-promotion slot up), the skin
// panel (camera 4 on the girl, 3 on the boy) and the furniture panel (camera
// 2, the couple hidden so the furniture can be seen); the settings window lies
// over the room view. Closing either panel always comes back to the room view.
#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/room/SettingWindow.h"
#include "game/room/SkinShopController.h"

namespace Velmora::Room {

class RoomScene final : public Engine::Behaviour {
 public:
  // Camera numbers of the room's VirtualCameraManager.
  static constexpr int RoomCamera = 1;
  static constexpr int FurnitureCamera = 2;
  static constexpr int BoySkinCamera = 3;
  static constexpr int GirlSkinCamera = 4;
  // Plaque ads when a panel opens, and the native ad under the settings window.
  static constexpr const char* SkinPlaque = "extra_win";
  static constexpr const char* FurniturePlaque = "extra_fail";
  static constexpr float SettingAdHeightRate = 0.7F;

  Engine::Ref<Game::VirtualCameraManager> cameraManager;
  Engine::Ref<Engine::Button> skinButton;
  Engine::Ref<Engine::Button> furnitureButton;
  Engine::Ref<Engine::Button> skinCloseButton;
  Engine::Ref<Engine::Button> furnitureCloseButton;
  Engine::Ref<Engine::Button> settingButton;
  Engine::Ref<SettingWindow> settingWindow;
  // Shown when the next level is a bonus level.
  Engine::Ref<Engine::GameObject> bonusObject;
  Engine::Ref<SkinShopController> skinShopController;
  // The boy and the girl.
  std::vector<Engine::Ref<Engine::GameObject>> persons;
  Engine::Ref<Engine::GameObject> skinObject;
  Engine::Ref<Engine::GameObject> furnitureObject;
  Engine::Ref<Engine::GameObject> roomObject;
  Engine::Ref<Engine::Graphic> tapToNext;
  Engine::Ref<Engine::Graphic> skinTapCloseArea;
  Engine::Ref<Engine::Graphic> furnitureTapCloseArea;
  // Whether the cross-promotion slot was up when the privacy dialog opened.
  bool isCrossPromoActive = false;

  void Start() override { InitRoom(); }

  void InitRoom();
  void OnSkinButtonDown();
  void OnFurnitureButtonDown();
  // Closes either panel.
  void SkinClose();
  void OnSettingButtonDown();
  void OnScreenTapped();
  // Wired to the privacy dialog's open and close.
  void OnOpenGDPR();
  void OnClosedGDPR();

  static void Describe(Engine::Fields<RoomScene>& f);

 private:
  void ShowPersons(bool show);
  static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);

  bool m_levelStarted = false;
};

}  // namespace Velmora::Room
