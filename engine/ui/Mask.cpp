/*
 * Looks the mask's graphic up afresh on each query, so adding, removing or disabling the graphic
 * changes the clipping answer with no cache to refresh.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(Mask, "Mask");

Graphic* Mask::GetGraphic() const { return GetGameObject().GetComponent<Graphic>(); }

bool Mask::IsClipping() const {
  const Graphic* graphic = GetGraphic();
  return IsActiveAndEnabled() && graphic != nullptr && graphic->Enabled();
}

}  // namespace Velmora::Engine
