// Content checks of the room scene for `velmora validate`, on every scene
// that holds a RoomScene: every part the room works with is set, its camera
// manager has the four views (room, furniture, boy, girl), the couple is
// given, and the room has one anchor for each slot (table, chair, floor,
// wall) and one for the decorations.
#include <map>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/SceneSandbox.h"
#include "game/room/FurniturePrefabController.h"
#include "game/room/InteriorPrefabController.h"
#include "game/room/RoomScene.h"

namespace Velmora::Room {

namespace {

using Engine::LoadReport;

// Goes on after a finding, so one run lists everything the room lacks. Findings carry the
// RoomScene's path, except the camera count, which points at the camera manager.
void CheckRoom(const RoomScene& room, const std::string& file, LoadReport& report) {
  const std::string at = room.GetTransform().Path();
  auto problem = [&](const std::string& field, const std::string& message) {
    report.Add({file, at, "RoomScene", field, message});
  };
  // Generic, because the fields below refer to several different types.
  auto require = [&](const auto& ref, const char* field) {
    if (ref.Get() == nullptr) problem(field, "must be set");
  };
  require(room.cameraManager, "cameraManager");
  require(room.skinButton, "skinButton");
  require(room.furnitureButton, "furnitureButton");
  require(room.skinCloseButton, "skinCloseButton");
  require(room.furnitureCloseButton, "furnitureCloseButton");
  require(room.settingButton, "settingButton");
  require(room.settingWindow, "settingWindow");
  require(room.bonusObject, "bonusObject");
  require(room.skinShopController, "skinShopController");
  require(room.skinObject, "skinObject");
  require(room.furnitureObject, "furnitureObject");
  require(room.roomObject, "roomObject");
  require(room.tapToNext, "tapToNext");
  require(room.skinTapCloseArea, "skinTapCloseArea");
  require(room.furnitureTapCloseArea, "furnitureTapCloseArea");
  if (room.persons.empty()) problem("persons", "the room shows the couple: name the boy and the girl");
  // An empty list was reported above and gives no turns here; otherwise each unset entry is named
  // by its index, such as persons[1].
  for (size_t i = 0; i < room.persons.size(); ++i)
    if (room.persons[i].Get() == nullptr) problem("persons[" + std::to_string(i) + "]", "must be set");
  // A manager that is not set was already reported by require, so it is passed over here.
  if (const auto* cameras = room.cameraManager.Get()) {
    int views = 0;
    for (const auto& camera : cameras->cameras) views += camera.Get() != nullptr ? 1 : 0;
    // GirlSkinCamera is the highest camera number, 4, and so doubles as the number of views
    // needed. Four entries with one unset count as 3 and are reported; more than four set entries
    // are accepted.
    if (views < RoomScene::GirlSkinCamera)
      report.Add({file, cameras->GetTransform().Path(), "VirtualCameraManager", "cameras",
                  "the room switches between 4 views (room, furniture, boy, girl), found " + std::to_string(views)});
  }
}

// Tallies the slot anchors by category across the world, then holds each of the four slot
// categories to exactly one.
void CheckAnchors(Engine::World& world, const std::string& file, LoadReport& report) {
  std::map<FurnitureEnum, int> slots;
  for (const auto* slot : world.FindObjectsOfType<FurniturePrefabController>(true)) {
    if (slot->type == FurnitureEnum::Interior) {
      report.Add({file, slot->GetTransform().Path(), "FurniturePrefabController", "category",
                  "a slot shows one Table, Chair, Floor or Wall; decorations need an InteriorPrefabController"});
      // Kept out of the tally, since the loop below asks only about the four slot categories.
      continue;
    }
    ++slots[slot->type];
  }
  for (FurnitureEnum slot : {FurnitureEnum::Table, FurnitureEnum::Chair, FurnitureEnum::Floor, FurnitureEnum::Wall}) {
    // The map yields 0 for a category that no anchor has, so a missing slot reads "found 0" and
    // fails the same test that catches two or more.
    const int count = slots[slot];
    if (count != 1)
      report.Add({file, "", "FurniturePrefabController", "category",
                  "the room needs one " + FurnitureEnumExtensions::ToStringQuick(slot) + " slot, found " +
                      std::to_string(count)});
  }
  // None and more than one are both reported, without a path, because the finding concerns the
  // scene as a whole.
  if (world.FindObjectsOfType<InteriorPrefabController>(true).size() != 1)
    report.Add({file, "", "InteriorPrefabController", "", "the room needs one anchor for its decorations"});
}

void CheckRoomScenes(LoadReport& report) {
  for (const Engine::AssetInfo& asset : Game::SceneFilesNaming("RoomScene")) {
    // A fresh world for each file keeps one scene's anchors out of the next one's counts.
    Engine::World sandbox;
    if (!Game::BuildSceneSandbox(sandbox, asset.name)) continue;  // reported by the loading
    const std::string file = asset.path.string();
    const auto rooms = sandbox.FindObjectsOfType<RoomScene>(true);
    for (const RoomScene* room : rooms) CheckRoom(*room, file, report);
    // Anchors are counted once per scene, however many RoomScenes it holds, and not at all when it
    // holds none.
    if (!rooms.empty()) CheckAnchors(sandbox, file, report);
  }
}

}  // namespace

// CheckRoomScenes is local to this file, so it is reached through this registration.
VELMORA_REGISTER_VALIDATION("room.scene", CheckRoomScenes)

}  // namespace Velmora::Room
