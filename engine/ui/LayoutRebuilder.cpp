/*
 * Lays out a tree of rectangles in four passes over one flat list: measure widths, set widths,
 * measure heights, set heights. Heights come second because they may depend on the final widths,
 * as with wrapped text. The list holds raw pointers, so its components must stay alive until the
 * passes end.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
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
  // Components that are not Behaviours have no enabled state and count as live.
  return b == nullptr || b->Enabled();
}

struct Node {
  RectTransform* rect = nullptr;
  std::vector<ILayoutElement*> elements;
  std::vector<ILayoutController*> controllers;  // fitters first
};

// Objects of the tree with a rectangle, parents before children, with their
// layout parts looked up once for all four passes.
void Collect(RectTransform& rect, std::vector<Node>& out) {
  Node node;
  node.rect = &rect;
  for (const auto& c : rect.GetGameObject().Components()) {
    if (!Live(*c)) continue;
    if (auto* element = dynamic_cast<ILayoutElement*>(c.get())) node.elements.push_back(element);
    if (auto* controller = dynamic_cast<ILayoutController*>(c.get())) node.controllers.push_back(controller);
  }
  // Controllers that size their own object run before those that place children, so children are
  // placed in a rectangle that already has its new size. The stable form keeps component order
  // otherwise.
  std::stable_partition(node.controllers.begin(), node.controllers.end(),
                        [](const ILayoutController* c) { return c->IsSelfController(); });
  out.push_back(std::move(node));
  for (Transform* child : rect.GetTransform().Children()) {
    GameObject& object = child->GetGameObject();
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) continue;
    // A child without a rectangle ends the descent, so nothing beneath it joins this layout.
    if (auto* childRect = object.GetComponent<RectTransform>()) Collect(*childRect, out);
  }
}

void CalculateInputs(const std::vector<Node>& order, bool horizontal) {
  // Walking the list backwards reaches children before their parents, so a parent group reads
  // totals its child groups have just computed.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    for (ILayoutElement* element : it->elements) {
      if (horizontal)
        element->CalculateLayoutInputHorizontal();
      else
        element->CalculateLayoutInputVertical();
    }
}

void SetLayout(const std::vector<Node>& order, bool horizontal) {
  // Parents go first here, since a group needs its own size settled before dividing it among its
  // children.
  for (const Node& node : order)
    for (ILayoutController* controller : node.controllers) {
      if (horizontal)
        controller->SetLayoutHorizontal();
      else
        controller->SetLayoutVertical();
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<Node> order;
  Collect(root, order);
  CalculateInputs(order, true);
  SetLayout(order, true);
  CalculateInputs(order, false);
  SetLayout(order, false);
  root.SyncChain();
  for (const Node& node : order) node.rect->SyncTransform();
}

}  // namespace Velmora::Engine
