// Everything that can take part in a fight of the pin puzzle (the girl, the
// boy, the enemies, thorns), and a weak handle to one: the fight queue keeps
// handles, so a figure destroyed while its pair waits reads as gone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/minigames/pin/ObjectType.h"

namespace Velmora::Game::Pin {

class IPinObject {
 public:
  virtual ~IPinObject() = default;
  virtual ObjectType GetObjectType() const = 0;
  // Freezes the object's behaviour at the end of a stage.
  virtual void Pause() = 0;
};

// The pin object of a scene object (its first component implementing the interface), or null.
inline IPinObject* PinObjectOf(const Engine::GameObject& object) { return object.GetComponent<IPinObject>(); }

class PinObjectRef {
 public:
  PinObjectRef() = default;
  // Implementations are components; anything else is taken as none.
  PinObjectRef(IPinObject* object)  // NOLINT: a pointer converts, as to a Ref
      : m_component(dynamic_cast<Engine::Component*>(object)), m_object(m_component ? object : nullptr) {}

  IPinObject* Get() const { return m_component ? m_object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectType Type() const { return Get() != nullptr ? m_object->GetObjectType() : ObjectType::None; }

 private:
  Engine::Ref<Engine::Component> m_component;
  IPinObject* m_object = nullptr;
};

}  // namespace Velmora::Game::Pin
