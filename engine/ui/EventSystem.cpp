/*
 * Runs one pointer through hit testing and event delivery. Each frame OnPointerEvents casts the
 * position, updates hover, then handles press or drag, and release last. Press records in
 * m_pointer and m_pressClickTarget which objects own the gesture; Drag and Release work from that
 * record, and CancelPress clears it. InteractableTargets asks the same raycasts and handler
 * lookups what a press could reach, without sending anything. Handlers run in the middle of these
 * steps and may change the state, so some values are read again after a call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Velmora::Engine {

namespace {
// A function-local static is built on first use, so a factory can be registered during static
// initialisation, whatever the order of the source files.
EventSystem::SceneRaycasterFactory& DefaultFactory() {
  static EventSystem::SceneRaycasterFactory factory;
  return factory;
}

bool IsSelfOrAncestor(const GameObject* candidate, const GameObject* of) {
  for (const Transform* t = of != nullptr ? &of->GetTransform() : nullptr; t != nullptr; t = t->Parent())
    if (&t->GetGameObject() == candidate) return true;
  return false;
}
}  // namespace

// The factory is read only here: replacing the default later leaves existing event systems with
// the caster they have.
EventSystem::EventSystem(World& world) : m_world(world) {
  if (DefaultFactory()) m_sceneRaycaster = DefaultFactory()(world);
}

EventSystem& EventSystem::Current() { return World::Current().GetSystem<EventSystem>(); }

void EventSystem::SetDefaultSceneRaycaster(SceneRaycasterFactory factory) { DefaultFactory() = std::move(factory); }

// A Behaviour must itself be enabled as well as active; other components count as live when their
// object is active in the hierarchy.
bool EventSystem::IsLive(const Component& component) {
  if (component.IsDestroyPending() || component.IsDestroyed()) return false;
  if (const auto* b = dynamic_cast<const Behaviour*>(&component)) return b->IsActiveAndEnabled();
  return component.GetGameObject().ActiveInHierarchy();
}

// Disabling in mid-press drops the gesture silently: CancelPress sends neither OnPointerUp nor
// OnEndDrag.
void EventSystem::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  if (!enabled) CancelPress();
}

std::vector<RaycastResult> EventSystem::RaycastUI(Vector2 screenPosition) const {
  std::vector<RaycastResult> hits;
  RaycastUI(screenPosition, hits);
  return hits;
}

void EventSystem::RaycastUI(Vector2 screenPosition, std::vector<RaycastResult>& hits) const {
  const auto* canvases = m_world.FindSystem<CanvasSystem>();
  if (canvases == nullptr) return;
  // The graphics' list keeps its room for the next raycast (nothing it calls raycasts again).
  std::vector<Graphic*> graphics = std::move(m_graphicsScratch);
  canvases->CollectGraphicsInDrawOrder(graphics);
  // Drawing order ends with the topmost graphic, so walking backwards puts the topmost hit first.
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* g = *it;
    if (!g->Raycast(screenPosition)) continue;
    RaycastResult hit;
    hit.gameObject = &g->GetGameObject();
    hit.isUI = true;
    hit.graphic = g;
    hit.screenPosition = screenPosition;
    hits.push_back(std::move(hit));
  }
  graphics.clear();
  m_graphicsScratch = std::move(graphics);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
  std::vector<RaycastResult> hits;
  RaycastAll(screenPosition, hits);
  return hits;
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& hits) const {
  hits.clear();
  RaycastUI(screenPosition, hits);
  if (m_sceneRaycaster) {
    // Hits before this index come from the UI. Only those after it are marked as scene hits and
    // filtered for missing objects, so the UI always ranks ahead of the scene.
    const size_t first = hits.size();
    m_sceneRaycaster->AppendRaycast(screenPosition, hits);
    for (size_t i = first; i < hits.size(); ++i) {
      hits[i].isUI = false;
      hits[i].screenPosition = screenPosition;
    }
    hits.erase(std::remove_if(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end(),
                              [](const RaycastResult& hit) { return !hit.gameObject; }),
               hits.end());
  }
}

std::vector<InteractableTarget> EventSystem::InteractableTargets() const {
  std::vector<InteractableTarget> targets;
  if (!m_enabled) return targets;
  std::vector<std::pair<Vector2, bool>> candidates;
  if (const auto* canvases = m_world.FindSystem<CanvasSystem>()) {
    const auto graphics = canvases->GraphicsInDrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      const Graphic* g = *it;
      if (!g->raycastTarget || !g->IsActiveAndEnabled()) continue;
      const auto corners = g->GetRectTransform().WorldCorners();
      // The midpoint of two opposite corners is the centre even when the rectangle is rotated.
      const Vector3 centre = (corners[0] + corners[2]) * 0.5F;
      candidates.emplace_back(Vector2(centre.x, centre.y), true);
    }
  }
  if (m_sceneRaycaster)
    for (const Vector2 point : m_sceneRaycaster->CandidatePoints()) candidates.emplace_back(point, false);

  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  for (const auto& [point, isUI] : candidates) {
    // Written as a negated test so that a NaN coordinate is rejected too. The upper bounds are
    // exclusive: with a width of 1080, x = 1079.5 passes and 1080 does not.
    if (!(point.x >= 0.0F && point.y >= 0.0F && point.x < width && point.y < height)) continue;
    const auto hits = RaycastAll(point);
    if (hits.empty()) continue;
    // The same lookups as in Press, so the object reported is the one a real press would choose. A
    // drag handler stands in only when there is no down or click handler.
    GameObject* raw = hits.front().gameObject.Get();
    GameObject* down = GetEventHandler<IPointerDownHandler>(raw);
    GameObject* click = GetEventHandler<IPointerClickHandler>(raw);
    GameObject* drag = GetEventHandler<IDragHandler>(raw);
    GameObject* press = down != nullptr ? down : click;
    GameObject* object = press != nullptr ? press : drag;
    if (object == nullptr) continue;
    if (const auto* selectable = object->GetComponent<Selectable>();
        selectable != nullptr && !selectable->IsInteractable())
      continue;
    // Several graphics of one control lead to the same handler object. The first point that
    // reached it is kept, and UI points are tried before scene points.
    const bool known = std::any_of(targets.begin(), targets.end(),
                                   [object](const InteractableTarget& t) { return t.object.Get() == object; });
    if (known) continue;
    InteractableTarget target;
    target.object = object;
    target.screenPosition = point;
    target.isUI = hits.front().isUI;
    target.takesClick = press != nullptr;
    target.takesDrag = drag != nullptr;
    targets.push_back(std::move(target));
  }
  return targets;
}

void EventSystem::OnPointerEvents(World& /*world*/) {
  if (!m_enabled) return;
  Input& input = m_world.GetSystem<Input>();
  const Vector2 position = input.PointerPosition();
  // The first frame has no earlier position, so its delta is zero rather than a jump from the
  // origin.
  m_pointer.delta = m_hasPosition ? position - m_pointer.position : Vector2{0.0F, 0.0F};
  m_pointer.position = position;
  m_hasPosition = true;
  m_pointer.used = false;

  // The hits' list keeps its room from frame to frame; handlers that raycast get lists of their own.
  std::vector<RaycastResult> hits = std::move(m_hitsScratch);
  RaycastAll(position, hits);
  m_pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  m_overUI = !hits.empty() && hits.front().isUI;
  GameObject* current = m_pointer.pointerCurrentRaycast.gameObject.Get();
  hits.clear();
  m_hitsScratch = std::move(hits);

  UpdateHover(current);
  if (input.PointerPressed()) {
    const Vector2 pressAt = input.PressPosition();
    GameObject* raw = current;
    // The pointer may have moved on since the button went down within this frame. The press
    // belongs to what lay under the point where it began, so that point gets a raycast of its own.
    if (pressAt != position) {
      const auto pressHits = RaycastAll(pressAt);
      raw = pressHits.empty() ? nullptr : pressHits.front().gameObject.Get();
      m_pointer.pointerPressRaycast = pressHits.empty() ? RaycastResult{} : pressHits.front();
    } else {
      m_pointer.pointerPressRaycast = m_pointer.pointerCurrentRaycast;
    }
    Press(raw, pressAt);
  } else if (input.PointerHeld()) {
    Drag(input.PointerMoved());
  }
  // Tested apart from the press, so that a press and release within one frame deliver both, in
  // that order.
  if (input.PointerReleased()) Release(current);
}

// Walks up from the old object sending exits, innermost first, until it meets an object that also
// holds the new one. Moving from A/B/C to A/D sends exits to C and B and an enter to D; A hears
// nothing. A null on either side makes the other chain run to its root.
void EventSystem::UpdateHover(GameObject* current) {
  GameObject* previous = m_hovered.Get();
  if (previous == current) return;
  m_pointer.pointerEnter = current;
  // Leave what is no longer under the pointer, enter what newly is; a shared ancestor hears neither.
  for (Transform* t = previous != nullptr ? &previous->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
    if (IsSelfOrAncestor(&t->GetGameObject(), current)) break;
    Execute<IPointerExitHandler>(&t->GetGameObject(), &IPointerExitHandler::OnPointerExit, m_pointer, "OnPointerExit");
  }
  // Collected on the way up and sent in reverse, so that a parent is entered before its child.
  std::vector<GameObject*> entering;
  for (Transform* t = current != nullptr ? &current->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
    if (IsSelfOrAncestor(&t->GetGameObject(), previous)) break;
    entering.push_back(&t->GetGameObject());
  }
  for (auto it = entering.rbegin(); it != entering.rend(); ++it)
    Execute<IPointerEnterHandler>(*it, &IPointerEnterHandler::OnPointerEnter, m_pointer, "OnPointerEnter");
  m_hovered = current;
}

// The down, click and drag handlers are looked up separately and may be three different objects.
// The click target is kept on its own because pointerPress prefers the down handler. OnPointerDown
// goes out last, so that its handlers see the complete press state.
void EventSystem::Press(GameObject* raw, Vector2 pressPosition) {
  m_pointer.pressPosition = pressPosition;
  m_pointer.rawPointerPress = raw;
  m_pointer.eligibleForClick = true;
  m_pointer.dragging = false;
  GameObject* down = GetEventHandler<IPointerDownHandler>(raw);
  GameObject* click = GetEventHandler<IPointerClickHandler>(raw);
  m_pressClickTarget = click;
  m_pointer.pointerPress = down != nullptr ? down : click;
  m_pointer.pointerDrag = GetEventHandler<IDragHandler>(raw);
  Execute<IPointerDownHandler>(down, &IPointerDownHandler::OnPointerDown, m_pointer, "OnPointerDown");
}

void EventSystem::Drag(bool moved) {
  GameObject* target = m_pointer.pointerDrag.Get();
  if (target == nullptr) return;
  if (!m_pointer.dragging) {
    // Measured from the press point, not from the last frame, so slow movement adds up. With the
    // default threshold of 10, a press at (100, 100) is no drag at (106, 106), 8.5 pixels away,
    // but becomes one at (108, 108), 11.3 away.
    if (glm::distance(m_pointer.position, m_pointer.pressPosition) < m_dragThreshold) return;
    m_pointer.dragging = true;
    // A drag taken by another object than the click target ends the chance of a click.
    if (target != m_pressClickTarget.Get()) m_pointer.eligibleForClick = false;
    Execute<IBeginDragHandler>(target, &IBeginDragHandler::OnBeginDrag, m_pointer, "OnBeginDrag");
    // OnBeginDrag may have destroyed the target, cleared pointerDrag or disabled the event system;
    // the first OnDrag is then dropped.
    if (!m_pointer.pointerDrag) return;
    Execute<IDragHandler>(target, &IDragHandler::OnDrag, m_pointer, "OnDrag");
    return;
  }
  if (moved) Execute<IDragHandler>(target, &IDragHandler::OnDrag, m_pointer, "OnDrag");
}

// The order is up, click, end of drag. A click needs the release to bubble up to the same click
// handler as the press did, so letting go over another child of the same button still counts.
// Eligibility is read after OnPointerUp, which lets that handler veto the click.
void EventSystem::Release(GameObject* raw) {
  Execute<IPointerUpHandler>(m_pointer.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, m_pointer, "OnPointerUp");
  GameObject* click = GetEventHandler<IPointerClickHandler>(raw);
  if (m_pointer.eligibleForClick && click != nullptr && click == m_pressClickTarget.Get()) {
    ++m_pointer.clickCount;
    Execute<IPointerClickHandler>(click, &IPointerClickHandler::OnPointerClick, m_pointer, "OnPointerClick");
  }
  if (m_pointer.dragging)
    Execute<IEndDragHandler>(m_pointer.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, m_pointer, "OnEndDrag");
  // Cleared only now, because the handlers above still read the press and drag targets from
  // m_pointer.
  CancelPress();
}

// Forgets the gesture but not the hover: m_hovered stays, so the next UpdateHover can still send
// the matching exits.
void EventSystem::CancelPress() {
  m_pointer.pointerPress = nullptr;
  m_pointer.rawPointerPress = nullptr;
  m_pointer.pointerDrag = nullptr;
  m_pointer.dragging = false;
  m_pointer.eligibleForClick = false;
  m_pressClickTarget = nullptr;
}

}  // namespace Velmora::Engine
