/*
 * Keeps a registry of canvases and, on each update, fits the active root canvases to their
 * viewports, lays them out and refreshes their texts. The same root order then drives drawing: a
 * depth-first walk below each root yields the graphics, which become draw items. Pointer hits read
 * that list backwards, so drawing and picking agree on what is on top. The registry holds plain
 * pointers, so a canvas has to be unregistered before it goes away.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Velmora::Engine {

namespace {

// Where an object sits in the hierarchy: its root's place, then sibling indices.
std::vector<int> HierarchyKey(const World& world, const GameObject& object) {
  // Built from the object up and then reversed. Sibling index 2 under sibling index 0 under root 4
  // gives {4, 0, 2}. A parent's key is a prefix of its child's, so it compares lower.
  std::vector<int> key;
  const Transform* t = &object.GetTransform();
  for (; t->Parent() != nullptr; t = t->Parent()) key.push_back(t->SiblingIndex());
  key.push_back(world.RootIndexOf(t->GetGameObject()));
  std::reverse(key.begin(), key.end());
  return key;
}

// Parents come before children, so children draw on top. An inactive or dying object cuts off its
// whole subtree.
void Visit(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
  if (object.IsDestroyPending() || !object.ActiveInHierarchy()) return;
  visit(object);
  for (const Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), visit);
}

}  // namespace

void CanvasSystem::Register(Canvas& canvas) {
  if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) == m_canvases.end()) m_canvases.push_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) { std::erase(m_canvases, &canvas); }

std::vector<Canvas*> CanvasSystem::RootCanvases() const {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : m_canvases)
    if (canvas->IsActiveAndEnabled() && !canvas->IsDestroyPending() && canvas->IsRootCanvas()) roots.push_back(canvas);
  std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
  for (Canvas* canvas : roots) keyed.emplace_back(HierarchyKey(m_world, canvas->GetGameObject()), canvas);
  // The sorting order wins over the hierarchy: order 1 on the first root still draws after order 0
  // on the last. Keys are computed beforehand, so comparisons need no walk up the tree.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
    return a.first < b.first;
  });
  roots.clear();
  for (auto& [key, canvas] : keyed) roots.push_back(canvas);
  return roots;
}

void CanvasSystem::UpdateCanvases() {
  for (Canvas* canvas : RootCanvases()) {
    Ref<Canvas> alive(canvas);
    RectTransform& root = canvas->GetRectTransform();
    canvas->ApplyViewport();
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // A canvas destroyed during its own layout is skipped here, before it is used again.
    if (!alive) continue;
    // Texts are gathered first because updating sub-meshes can add children, which would change
    // the child lists during the walk. The Refs cover texts that vanish meanwhile.
    std::vector<Ref<Text>> texts;
    Visit(canvas->GetGameObject(), [&](const GameObject& object) {
      for (Text* text : object.GetComponents<Text>())
        if (text->Enabled()) texts.emplace_back(text);
    });
    for (auto& text : texts)
      if (Text* t = text.Get()) t->UpdateSubMeshes();
  }
}

std::vector<Graphic*> CanvasSystem::GraphicsInDrawOrder() const {
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : RootCanvases()) {
    Visit(canvas->GetGameObject(), [&](const GameObject& object) {
      for (Graphic* g : object.GetComponents<Graphic>())
        if (g->Enabled() && g->IsDrawn()) graphics.push_back(g);
    });
  }
  return graphics;
}

std::vector<UIDrawItem> CanvasSystem::BuildDrawList() const {
  std::vector<UIDrawItem> items;
  for (Graphic* g : GraphicsInDrawOrder()) {
    UIDrawItem item;
    item.graphic = g;
    item.canvas = &g->GetCanvas()->RootCanvas();
    item.corners = g->GetRectTransform().WorldCorners();
    item.color = g->EffectiveColor();
    item.masks = g->ClippingMasks();
    item.isMask = g->IsMask();
    if (item.isMask) {
      const Mask* mask = g->GetGameObject().GetComponent<Mask>();
      item.visible = mask->showMaskGraphic;
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace Velmora::Engine
