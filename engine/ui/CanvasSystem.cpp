/*
 * Keeps the enabled canvases of a world, lays them out and lists their graphics for drawing. An
 * update takes the root canvases in draw order and, for each, settles the viewport, then the
 * window-edge rectangles, then the layout, then the text meshes, since each step works from the
 * rectangles the earlier ones left. The draw list is built separately by a walk that also gathers
 * pop, pulse and press effects, which never touch the transforms themselves. Scratch lists are
 * shared between calls by moving them out of the members and back again.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PanelPop.h"
#include "engine/ui/Pulse.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenEdges.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Velmora::Engine {

namespace {

// Whether `a` comes before `b` in the hierarchy (roots in the world's order, then sibling indices, a parent
// before its children), found by walking up from both without making a list.
bool BeforeInHierarchy(const World& world, const Transform& a, const Transform& b) {
  // Counts the steps up to the root, so a root has depth 0.
  auto depth = [](const Transform* t) {
    int d = 0;
    for (; t->Parent() != nullptr; t = t->Parent()) ++d;
    return d;
  };
  const Transform* x = &a;
  const Transform* y = &b;
  int dx = depth(x);
  int dy = depth(y);
  // An ancestor comes before its descendants.
  for (; dx > dy; --dx) {
    // Levelling the deeper side first means that meeting the other object here proves it is an
    // ancestor, which comes first.
    x = x->Parent();
    if (x == y) return false;
  }
  for (; dy > dx; --dy) {
    y = y->Parent();
    if (y == x) return true;
  }
  // An object does not come before itself, as a strict ordering needs.
  if (x == y) return false;
  // Both are now equally deep, so they climb together until they are siblings; two roots share a
  // null parent, which ends the loop at the latest.
  while (x->Parent() != y->Parent()) {
    x = x->Parent();
    y = y->Parent();
  }
  if (x->Parent() != nullptr) return x->SiblingIndex() < y->SiblingIndex();
  return world.RootIndexOf(x->GetGameObject()) < world.RootIndexOf(y->GetGameObject());
}

// Depth first, parent before children, leaving out the whole subtree of an inactive or dying
// object. It iterates the live child lists, so a visitor must not change the hierarchy; the
// callers here only collect.
template <class Visitor>
void Visit(const GameObject& object, Visitor& visit) {
  if (object.IsDestroyPending() || !object.ActiveInHierarchy()) return;
  visit(object);
  for (const Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), visit);
}

// What the objects above a graphic do to its look as it is drawn.
struct DrawEffect {
  // Product of the scalings from the canvas down to the object. The innermost stands rightmost and
  // so acts on a point first, which lets each one use the unscaled world corners for its centre.
  Matrix4 transform{1.0F};
  float alpha = 1.0F;
  const GameObject* popContent = nullptr;  // the part of a popping panel still to be scaled
  float popScale = 1.0F;
};

// Scales in x and y around the rectangle's middle, which stays put: with the centre at x 100 and a
// scale of 2, a point at 110 moves to 120. Without a rectangle there is no centre, so nothing is
// scaled.
Matrix4 ScaleAbout(const GameObject& object, float scale) {
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr || scale == 1.0F) return Matrix4(1.0F);
  const auto corners = rect->WorldCorners();
  const Vector3 centre = (corners[0] + corners[2]) * 0.5F;
  return glm::translate(Matrix4(1.0F), centre) * glm::scale(Matrix4(1.0F), Vector3(scale, scale, 1.0F)) *
         glm::translate(Matrix4(1.0F), -centre);
}

// The effect is passed by value, so what an object adds reaches its descendants but not its
// siblings.
void VisitDrawn(const GameObject& object, DrawEffect effect, float now,
                const std::function<void(const GameObject&, const DrawEffect&)>& visit) {
  if (object.IsDestroyPending()) return;
  const PanelPop* pop = object.GetComponent<PanelPop>();
  // A panel that is switched off is still drawn while its pop is leaving. The test is on
  // ActiveSelf because its children are already inactive in the hierarchy by then and would
  // otherwise vanish at once.
  if (!object.ActiveSelf() && (pop == nullptr || !pop->IsLeaving(now))) return;
  if (pop != nullptr) {
    const PanelPop::Look look = pop->LookAt(now);
    effect.alpha *= look.alpha;
    effect.popContent = &pop->ContentObject();
    effect.popScale = look.scale;
  }
  // The pop's alpha covers the whole panel, but its scale waits until the walk reaches the content
  // object, which may be the panel itself or something below it.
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
  // Iterates the component list in place, so the call must not add or remove components.
  for (const auto& c : object.Components())
    if (!c->IsDestroyPending())
      if (auto* t = dynamic_cast<T*>(c.get())) call(t);
}

}  // namespace

void CanvasSystem::Register(Canvas& canvas) {
  if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) == m_canvases.end()) m_canvases.push_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) {
  std::erase(m_canvases, &canvas);
  // Memos are keyed by address; dropping this one means a canvas that registers again starts from
  // a blank memo.
  std::erase_if(m_layoutMemos, [&](const auto& memo) { return memo.first == &canvas; });
}

LayoutRebuilder::Memo& CanvasSystem::LayoutMemo(const Canvas& canvas) {
  for (auto& [owner, memo] : m_layoutMemos)
    if (owner == &canvas) return memo;
  return m_layoutMemos.emplace_back(&canvas, LayoutRebuilder::Memo{}).second;
}

std::vector<Canvas*> CanvasSystem::RootCanvases() const {
  std::vector<Canvas*> roots;
  CollectRootCanvases(roots);
  return roots;
}

void CanvasSystem::CollectRootCanvases(std::vector<Canvas*>& roots) const {
  roots.clear();
  for (Canvas* canvas : m_canvases)
    if (canvas->IsActiveAndEnabled() && !canvas->IsDestroyPending() && canvas->IsRootCanvas()) roots.push_back(canvas);
  // By sorting order, then by place in the hierarchy; an insertion sort: there are few and it keeps equals in order.
  auto before = [this](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return BeforeInHierarchy(m_world, a->GetTransform(), b->GetTransform());
  };
  // Orders 2, 0, 1 become 0, 2, 1 and then 0, 1, 2.
  for (size_t i = 1; i < roots.size(); ++i)
    for (size_t j = i; j > 0 && before(roots[j], roots[j - 1]); --j) std::swap(roots[j], roots[j - 1]);
}

void CanvasSystem::UpdateCanvases() {
  // The lists' room is kept for the next update; an update started from inside this one (a text's, a
  // layout's) takes lists of its own.
  std::vector<Canvas*> roots = std::move(m_rootsScratch);
  std::vector<Ref<ScreenEdges>> edges = std::move(m_edgesScratch);
  std::vector<Ref<Text>> texts = std::move(m_texts);
  CollectRootCanvases(roots);
  for (Canvas* canvas : roots) {
    // Layout may end up destroying the canvas, so this handle is checked before the canvas is used
    // again.
    Ref<Canvas> alive(canvas);
    RectTransform& root = canvas->GetRectTransform();
    canvas->ApplyViewport();
    // Rectangles held on the window's edges, parents before children.
    edges.clear();
    // Collected first and applied afterwards, so that Apply never runs in the middle of the walk;
    // the handles let a rectangle destroyed meanwhile be skipped.
    auto collectEdges = [&](const GameObject& object) {
      if (auto* e = object.GetComponent<ScreenEdges>(); e != nullptr && e->Enabled()) edges.emplace_back(e);
    };
    Visit(canvas->GetGameObject(), collectEdges);
    for (auto& e : edges)
      if (ScreenEdges* held = e.Get()) held->Apply();
    LayoutRebuilder::RebuildIfChanged(root, LayoutMemo(*canvas));
    if (!alive) continue;
    texts.clear();
    auto collect = [&](const GameObject& object) {
      ForEachComponent<Text>(object, [&](Text* text) {
        if (text->Enabled()) texts.emplace_back(text);
      });
    };
    // Walked after the layout, so the texts gathered are those still live and active once it has
    // finished.
    Visit(canvas->GetGameObject(), collect);
    for (auto& text : texts)
      if (Text* t = text.Get()) t->UpdateSubMeshes();
  }
  // Emptied before going back, so no handle or pointer outlives the update while the capacity
  // does.
  roots.clear();
  edges.clear();
  texts.clear();
  m_rootsScratch = std::move(roots);
  m_edgesScratch = std::move(edges);
  m_texts = std::move(texts);
}

std::vector<Graphic*> CanvasSystem::GraphicsInDrawOrder() const {
  std::vector<Graphic*> graphics;
  CollectGraphicsInDrawOrder(graphics);
  return graphics;
}

void CanvasSystem::CollectGraphicsInDrawOrder(std::vector<Graphic*>& graphics) const {
  graphics.clear();
  std::vector<Canvas*> roots = std::move(m_rootsScratch);
  CollectRootCanvases(roots);
  for (Canvas* canvas : roots) {
    auto collect = [&](const GameObject& object) {
      ForEachComponent<Graphic>(object, [&](Graphic* g) {
        if (g->Enabled() && g->IsDrawn()) graphics.push_back(g);
      });
    };
    Visit(canvas->GetGameObject(), collect);
  }
  roots.clear();
  m_rootsScratch = std::move(roots);
}

// Unlike CollectGraphicsInDrawOrder, this includes panels that are switched off but still leaving.
// One unscaled time serves the whole list, so all the effects are sampled at the same moment.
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
    // The corners are the laid-out ones, without pops or pulses; those travel separately in the
    // item's transform.
    item.corners = g->GetRectTransform().WorldCorners();
    item.color = g->EffectiveColor();
    // A colour alpha of 0.8 under a pop at 0.5 is drawn at 0.4.
    item.color.a *= effect.alpha;
    item.masks = g->ClippingMasks();
    item.isMask = g->IsMask();
    if (item.isMask) {
      const Mask* mask = g->GetGameObject().GetComponent<Mask>();
      // A mask whose graphic is hidden still goes into the list, marked as not visible, so its
      // place in the order is kept.
      item.visible = mask->showMaskGraphic;
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace Velmora::Engine
