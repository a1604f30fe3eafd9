/*
 * Decides which children of an object take part in its layout, so that groups measure and place
 * the same set. The result holds direct children only, in the parent's order, which becomes the
 * stacking order.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextSubMesh.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(LayoutElement, "LayoutElement");

bool LayoutElement::Ignores(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (c->IsDestroyPending()) continue;
    // A text's fallback glyphs are part of the text, not an item of a list.
    if (dynamic_cast<const TextSubMesh*>(c.get()) != nullptr) return true;
    // A disabled LayoutElement has no say, so its object is laid out again.
    if (const auto* e = dynamic_cast<const LayoutElement*>(c.get()); e != nullptr && e->Enabled() && e->ignoreLayout)
      return true;
  }
  return false;
}

std::vector<RectTransform*> LayoutElement::LaidOutChildren(const Transform& parent) {
  std::vector<RectTransform*> children;
  for (Transform* child : parent.Children()) {
    GameObject& object = child->GetGameObject();
    // The pointers returned are borrowed from the children and should not be kept beyond the
    // current pass.
    if (!object.ActiveInHierarchy() || object.IsDestroyPending() || Ignores(object)) continue;
    if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

}  // namespace Velmora::Engine
