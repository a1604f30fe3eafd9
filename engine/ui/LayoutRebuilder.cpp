#include "engine/ui/LayoutRebuilder.h"

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Engine {

namespace {

bool Live(const Component& c) {
  if (c.IsDestroyPending()) return false;
  const auto* b = dynamic_cast<const Behaviour*>(&c);
  return b == nullptr || b->Enabled();
}

// Objects of the tree with a rectangle, parents before children.
void Collect(RectTransform& rect, std::vector<RectTransform*>& out) {
  out.push_back(&rect);
  for (Transform* child : rect.GetTransform().Children()) {
    GameObject& object = child->GetGameObject();
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) continue;
    if (auto* childRect = object.GetComponent<RectTransform>()) Collect(*childRect, out);
  }
}

void CalculateInputs(const std::vector<RectTransform*>& order, bool horizontal) {
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    for (const auto& c : (*it)->GetGameObject().Components())
      if (auto* element = dynamic_cast<ILayoutElement*>(c.get()); element != nullptr && Live(*c)) {
        if (horizontal)
          element->CalculateLayoutInputHorizontal();
        else
          element->CalculateLayoutInputVertical();
      }
}

void SetLayout(const std::vector<RectTransform*>& order, bool horizontal) {
  for (RectTransform* rect : order) {
    std::vector<ILayoutController*> controllers;
    for (const auto& c : rect->GetGameObject().Components())
      if (auto* controller = dynamic_cast<ILayoutController*>(c.get()); controller != nullptr && Live(*c))
        controllers.push_back(controller);
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](const ILayoutController* c) { return c->IsSelfController(); });
    for (ILayoutController* controller : controllers) {
      if (horizontal)
        controller->SetLayoutHorizontal();
      else
        controller->SetLayoutVertical();
    }
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<RectTransform*> order;
  Collect(root, order);
  CalculateInputs(order, true);
  SetLayout(order, true);
  CalculateInputs(order, false);
  SetLayout(order, false);
  root.SyncChain();
  for (RectTransform* rect : order) rect->SyncTransform();
}

}  // namespace Velmora::Engine
