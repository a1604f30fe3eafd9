// One tab of the furniture panel: the category it opens and the image that
// marks whether it is the open one.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/save/FurnitureEnum.h"

namespace Velmora::Room {

class FurnitureSelectButton final : public Engine::Behaviour {
 public:
  FurnitureEnum type = FurnitureEnum::Table;
  Engine::Ref<Engine::Image> furnitureIconImage;

  // The tab's button: on this object.
  Engine::Button* GetButton() const { return GetGameObject().GetComponent<Engine::Button>(); }

  static void Describe(Engine::Fields<FurnitureSelectButton>& f) {
    // "type" names the component in files.
    f.Field("furnitureType", &FurnitureSelectButton::type)
        .Field("furnitureIconImage", &FurnitureSelectButton::furnitureIconImage);
  }
};

}  // namespace Velmora::Room
