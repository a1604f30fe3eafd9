// Turns the pointer into events on UI and scene objects.
//
// Every frame, after the fixed steps and the canvas layout, the pointer's
// position is cast against the UI (the topmost raycast target first, canvas
// groups that let pointers through skipped) and then against the scene
// through the main camera (IScenePointerRaycaster); the first hit is what
// the pointer is over. Press, release, click, drags and hover are delivered
// to that object's handlers (see PointerHandlers.h), bubbling up to the
// first ancestor that has one.
//
// The scene cast is pluggable so that the UI works without physics: the
// physics module registers the default caster (SetDefaultSceneRaycaster),
// tests may set their own.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScratchList.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace Velmora::Engine {

class IScenePointerRaycaster {
 public:
  virtual ~IScenePointerRaycaster() = default;
  // Scene objects under a screen point (pixels), nearest first.
  virtual std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) = 0;
  // The same, added to `hits` (the event system's own list, which keeps its room from frame to frame).
  virtual void AppendRaycast(Vector2 screenPosition, std::vector<RaycastResult>& hits) {
    for (auto& hit : RaycastAll(screenPosition)) hits.push_back(std::move(hit));
  }
  // Screen points worth trying when looking for what can be pressed: one on
  // each scene object it can hit (none by default).
  virtual std::vector<Vector2> CandidatePoints() { return {}; }
};

// Something the pointer can work right now, and a screen point that reaches it.
struct InteractableTarget {
  Ref<GameObject> object;  // the object whose handlers a press there reaches
  Vector2 screenPosition{0.0F, 0.0F};
  bool isUI = false;
  bool takesClick = false;  // a down or click handler
  bool takesDrag = false;   // a drag handler
};

class EventSystem final : public EngineSystem {
 public:
  explicit EventSystem(World& world);
  int Priority() const override { return 0; }  // after the canvas layout (-50)
  static EventSystem& Current();

  void OnPointerEvents(World& world) override;

  // While disabled no pointer event is delivered (a press in progress ends without a click).
  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // How far (pixels) a held pointer must move from the press to begin a drag.
  float DragThreshold() const { return m_dragThreshold; }
  void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

  void SetSceneRaycaster(std::shared_ptr<IScenePointerRaycaster> raycaster) { m_sceneRaycaster = std::move(raycaster); }
  IScenePointerRaycaster* SceneRaycaster() const { return m_sceneRaycaster.get(); }
  // What new event systems use for the scene (set once by the physics module).
  using SceneRaycasterFactory = std::function<std::shared_ptr<IScenePointerRaycaster>(World&)>;
  static void SetDefaultSceneRaycaster(SceneRaycasterFactory factory);

  // UI raycast targets under a screen point, topmost first.
  std::vector<RaycastResult> RaycastUI(Vector2 screenPosition) const;
  // The same, added to `hits`.
  void RaycastUI(Vector2 screenPosition, std::vector<RaycastResult>& hits) const;
  // Everything the event system can hit there: the UI topmost first, then the scene nearest first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
  // The same into `hits` (cleared first), which keeps its room for the next call.
  void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& hits) const;
  // Every object a press could reach now, once each, with the point that
  // reaches it: the centre of each UI raycast target (topmost first), then the
  // scene caster's candidate points. A point counts only when a raycast there
  // actually ends on the object's handler (nothing covers it) and that
  // object's selectable, if it has one, is interactable. Empty while disabled.
  std::vector<InteractableTarget> InteractableTargets() const;
  // Whether the pointer is over a UI raycast target (as of this frame's events).
  bool IsPointerOverUI() const { return m_overUI; }
  bool IsPointerOverUI(Vector2 screenPosition) const { return !RaycastUI(screenPosition).empty(); }
  // The primary pointer's state as of this frame.
  const PointerEventData& Pointer() const { return m_pointer; }

  // The first object from `object` upward with a live handler of that kind, or null.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr; t = t->Parent())
      if (HasHandler<Handler>(t->GetGameObject())) return &t->GetGameObject();
    return nullptr;
  }
  template <class Handler>
  static bool HasHandler(const GameObject& object) {
    for (const auto& c : object.Components())
      if (dynamic_cast<Handler*>(c.get()) != nullptr && IsLive(*c)) return true;
    return false;
  }
  // Calls `method` on every live handler of that kind on `target`; false if there was none.
  template <class Handler>
  static bool Execute(GameObject* target, void (Handler::*method)(PointerEventData&), PointerEventData& data,
                      const char* name) {
    if (target == nullptr || target->IsDestroyPending() || !target->ActiveInHierarchy()) return false;
    ScratchList<Ref<Component>> components;
    for (const auto& c : target->Components()) components->emplace_back(c.get());
    bool any = false;
    for (auto& ref : *components) {
      Component* c = ref.Get();
      auto* handler = dynamic_cast<Handler*>(c);
      if (handler == nullptr || !IsLive(*c)) continue;
      any = true;
      target->GetWorld().Guard(*c, name, [&] { (handler->*method)(data); });
    }
    return any;
  }

 private:
  static bool IsLive(const Component& component);
  void UpdateHover(GameObject* current);
  void Press(GameObject* raw, Vector2 pressPosition);
  void Drag(bool moved);
  void Release(GameObject* raw);
  void CancelPress();

  World& m_world;
  bool m_enabled = true;
  float m_dragThreshold = 10.0F;
  std::shared_ptr<IScenePointerRaycaster> m_sceneRaycaster;
  PointerEventData m_pointer;
  Ref<GameObject> m_pressClickTarget;
  Ref<GameObject> m_hovered;
  bool m_overUI = false;
  bool m_hasPosition = false;
  // Room kept from frame to frame, so that a steady frame's raycasts allocate nothing.
  std::vector<RaycastResult> m_hitsScratch;
  mutable std::vector<Graphic*> m_graphicsScratch;
};

}  // namespace Velmora::Engine
