/*
 * Turns vertical drag distance into the content's anchored y, clamped between zero and the
 * content's overflow. OnBeginDrag stores the starting offset and pointer height, and OnDrag
 * computes from those two instead of the previous frame, so clamping at an end does not build up
 * an error during the drag. Movement goes through SetOffset, which LateUpdate also uses to pull
 * the content back when the range shrinks.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasViewport.h"

VELMORA_REGISTER_COMPONENT(Velmora::Engine::ScrollRect, "ScrollRect");

namespace Velmora::Engine {

float ScrollRect::Offset() const {
  const RectTransform* list = content.Get();
  return list == nullptr ? 0.0F : list->AnchoredPosition().y;
}

float ScrollRect::MaxOffset() const {
  const RectTransform* list = content.Get();
  const auto* viewport = GetGameObject().GetComponent<RectTransform>();
  if (list == nullptr || viewport == nullptr) return 0.0F;
  return std::max(0.0F, list->Size().y - viewport->Size().y);
}

void ScrollRect::SetOffset(float offset) {
  RectTransform* list = content.Get();
  if (list == nullptr) return;
  Vector2 position = list->AnchoredPosition();
  // Content 500 tall in a viewport of 300 allows 0 to 200, so a request for 250 becomes 200.
  const float clamped = std::clamp(offset, 0.0F, MaxOffset());
  if (position.y == clamped) return;
  position.y = clamped;
  list->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  m_startOffset = Offset();
  // From where the finger went down: the list moves by all of the drag, the threshold included.
  m_startPointerY = eventData.pressPosition.y;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  // Screen pixels to canvas units: the content follows the finger.
  const float scale = CanvasViewport::ForScreen().scale;
  if (scale <= 0.0F) return;
  SetOffset(m_startOffset + (eventData.position.y - m_startPointerY) / scale);
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::LateUpdate() {
  if (Offset() > MaxOffset() || Offset() < 0.0F) SetOffset(Offset());
}

}  // namespace Velmora::Engine
