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
  return b == nullptr || b->Enabled();
}

struct Node {
  RectTransform* rect = nullptr;
  std::vector<ILayoutElement*> elements;
  std::vector<ILayoutController*> controllers;  // fitters first
};

// Objects of the tree with a rectangle, parents before children, with their
// layout parts looked up once for all four passes. The first `count` nodes of
// `out` are used; nodes past them are reused with their lists' room.
void Collect(RectTransform& rect, std::vector<Node>& out, size_t& count) {
  if (count == out.size()) out.emplace_back();
  Node& node = out[count++];
  node.rect = &rect;
  node.elements.clear();
  node.controllers.clear();
  for (const auto& c : rect.GetGameObject().Components()) {
    if (!Live(*c)) continue;
    if (auto* element = dynamic_cast<ILayoutElement*>(c.get())) node.elements.push_back(element);
    if (auto* controller = dynamic_cast<ILayoutController*>(c.get())) node.controllers.push_back(controller);
  }
  std::stable_partition(node.controllers.begin(), node.controllers.end(),
                        [](const ILayoutController* c) { return c->IsSelfController(); });
  for (Transform* child : rect.GetTransform().Children()) {
    GameObject& object = child->GetGameObject();
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) continue;
    if (auto* childRect = object.GetComponent<RectTransform>()) Collect(*childRect, out, count);
  }
}

void CalculateInputs(const std::vector<Node>& order, size_t count, bool horizontal) {
  for (size_t i = count; i-- > 0;)
    for (ILayoutElement* element : order[i].elements) {
      if (horizontal)
        element->CalculateLayoutInputHorizontal();
      else
        element->CalculateLayoutInputVertical();
    }
}

void SetLayout(const std::vector<Node>& order, size_t count, bool horizontal) {
  for (size_t i = 0; i < count; ++i)
    for (ILayoutController* controller : order[i].controllers) {
      if (horizontal)
        controller->SetLayoutHorizontal();
      else
        controller->SetLayoutVertical();
    }
}

// The nodes of the last rebuild, kept with their room so that a frame's
// rebuilds allocate nothing; a rebuild started from inside another (a
// controller that asks for one) takes a list of its own.
std::vector<Node>& Scratch() {
  thread_local std::vector<Node> nodes;
  return nodes;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<Node> order = std::move(Scratch());
  size_t count = 0;
  Collect(root, order, count);
  CalculateInputs(order, count, true);
  SetLayout(order, count, true);
  CalculateInputs(order, count, false);
  SetLayout(order, count, false);
  root.SyncChain();
  for (size_t i = 0; i < count; ++i) order[i].rect->SyncTransform();
  Scratch() = std::move(order);
}

}  // namespace Velmora::Engine
