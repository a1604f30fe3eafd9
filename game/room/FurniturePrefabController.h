// A slot of the room (the table, the chair, the floor or the wall): shows the
// item saved for its category and follows every change of it, checked once a
// frame, so a purchase or a choice in the shop is in the room at once.
// In data the category is written "category" (a component's "type" names the component):
//   { "type": "FurniturePrefabController", "category": "Chair" }
#pragma once

#include "game/room/FurnitureDataController.h"

namespace Velmora::Room {

class FurniturePrefabController final : public FurnitureDataController {
 public:
  FurnitureEnum type = FurnitureEnum::Table;

  void Start() override;

  static void Describe(Engine::Fields<FurniturePrefabController>& f) {
    f.Inherit<FurnitureDataController>().Field("category", &FurniturePrefabController::type);
  }
};

}  // namespace Velmora::Room
