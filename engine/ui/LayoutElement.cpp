/*
 * Picks which children of an object take part in layout and feeds a LayoutElement's settings to
 * the layout hash. Listing and counting go through one filter, so they cannot disagree on which
 * children count. LayoutGroup uses the list both to measure and to place.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextSubMesh.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(LayoutElement, "LayoutElement");

namespace {

// Calls back in child order; a child without a RectTransform is passed over.
template <class Call>
void ForEachLaidOutChild(const Transform& parent, Call&& call) {
  for (Transform* child : parent.Children()) {
    GameObject& object = child->GetGameObject();
    if (!object.ActiveInHierarchy() || object.IsDestroyPending() || LayoutElement::Ignores(object)) continue;
    if (auto* rect = object.GetComponent<RectTransform>()) call(*rect);
  }
}

}  // namespace

// A setting that affects layout must be hashed here, or RebuildIfChanged may take an edited tree
// for an unchanged one and skip it.
void LayoutElement::HashLayoutInputs(LayoutHash& hash) const {
  hash.Add(ignoreLayout)
      .Add(minWidth)
      .Add(minHeight)
      .Add(preferredWidth)
      .Add(preferredHeight)
      .Add(flexibleWidth)
      .Add(flexibleHeight)
      .Add(layoutPriority);
}

bool LayoutElement::Ignores(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (c->IsDestroyPending()) continue;
    // A text's fallback glyphs are part of the text, not an item of a list.
    if (dynamic_cast<const TextSubMesh*>(c.get()) != nullptr) return true;
    // Only an enabled element counts: switching it off brings its object back into the layout.
    if (const auto* e = dynamic_cast<const LayoutElement*>(c.get()); e != nullptr && e->Enabled() && e->ignoreLayout)
      return true;
  }
  return false;
}

std::vector<RectTransform*> LayoutElement::LaidOutChildren(const Transform& parent) {
  std::vector<RectTransform*> children;
  LaidOutChildren(parent, children);
  return children;
}

void LayoutElement::LaidOutChildren(const Transform& parent, std::vector<RectTransform*>& out) {
  out.clear();
  ForEachLaidOutChild(parent, [&](RectTransform& rect) { out.push_back(&rect); });
}

int LayoutElement::LaidOutChildCount(const Transform& parent) {
  int count = 0;
  ForEachLaidOutChild(parent, [&](RectTransform&) { ++count; });
  return count;
}

}  // namespace Velmora::Engine
