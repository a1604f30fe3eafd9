// What a pointer handler is told: where the pointer is and was pressed, what
// it is over, and which objects took the press and the drag.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Velmora::Engine {

class Graphic;

// One thing under a screen point: a UI graphic or a scene collider's object.
struct RaycastResult {
  Ref<GameObject> gameObject;
  bool isUI = false;
  Ref<Graphic> graphic;   // the UI graphic hit (UI hits only)
  float distance = 0.0F;  // along the camera ray (scene hits only)
  Vector3 worldPosition{0.0F, 0.0F, 0.0F};
  Vector3 worldNormal{0.0F, 0.0F, 0.0F};
  Vector2 screenPosition{0.0F, 0.0F};
  bool IsValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  Vector2 position{0.0F, 0.0F};         // pixels, origin at the lower left
  Vector2 pressPosition{0.0F, 0.0F};    // where the current press began
  Vector2 delta{0.0F, 0.0F};            // movement since the last frame
  RaycastResult pointerCurrentRaycast;  // the topmost thing under the pointer
  RaycastResult pointerPressRaycast;    // the topmost thing under the press
  Ref<GameObject> pointerEnter;         // the object the pointer is over
  Ref<GameObject> rawPointerPress;      // what was under the press
  Ref<GameObject> pointerPress;         // the object that took the press (its down or click handler)
  Ref<GameObject> pointerDrag;          // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  bool used = false;
  void Use() { used = true; }
};

}  // namespace Velmora::Engine
