#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutHash.h"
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
// layout parts looked up once for all four passes. The first `count` nodes of
// `out` are used; nodes past them are reused with their lists' room.
void Collect(RectTransform& rect, std::vector<Node>& out, size_t& count) {
  if (count == out.size()) out.emplace_back();
  Node& node = out[count++];
  node.rect = &rect;
  node.elements.clear();
  node.controllers.clear();
  size_t selfControllers = 0;
  for (const auto& c : rect.GetGameObject().Components()) {
    if (!Live(*c)) continue;
    if (auto* element = dynamic_cast<ILayoutElement*>(c.get())) node.elements.push_back(element);
    if (auto* controller = dynamic_cast<ILayoutController*>(c.get())) {
      // Fitters first, each kind in the components' order (moved along by hand: std::stable_partition
      // would take a buffer from the heap).
      node.controllers.push_back(controller);
      if (controller->IsSelfController()) {
        std::rotate(node.controllers.begin() + static_cast<std::ptrdiff_t>(selfControllers), node.controllers.end() - 1,
                    node.controllers.end());
        ++selfControllers;
      }
    }
  }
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

// The same walk as Collect, hashing what the layout and the rectangles' sync read on the way.
void HashTree(const RectTransform& rect, LayoutHash& hash) {
  const GameObject& object = rect.GetGameObject();
  hash.Add(static_cast<const void*>(&rect));
  rect.HashLayoutState(hash);
  hash.Add(static_cast<std::uint64_t>(object.Components().size()));
  for (const auto& c : object.Components()) {
    // Any component's coming and going counts (a text's fallback child is skipped by groups, say).
    hash.Add(static_cast<const void*>(c.get())).Add(c->IsDestroyPending());
    const auto* element = dynamic_cast<const ILayoutElement*>(c.get());
    const auto* controller = dynamic_cast<const ILayoutController*>(c.get());
    if (element == nullptr && controller == nullptr) continue;
    hash.Add(Live(*c));
    if (element != nullptr)
      element->HashLayoutInputs(hash);
    else
      controller->HashLayoutInputs(hash);
  }
  for (const Transform* child : rect.GetTransform().Children()) {
    const GameObject& childObject = child->GetGameObject();
    if (!childObject.ActiveInHierarchy() || childObject.IsDestroyPending()) continue;
    if (const auto* childRect = childObject.GetComponent<RectTransform>()) HashTree(*childRect, hash);
  }
  // Where the children end, so that a child moved up a level reads differently.
  hash.Add(static_cast<std::uint64_t>(0xC0FFEEULL));
}

}  // namespace

std::uint64_t LayoutRebuilder::Fingerprint(RectTransform& root) {
  LayoutHash hash;
  HashTree(root, hash);
  return hash.Value();
}

bool LayoutRebuilder::RebuildIfChanged(RectTransform& root, Memo& memo) {
  const std::uint64_t before = Fingerprint(root);
  if (memo.settled && before == memo.after) return false;
  ForceRebuildLayoutImmediate(root);
  memo.after = Fingerprint(root);
  memo.settled = memo.after == before;
  return true;
}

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
