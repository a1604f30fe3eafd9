#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PanelPop.h"
#include "engine/ui/Pulse.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Velmora::Engine {

namespace {

// Where an object sits in the hierarchy: its root's place, then sibling indices.
std::vector<int> HierarchyKey(const World& world, const GameObject& object) {
  std::vector<int> key;
  const Transform* t = &object.GetTransform();
  for (; t->Parent() != nullptr; t = t->Parent()) key.push_back(t->SiblingIndex());
  key.push_back(world.RootIndexOf(t->GetGameObject()));
  std::reverse(key.begin(), key.end());
  return key;
}

template <class Visitor>
void Visit(const GameObject& object, Visitor& visit) {
  if (object.IsDestroyPending() || !object.ActiveInHierarchy()) return;
  visit(object);
  for (const Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), visit);
}

// What the objects above a graphic do to its look as it is drawn.
struct DrawEffect {
  Matrix4 transform{1.0F};
  float alpha = 1.0F;
  const GameObject* popContent = nullptr;  // the part of a popping panel still to be scaled
  float popScale = 1.0F;
};

Matrix4 ScaleAbout(const GameObject& object, float scale) {
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr || scale == 1.0F) return Matrix4(1.0F);
  const auto corners = rect->WorldCorners();
  const Vector3 centre = (corners[0] + corners[2]) * 0.5F;
  return glm::translate(Matrix4(1.0F), centre) * glm::scale(Matrix4(1.0F), Vector3(scale, scale, 1.0F)) *
         glm::translate(Matrix4(1.0F), -centre);
}

void VisitDrawn(const GameObject& object, DrawEffect effect, float now,
                const std::function<void(const GameObject&, const DrawEffect&)>& visit) {
  if (object.IsDestroyPending()) return;
  const PanelPop* pop = object.GetComponent<PanelPop>();
  if (!object.ActiveSelf() && (pop == nullptr || !pop->IsLeaving(now))) return;
  if (pop != nullptr) {
    const PanelPop::Look look = pop->LookAt(now);
    effect.alpha *= look.alpha;
    effect.popContent = &pop->ContentObject();
    effect.popScale = look.scale;
  }
  if (effect.popContent == &object) {
    effect.transform = effect.transform * ScaleAbout(object, effect.popScale);
    effect.popContent = nullptr;
  }
  for (const Pulse* beat : object.GetComponents<Pulse>())
    if (beat->Enabled()) effect.transform = effect.transform * ScaleAbout(object, beat->ScaleAt(now));
  for (const Selectable* control : object.GetComponents<Selectable>())
    if (control->Enabled()) effect.transform = effect.transform * ScaleAbout(object, control->DrawScale());
  visit(object, effect);
  for (const Transform* child : object.GetTransform().Children())
    VisitDrawn(child->GetGameObject(), effect, now, visit);
}

// The live components of type T on `object`, as GetComponents lists them, without making the list.
template <class T, class Call>
void ForEachComponent(const GameObject& object, Call&& call) {
  for (const auto& c : object.Components())
    if (!c->IsDestroyPending())
      if (auto* t = dynamic_cast<T*>(c.get())) call(t);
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
  if (roots.size() <= 1) return roots;
  std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
  for (Canvas* canvas : roots) keyed.emplace_back(HierarchyKey(m_world, canvas->GetGameObject()), canvas);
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
    if (!alive) continue;
    // The list's room is kept for the next update; an update started from a text's takes a list of its own.
    std::vector<Ref<Text>> texts = std::move(m_texts);
    texts.clear();
    auto collect = [&](const GameObject& object) {
      ForEachComponent<Text>(object, [&](Text* text) {
        if (text->Enabled()) texts.emplace_back(text);
      });
    };
    Visit(canvas->GetGameObject(), collect);
    for (auto& text : texts)
      if (Text* t = text.Get()) t->UpdateSubMeshes();
    texts.clear();
    m_texts = std::move(texts);
  }
}

std::vector<Graphic*> CanvasSystem::GraphicsInDrawOrder() const {
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : RootCanvases()) {
    auto collect = [&](const GameObject& object) {
      ForEachComponent<Graphic>(object, [&](Graphic* g) {
        if (g->Enabled() && g->IsDrawn()) graphics.push_back(g);
      });
    };
    Visit(canvas->GetGameObject(), collect);
  }
  return graphics;
}

std::vector<UIDrawItem> CanvasSystem::BuildDrawList() const {
  std::vector<std::pair<Graphic*, DrawEffect>> drawn;
  const float now = m_world.GetTime().unscaledTime;
  for (Canvas* canvas : RootCanvases()) {
    VisitDrawn(canvas->GetGameObject(), {}, now, [&](const GameObject& object, const DrawEffect& effect) {
      for (Graphic* g : object.GetComponents<Graphic>())
        if (g->Enabled() && g->IsDrawn()) drawn.emplace_back(g, effect);
    });
  }
  std::vector<UIDrawItem> items;
  for (const auto& [g, effect] : drawn) {
    UIDrawItem item;
    item.transform = effect.transform;
    item.graphic = g;
    item.canvas = &g->GetCanvas()->RootCanvas();
    item.corners = g->GetRectTransform().WorldCorners();
    item.color = g->EffectiveColor();
    item.color.a *= effect.alpha;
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
