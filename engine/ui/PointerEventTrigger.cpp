#include "engine/ui/PointerEventTrigger.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(PointerEventTrigger, "PointerEventTrigger");

PointerEventTrigger& PointerEventTrigger::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<PointerEventTrigger>()) return *existing;
  return *object.AddComponent<PointerEventTrigger>();
}

int PointerEventTrigger::AddListener(PointerEventKind kind, Listener listener) {
  return m_listeners[static_cast<int>(kind)].Add(std::move(listener));
}

void PointerEventTrigger::RemoveListener(PointerEventKind kind, int id) {
  m_listeners[static_cast<int>(kind)].Remove(id);
}

}  // namespace Velmora::Engine
