// An anchor in the room that builds furniture from the furniture table under
// itself, and tells when it has built one. The slot anchors derive from it.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/save/FurnitureEnum.h"

namespace Velmora::Room {

class FurnitureDataController : public Engine::Behaviour {
 public:
  // Replaces what the anchor shows by the item that `value` names (a saved
  // value: only its last two characters count). A value no row of the
  // category matches leaves the anchor empty and signals nothing; a row
  // without a model leaves it empty and signals.
  void SetFurniture(FurnitureEnum category, const std::string& value);

  // After each build, one frame late so that the new object has woken.
  Engine::Observable<Engine::Unit> OnFurnitureLoadedAsObservable() const {
    return onFurnitureLoaded.AsObservable().DelayFrame(1);
  }

  // The name a saved value stands for: its last two characters.
  static std::string_view ItemName(std::string_view value);

  static void Describe(Engine::Fields<FurnitureDataController>&) {}

 protected:
  Engine::Subject<Engine::Unit> onFurnitureLoaded;
};

}  // namespace Velmora::Room
