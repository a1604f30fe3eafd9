// Interfaces a component implements to hear pointer events on its object.
// The event system finds, from the object under the pointer upward, the
// first object with an enabled handler of the kind, and calls every such
// handler on it.
//
//   press          → OnPointerDown
//   release        → OnPointerUp (on the object that took the press), then
//                    OnPointerClick when released over the same click target
//                    and no other object took the press as a drag
//   move past the drag threshold while held → OnBeginDrag, OnDrag
//   every later frame the pointer moves while held → OnDrag
//   release after a drag → OnEndDrag
//   hover          → OnPointerEnter / OnPointerExit
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Velmora::Engine {

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;

 protected:
  ~IDragHandler() = default;
};

class IEndDragHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;

 protected:
  ~IEndDragHandler() = default;
};

class IPointerEnterHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;

 protected:
  ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;

 protected:
  ~IPointerExitHandler() = default;
};

}  // namespace Velmora::Engine
