// A list the finger drags up and down: the content rectangle (a child of
// the viewport, anchored to its top) moves with a vertical drag and stays
// between its top edge at the viewport's top and its bottom edge at the
// viewport's bottom; content no taller than the viewport does not move. A
// drag that starts on a button in the list scrolls instead of clicking it.
// Pair it with a Mask on the viewport so what is scrolled away is neither
// drawn nor tapped.
//   { "type": "ScrollRect", "content": "List/Content" }   (on the viewport)
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Engine {

class ScrollRect final : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;

  static void Describe(Fields<ScrollRect>& f) { f.Field("content", &ScrollRect::content); }

  // How far the content is scrolled down from its top, in canvas units (0 at the top).
  float Offset() const;
  // How far it can be scrolled: the content's overflow below the viewport.
  float MaxOffset() const;
  void SetOffset(float offset);

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  // Keeps the content in range when it shrinks (cells hidden by a tab).
  void LateUpdate() override;

 private:
  float m_startOffset = 0.0F;
  float m_startPointerY = 0.0F;
};

}  // namespace Velmora::Engine
