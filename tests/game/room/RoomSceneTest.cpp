// The room played headless with the shipped scene: its three views and four
// cameras for each handler, the ads, haptics and cross-promotion slot they
// ask for, the furniture and the couple following the save, and the tap that
// starts the level once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/ModelController.h"
#include "game/flow/VirtualCameraManager.h"
#include "game/level/ClearLevelUI.h"
#include "game/room/FurnitureImageUI.h"
#include "game/room/FurniturePrefabController.h"
#include "game/room/InteriorPrefabController.h"
#include "game/room/RoomScene.h"
#include "game/room/SkinImageUI.h"
#include "game/save/SaveData.h"
#include "game/services/AdManager.h"
#include "tests/common/UiTestKit.h"
#include "tests/game/flow/FlowHarness.h"

namespace Velmora::Tests {
namespace {

using Room::RoomScene;

// Plays the room scene through its buttons and tap areas, and checks what a player would see and
// what the platform is asked to do. The fixture launches the game, loads Room and lets one frame
// run, then a test acts on objects found by their path and compares the active objects, the live
// camera and the recorded calls. Saved values the room should start with are set between Launch
// and the scene load. Changes made to the save later need one more frame before the models under
// the anchors are read.
class RoomSceneTest : public ::testing::Test, protected FlowHarness {
 protected:
  // The shipped skins and furniture, not the fixtures' few.
  RoomSceneTest() {
    assets.CopyShipped("tables/SkinMasterPack.json");
    assets.CopyShipped("tables/FurnitureMaster.json");
    // Comes after the two copies, so that the assets put to use already hold both tables.
    UseAssets();
  }
  // The room of a returning player, one frame after it loaded (every Start has run).
  RoomScene& EnterRoom() {
    Launch();
    world->LoadSceneNow("Room");
    Frames(1);
    auto* room = world->FindObjectOfType<RoomScene>();
    if (room == nullptr) throw std::runtime_error("the Room scene has no RoomScene");
    // Launching and loading may make calls of their own; dropping them lets a test count just what
    // its own actions cause.
    platform.sdk->ClearCalls();
    platform.bridge->ClearCalls();
    return *room;
  }
  // An object by its path from a root, hidden ones too.
  static Engine::GameObject& Object(const std::string& path) {
    // The split is at the first slash: "Canvas/Shops/SkinPanel" finds the root "Canvas" and then
    // "Shops/SkinPanel" below it. Without a slash the whole path is the root's name and the root
    // itself is the result.
    const auto slash = path.find('/');
    Engine::GameObject* root = Engine::GameObject::Find(path.substr(0, slash));
    Engine::Transform* found = root == nullptr              ? nullptr
                               : slash == std::string::npos ? &root->GetTransform()
                                                            : root->GetTransform().Find(path.substr(slash + 1));
    // A missing object stops the test with its path in the message, so callers can use the
    // reference without a check.
    if (found == nullptr) throw std::runtime_error("no object " + path);
    return found->GetGameObject();
  }
  // Looks at the whole chain of parents, so an object that is on under a hidden parent counts as
  // hidden.
  static bool Active(const char* path) { return Object(path).ActiveInHierarchy(); }
  // The camera number whose view has the top priority, or 0.
  static int LiveCamera() {
    // Asks cameras 1 to 4 in order and returns the first that holds the active priority, so the
    // lowest number wins if two hold it.
    auto& manager = *Object("Cameras").GetComponent<Game::VirtualCameraManager>();
    for (int n = 1; n <= 4; ++n)
      if (manager.GetVirtualCamera(n)->Priority() == Game::VirtualCameraManager::ActivePriority) return n;
    return 0;
  }
  // Presses the button component itself and takes no account of what lies over it on the screen; a
  // test about overlapping areas has to use TapOn. The object must carry a Button, since the
  // component is used unchecked.
  void Click(const char* path) { Object(path).GetComponent<Engine::Button>()->Click(); }
  // A finger on the middle of a UI rectangle.
  void TapOn(const char* path) { Tap(*world, Engine::RectTransform::Of(Object(path)).ScreenRect().Center()); }
  // Counts from the last ClearCalls on, whatever the kind of haptic.
  int Haptics() const { return static_cast<int>(platform.bridge->CallsOf("PlayHaptic").size()); }
  // Keeps the order of the calls and any repeats, so comparing with a one-element list also proves
  // that there was no second call.
  std::vector<std::string> PositionsOf(const char* op) const {
    std::vector<std::string> positions;
    for (const auto& call : platform.sdk->CallsOf(op)) positions.push_back(call["position"]);
    return positions;
  }

  // What one view of the room must look like. One flag covers both persons, as they are shown and
  // hidden together; camera is a number as LiveCamera returns it.
  struct View {
    bool room, skin, furniture, persons;
    int camera;
    bool crossPromo;
  };
  void ExpectView(const View& v) {
    EXPECT_EQ(Active("Canvas/RoomUI"), v.room);
    EXPECT_EQ(Active("Canvas/Shops/SkinPanel"), v.skin);
    EXPECT_EQ(Active("Canvas/Shops/FurniturePanel"), v.furniture);
    const auto& persons = world->FindObjectOfType<RoomScene>()->persons;
    // A failed ASSERT leaves just this helper: the camera and cross-promotion checks are skipped,
    // but the calling test goes on.
    ASSERT_EQ(persons.size(), 2U);
    for (const auto& person : persons) EXPECT_EQ(person.Get()->ActiveInHierarchy(), v.persons) << person.Get()->Name();
    EXPECT_EQ(LiveCamera(), v.camera);
    EXPECT_EQ(AdManager::IsCrossPromoActive, v.crossPromo);
  }
  // The values follow the order of the fields: room, skin, furniture, persons, camera, crossPromo.
  static constexpr View kRoomView{true, false, false, true, 1, true};
  static constexpr View kSkinView{false, true, false, true, 4, false};
  // The one view of the three without the couple. Camera 3 is in none of them, because it belongs
  // to the boy's page inside the skin panel.
  static constexpr View kFurnitureView{false, false, true, false, 2, false};
};

TEST_F(RoomSceneTest, EnteringShowsTheRoomViewWithTheCrossPromotion) {
  EnterRoom();
  ExpectView(kRoomView);
  EXPECT_FALSE(Active("Canvas/SettingWindow"));
}

// The caption names the level a tap will play: a saved level outside the
// table (twelve levels here) has fallen back to 1, and is stored so, before it shows.
TEST_F(RoomSceneTest, TheCaptionNamesTheLevelATapPlays) {
  struct Case {
    int saved;
    int shown;
  };
  // 12 is the last level of the table and must stay; 13 is the first one past it and falls back to
  // 1. 0 and -3 test the lower end, and 5 a plain level in the middle.
  for (const Case& c : {Case{18, 1}, Case{0, 1}, Case{-3, 1}, Case{13, 1}, Case{12, 12}, Case{5, 5}}) {
    SCOPED_TRACE(c.saved);
    Launch();
    // Stored before the load, so the room starts with this level already in the save.
    SaveData::SetLevel(c.saved);
    world->LoadSceneNow("Room");
    Frames(1);
    auto* caption = world->FindObjectOfType<ClearLevelUI>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetGameObject().GetComponent<Engine::Text>()->text, "关卡 " + std::to_string(c.shown));
    EXPECT_EQ(SaveData::Level(), c.shown);
  }
}

TEST_F(RoomSceneTest, EachPanelHasItsViewAndEveryWayOutComesBackToTheRoom) {
  struct Case {
    const char* open;
    View opened;
    const char* plaque;
    const char* close;  // a button clicked, or a tap area tapped
    bool tapArea;
  };
  // Each panel is opened twice, once for its close button and once for the area around it. The
  // third column is the position its ad must be asked for.
  const std::vector<Case> cases = {
      {"Canvas/RoomUI/SkinButton", kSkinView, "extra_win", "Canvas/Shops/SkinPanel/Body/CloseButton", false},
      {"Canvas/RoomUI/SkinButton", kSkinView, "extra_win", "Canvas/Shops/SkinPanel/TapCloseArea", true},
      {"Canvas/RoomUI/FurnitureButton", kFurnitureView, "extra_fail", "Canvas/Shops/FurniturePanel/Body/CloseButton",
       false},
      {"Canvas/RoomUI/FurnitureButton", kFurnitureView, "extra_fail", "Canvas/Shops/FurniturePanel/TapCloseArea", true},
  };
  // The room is entered once for all the cases, so each round depends on the one before having
  // come back to the room view.
  EnterRoom();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.open) + " then " + c.close);
    // Cleared in each round, otherwise the ad and haptic of the round before would be counted
    // again.
    platform.sdk->ClearCalls();
    platform.bridge->ClearCalls();
    Click(c.open);
    // No frame has run since the click: the view, the camera, the ad and the haptic must all
    // change within the click itself.
    ExpectView(c.opened);
    EXPECT_EQ(PositionsOf("ShowAd"), std::vector<std::string>{c.plaque});
    EXPECT_EQ(Haptics(), 1);
    EXPECT_EQ(platform.bridge->CallsOf("PlayHaptic").at(0)["kind"], "medium_impact");
    Frames(1);
    if (c.tapArea)
      TapOn(c.close);
    else
      Click(c.close);
    ExpectView(kRoomView);
    // Still 1, the one from opening, as nothing was cleared in between; a vibration on closing
    // would make it 2.
    EXPECT_EQ(Haptics(), 1) << "closing gives no vibration";
  }
}

TEST_F(RoomSceneTest, TheSettingsWindowLiesOverTheRoomWithTheNativeAdUnderIt) {
  EnterRoom();
  Click("Canvas/RoomUI/SettingButton");
  EXPECT_TRUE(Active("Canvas/SettingWindow"));
  EXPECT_TRUE(Active("Canvas/RoomUI")) << "the room view stays under the window";
  EXPECT_FALSE(AdManager::IsCrossPromoActive);
  EXPECT_EQ(PositionsOf("ShowNativeAd"), std::vector<std::string>{"load_msg"});
  EXPECT_EQ(Haptics(), 1);
  Frames(1);
  auto* window = Object("Canvas/SettingWindow").GetComponent<Room::SettingWindow>();
  // Uses the button the window itself refers to, so a wrong reference in the scene would show here
  // too.
  window->closeButton.Get()->Click();
  Frames(1);
  EXPECT_FALSE(Active("Canvas/SettingWindow"));
  EXPECT_TRUE(AdManager::IsCrossPromoActive);
  // Just the last HideAd matters; earlier ones for other positions are allowed.
  EXPECT_EQ(PositionsOf("HideAd").back(), "load_msg");
}

TEST_F(RoomSceneTest, ATapOnTheRoomPlaysAndATapOnAButtonDoesNot) {
  EnterRoom();
  // A real tap is needed here, not Click: the button and the full tap area share this point, and
  // the test is about which of them gets it.
  TapOn("Canvas/RoomUI/SkinButton");
  EXPECT_EQ(Scene(), "Room") << "the button is over the tap area";
  ExpectView(kSkinView);
  TapOn("Canvas/Shops/SkinPanel/TapCloseArea");
  ExpectView(kRoomView);
  TapOn("Canvas/RoomUI/TapToNext");
  // The tap asks for the scene; it is looked for a frame later.
  Frames(1);
  EXPECT_EQ(Scene(), "TestLevel");
}

TEST_F(RoomSceneTest, ThePrivacyDialogPutsTheCrossPromotionBackOnlyIfItWasUp) {
  auto& room = EnterRoom();
  // Both rounds use the same room, so a "was up" remembered from the first round must not bring
  // the cross-promotion back in the second.
  for (const bool wasUp : {true, false}) {
    SCOPED_TRACE(wasUp);
    if (wasUp)
      AdManager::ShowCrossPromo();
    else
      AdManager::HideCrossPromo();
    room.OnOpenGDPR();
    EXPECT_FALSE(AdManager::IsCrossPromoActive);
    room.OnClosedGDPR();
    EXPECT_EQ(AdManager::IsCrossPromoActive, wasUp);
  }
}

TEST_F(RoomSceneTest, TheBonusMarkerShowsWhenTheNextLevelIsABonusLevel) {
  nlohmann::json pack = TempAssets::LevelPack({2});
  // Index 1 is the second level, so a saved level 2 meets the bonus scene and level 1 does not.
  pack["masters"][0]["dates"][0]["levels"][1]["scene"] = "Taxi";  // a bonus level's scene
  assets.Write("tables/LevelMasterPack.json", pack);
  // The fixture has already put its assets to use, so this must be repeated for the launches below
  // to read the changed pack.
  UseAssets();
  for (const auto& [level, bonus] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}}) {
    Launch();
    SaveData::SetLevel(level);
    world->LoadSceneNow("Room");
    Frames(1);
    EXPECT_EQ(Active("Canvas/RoomUI/Bonus"), bonus) << "level " << level;
  }
}

TEST_F(RoomSceneTest, TheSkinPanelOpensOnTheGirlsPageWithHerCamera) {
  auto& room = EnterRoom();
  auto& shop = *room.skinShopController.Get();
  Click("Canvas/RoomUI/SkinButton");
  Frames(1);
  // Checked first because the loops below would pass without testing anything on empty lists.
  ASSERT_FALSE(shop.femaleSkinUIs.empty());
  ASSERT_FALSE(shop.maleSkinUIs.empty());
  for (const auto& cell : shop.femaleSkinUIs) EXPECT_TRUE(cell.Get()->GetGameObject().ActiveInHierarchy());
  for (const auto& cell : shop.maleSkinUIs) EXPECT_FALSE(cell.Get()->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(LiveCamera(), 4);
  // The boy's page turns the room's camera to him.
  shop.maleSkinButton.Get()->Click();
  EXPECT_EQ(LiveCamera(), 3);
  for (const auto& cell : shop.maleSkinUIs) EXPECT_TRUE(cell.Get()->GetGameObject().ActiveInHierarchy());
  Click("Canvas/Shops/SkinPanel/Body/CloseButton");
  // Closing goes back to the room's camera from the boy's page as well, not to camera 4 where the
  // panel opened.
  EXPECT_EQ(LiveCamera(), 1);
}

// Names of the objects an anchor shows (not those going at the end of the frame).
std::vector<std::string> Shown(const Engine::GameObject& anchor) {
  std::vector<std::string> names;
  // The names come in the order of the children. Tests compare whole lists, so that order counts
  // where an anchor shows several objects.
  for (const auto* child : anchor.GetTransform().Children())
    if (!child->GetGameObject().IsDestroyed()) names.push_back(child->GetGameObject().Name());
  return names;
}

TEST_F(RoomSceneTest, AFreshSaveShowsTheFirstItemOfEverySlotAndNoDecoration) {
  EnterRoom();
  for (const char* slot : {"Table", "Chair", "Floor", "Wall"}) {
    SCOPED_TRACE(slot);
    // For "Table" the list is {"Furniture_Table01"}: exactly one object, so a leftover beside it
    // would fail as well.
    EXPECT_EQ(Shown(Object(std::string("Room/") + slot)),
              std::vector<std::string>{std::string("Furniture_") + slot + "01"});
  }
  EXPECT_TRUE(Shown(Object("Room/Interior")).empty());
}

TEST_F(RoomSceneTest, TheFurnitureAndTheCoupleFollowTheSaveInTheNextFrame) {
  EnterRoom();
  // Gives an empty name when there is no model, so the comparison fails with a readable message
  // instead of a null access.
  auto model = [](const char* person) {
    const auto* controller = Object(person).GetComponent<Game::ModelController>();
    return controller->GetModel() == nullptr ? std::string() : controller->GetModel()->Name();
  };
  EXPECT_EQ(model("Boy"), "boy_01");
  EXPECT_EQ(model("Girl"), "girl_01");

  SaveData::SetBoySkin("boy_03");
  SaveData::SetGirlSkin("girl_07");
  SaveData::SetFurniture(FurnitureEnum::Chair, "03");
  SaveData::SetFurniture(FurnitureEnum::Floor, "05");  // the bare floor: nothing built
  // Interior takes several items at once: 04 and 06 are both kept, whereas a Chair or Floor call
  // replaces the item of its slot.
  SaveData::SetFurniture(FurnitureEnum::Interior, "04");
  SaveData::SetFurniture(FurnitureEnum::Interior, "06");
  Frames(1);
  EXPECT_EQ(model("Boy"), "boy_03");
  EXPECT_EQ(model("Girl"), "girl_07");
  EXPECT_EQ(Shown(Object("Room/Chair")), std::vector<std::string>{"Furniture_Chair03"});
  EXPECT_TRUE(Shown(Object("Room/Floor")).empty());
  EXPECT_EQ(Shown(Object("Room/Interior")), (std::vector<std::string>{"Furniture_Interior04", "Furniture_Interior06"}));

  // Setting a decoration that is already on takes it off: {04, 06} becomes {06}.
  SaveData::SetFurniture(FurnitureEnum::Interior, "04");
  Frames(1);
  EXPECT_EQ(Shown(Object("Room/Interior")), std::vector<std::string>{"Furniture_Interior06"});
}

TEST_F(RoomSceneTest, AFurniturePurchaseInThePanelIsInTheRoomInTheNextFrame) {
  Launch();
  // Exactly the price of table 02, so the purchase leaves 300 - 300 = 0 coins. Set before the
  // load, so the shop finds them when it starts.
  SaveData::SetCoin(300);
  world->LoadSceneNow("Room");
  Frames(1);
  auto& shop = *world->FindObjectOfType<RoomScene>()->skinShopController.Get();
  Click("Canvas/RoomUI/FurnitureButton");
  Frames(1);
  Room::FurnitureImageUI* cell = nullptr;
  // Both type and name are compared, since the item numbers repeat from slot to slot: there is a
  // Table 01 and a Chair 01.
  for (const auto& ui : shop.furnitureUIs)
    if (ui.Get()->currentData->type == FurnitureEnum::Table && ui.Get()->currentData->name == "02") cell = ui.Get();
  ASSERT_NE(cell, nullptr);
  cell->uiButton.Get()->Click();
  // The coins are gone within the click, while the new table in the room is looked for a frame
  // later.
  EXPECT_EQ(SaveData::Coin(), 0);
  Frames(1);
  EXPECT_EQ(Shown(Object("Room/Table")), std::vector<std::string>{"Furniture_Table02"});
}

TEST_F(RoomSceneTest, ASkinWornInThePanelIsOnTheGirlInTheNextFrame) {
  Launch();
  // Unlocked beforehand, so the click on the cell can wear the skin without a purchase.
  SaveData::UnlockSkin("girl_03");
  world->LoadSceneNow("Room");
  Frames(1);
  auto& shop = *world->FindObjectOfType<RoomScene>()->skinShopController.Get();
  Click("Canvas/RoomUI/SkinButton");
  Frames(1);
  Room::SkinImageUI* cell = nullptr;
  // The panel opens on the girl's page, so her cell can be clicked without changing pages.
  for (const auto& ui : shop.femaleSkinUIs)
    if (ui.Get()->currentData->name == "girl_03") cell = ui.Get();
  ASSERT_NE(cell, nullptr);
  cell->uiButton.Get()->Click();
  Frames(1);
  EXPECT_EQ(Object("Girl").GetComponent<Game::ModelController>()->GetModel()->Name(), "girl_03");
  // Wearing a girl's skin must leave the boy's model as it was.
  EXPECT_EQ(Object("Boy").GetComponent<Game::ModelController>()->GetModel()->Name(), "boy_01");
}

TEST_F(RoomSceneTest, TheRoomsButtonsCarryBadgesForWhatTheCoinsCanBuy) {
  // The cheapest coin items: the bare floor for 100, the first skins for 300.
  struct Case {
    int coins;
    bool skin, furniture;
  };
  // Having exactly the price is enough for a badge: 100 coins light the furniture's alone, and 300
  // light both.
  for (const Case& c : {Case{0, false, false}, Case{100, false, true}, Case{300, true, true}}) {
    SCOPED_TRACE(c.coins);
    Launch();
    SaveData::SetCoin(c.coins);
    world->LoadSceneNow("Room");
    Frames(1);
    // The badge is shown through its Image, so the test reads whether that component is enabled,
    // not whether the object is active.
    EXPECT_EQ(Object("Canvas/RoomUI/SkinButton/Badge").GetComponent<Engine::Image>()->Enabled(), c.skin);
    EXPECT_EQ(Object("Canvas/RoomUI/FurnitureButton/Badge").GetComponent<Engine::Image>()->Enabled(), c.furniture);
  }
}

}  // namespace
}  // namespace Velmora::Tests
