// Components and behaviours: what an object is made of, and the hooks the
// frame calls on behaviours (in this order: Awake, OnEnable, Start,
// FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy; plus contacts and
// application events).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Velmora::Engine {

class GameObject;
class Transform;
class Collider;
class Collision;
class World;

class Component : public Object {
 public:
  GameObject& GetGameObject() const { return *m_gameObject; }
  Transform& GetTransform() const;
  World& GetWorld() const;
  // Name of the owning object.
  const std::string& Name() const;
  // Registered type name ("Image", "PinScene"), or the C++ name of an unregistered type.
  const std::string& TypeName() const;
  void SetTypeName(std::string name) { m_typeName = std::move(name); }
  // Behaviours answer for their enabled flag; other components are always on.
  virtual bool IsBehaviour() const { return false; }

  // Listeners told once when this component is really destroyed, on its own
  // or with its object (subscriptions and tasks tied to a component end here).
  int AddDestroyListener(std::function<void()> listener);
  void RemoveDestroyListener(int id);

 protected:
  Component() = default;
  // False while a component is being read from data, before it joins its object.
  bool IsAttached() const { return m_gameObject != nullptr; }

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentRegistry;
  void NotifyDestroyListeners();
  GameObject* m_gameObject = nullptr;
  mutable std::string m_typeName;
  std::vector<std::pair<int, std::function<void()>>> m_destroyListeners;
  int m_nextDestroyListenerId = 1;
};

class Behaviour : public Component {
 public:
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsBehaviour() const override { return true; }
  bool HasStarted() const { return m_started; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Animation clips raise named events on the behaviours of the animator's object.
  virtual void OnAnimationEvent(std::string_view /*eventName*/) {}

 private:
  friend class World;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_enableDelivered = false;
  bool m_started = false;
  bool m_startQueued = false;
  int m_listIndex = -1;
};

}  // namespace Velmora::Engine
