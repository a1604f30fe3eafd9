/*
 * Empties the anchor, finds the table row for the saved value, builds its model as a child and
 * then signals, so a failed lookup ends before the signal.
 */
#include "game/room/FurnitureDataController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "game/common/TransformExtensions.h"
#include "game/tables/FurnitureMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::FurnitureDataController, "FurnitureDataController")

namespace Velmora::Room {

std::string_view FurnitureDataController::ItemName(std::string_view value) {
  // "Chair07" gives "07", while "7" is short enough to come back whole. The result is a view into
  // the caller's text, so that text must outlive it.
  return value.size() <= 2 ? value : value.substr(value.size() - 2);
}

void FurnitureDataController::SetFurniture(FurnitureEnum category, const std::string& value) {
  TransformExtensions::DestroyAllChildren(GetTransform());
  const auto master = FurnitureMaster::Instance();
  const FurnitureData* row = master->Get(category, ItemName(value));
  if (row == nullptr) {
    Engine::Log::Warning("{}: no {} item for the saved value '{}'; the slot stays empty", GetTransform().Path(),
                         FurnitureEnumExtensions::ToStringQuick(category), value);
    return;
  }
  if (row->prefab) Engine::Instantiate(row->prefab, &GetTransform());
  onFurnitureLoaded.OnNext(Engine::Unit{});
}

}  // namespace Velmora::Room
