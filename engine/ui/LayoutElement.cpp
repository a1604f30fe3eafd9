#include "engine/ui/LayoutElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextSubMesh.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(LayoutElement, "LayoutElement");

bool LayoutElement::Ignores(const GameObject& object) {
  // A text's fallback glyphs are part of the text, not an item of a list.
  if (object.GetComponent<TextSubMesh>() != nullptr) return true;
  for (const LayoutElement* e : object.GetComponents<LayoutElement>())
    if (e->Enabled() && e->ignoreLayout) return true;
  return false;
}

}  // namespace Velmora::Engine
