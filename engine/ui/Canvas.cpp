/*
 * Places a root canvas on the screen and keeps each canvas registered with its world's
 * CanvasSystem while enabled. That system's update calls ApplyViewport before laying out the tree,
 * and a nested canvas is skipped there because its root's viewport governs it. Root and nested
 * canvases are told apart by walking up the parents on each call, so reparenting needs no
 * bookkeeping here.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(Canvas, "Canvas");

bool Canvas::IsRootCanvas() const {
  for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent())
    if (t->GetGameObject().GetComponent<Canvas>() != nullptr) return false;
  return true;
}

Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent())
    if (auto* canvas = t->GetGameObject().GetComponent<Canvas>()) root = canvas;
  return *root;
}

// A nested canvas's own resolution and stretch play no part; the cast is needed only because
// RootCanvas is not const.
CanvasViewport Canvas::Viewport() const {
  const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
  return CanvasViewport::ForScreen(root.referenceResolution, root.stretch);
}

RectTransform& Canvas::GetRectTransform() { return RectTransform::Of(GetGameObject()); }

void Canvas::ApplyViewport() {
  if (!IsRootCanvas()) return;
  RectTransform& rect = GetRectTransform();
  rect.pivot = {0.5F, 0.5F};
  rect.anchorMin = rect.anchorMax = {0.5F, 0.5F};
  const CanvasViewport viewport = Viewport();
  if (rect.sizeDelta != viewport.referenceSize) rect.sizeDelta = viewport.referenceSize;
  const Vector2 centre = viewport.CanvasToScreen(viewport.referenceSize * 0.5F);
  Transform& transform = GetTransform();
  const Vector3 position{centre.x, centre.y, 0.0F};
  if (transform.Position() != position) transform.SetPosition(position);
  // The local scale divides out the parent's so that the world scale matches the viewport: with a
  // viewport scale of 2 under a parent scaled 0.5, it becomes 4.
  const Vector3 parentScale = transform.Parent() != nullptr ? transform.Parent()->LossyScale() : Vectors::One;
  const Vector3 scale{viewport.scale / parentScale.x, viewport.scale / parentScale.y, 1.0F / parentScale.z};
  if (transform.LocalScale() != scale) transform.SetLocalScale(scale);
  if (transform.Rotation() != QuaternionIdentity()) transform.SetRotation(QuaternionIdentity());
}

void Canvas::ForceUpdateCanvases() { World::Current().GetSystem<CanvasSystem>().UpdateCanvases(); }

void Canvas::Awake() { RectTransform::Of(GetGameObject()); }

void Canvas::OnEnable() {
  GetWorld().GetSystem<CanvasSystem>().Register(*this);
  // A canvas is what the player taps: make sure pointer events run in its world.
  GetWorld().GetSystem<EventSystem>();
}

void Canvas::OnDisable() {
  if (auto* system = GetWorld().FindSystem<CanvasSystem>()) system->Unregister(*this);
}

}  // namespace Velmora::Engine
