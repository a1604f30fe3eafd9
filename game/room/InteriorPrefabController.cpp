/*
 * Keeps the built objects in step with the placed names in the save data. Start watches the length
 * of that list and hands the whole list to SetInterior, which compares it with generatedInterior.
 * Names not yet recorded are built and added to the record, then a recorded name that is gone
 * loses its object.
 */
#include "game/room/InteriorPrefabController.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "game/room/FurnitureDataController.h"
#include "game/save/SaveData.h"
#include "game/tables/FurnitureMaster.h"

VELMORA_REGISTER_COMPONENT(Velmora::Room::InteriorPrefabController, "InteriorPrefabController")

namespace Velmora::Room {

void InteriorPrefabController::Start() {
  Engine::ObserveEveryValueChanged(*this, [] {
    return SaveData::GetInteriorPutData().size();
  }).Subscribe([this](size_t) {
      SetInterior(SaveData::GetInteriorPutData());
    }).AddTo(*this);
}

Engine::GameObject* InteriorPrefabController::Generated(const std::string& name) const {
  for (const auto& [placed, object] : generatedInterior)
    if (placed == name) return object.Get();
  return nullptr;
}

void InteriorPrefabController::SetInterior(const StringList& placed) {
  const auto master = FurnitureMaster::Instance();
  for (const std::string& name : placed) {
    // The record grows inside this loop, so a name listed twice still gets one object.
    const bool built = std::any_of(generatedInterior.begin(), generatedInterior.end(),
                                   [&](const auto& entry) { return entry.first == name; });
    if (built) continue;
    // The row is found by the short name, but the record keeps the full placed name, which the
    // comparisons here and in Generated rely on.
    const FurnitureData* row = master->Get(FurnitureEnum::Interior, FurnitureDataController::ItemName(name));
    if (row == nullptr || !row->prefab) {
      Engine::Log::Warning("{}: no decoration to build for the placed name '{}'", GetTransform().Path(), name);
      // Nothing is recorded, so the name is tried and warned about again at the next change.
      continue;
    }
    if (Engine::GameObject* object = Engine::Instantiate(row->prefab, &GetTransform()))
      generatedInterior.emplace_back(name, object);
  }
  // One decoration taken away per change: the shop toggles one at a time.
  for (auto it = generatedInterior.begin(); it != generatedInterior.end(); ++it) {
    if (std::find(placed.begin(), placed.end(), it->first) != placed.end()) continue;
    if (Engine::GameObject* object = it->second.Get()) Engine::Destroy(object);
    generatedInterior.erase(it);
    // erase has invalidated the iterator, so the loop must end here.
    break;
  }
}

}  // namespace Velmora::Room
