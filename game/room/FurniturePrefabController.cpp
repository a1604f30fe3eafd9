/*
 * Ties one slot to the save data: the watcher's first value builds the saved item on start, and
 * each later change replaces it through SetFurniture.
 */
#include "game/room/FurniturePrefabController.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/rx/FrameStreams.h"
#include "game/save/SaveData.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::FurniturePrefabController, "FurniturePrefabController")

namespace Velmora::Room {

void FurniturePrefabController::Start() {
  // Worked out once and captured by value, as the watcher outlives this call.
  const std::string key = FurnitureEnumExtensions::GetKey(type);
  const std::string defaultName = FurnitureEnumExtensions::GetDefaultName(type);
  Engine::ObserveEveryValueChanged(*this, [key, defaultName] {
    return SaveData::GetFurniture(key, defaultName);
  }).Subscribe([this](const std::string& value) {
      SetFurniture(type, value);
    }).AddTo(*this);
}

}  // namespace Velmora::Room
