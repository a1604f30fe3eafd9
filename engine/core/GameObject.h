// A named object in the scene: tag, layer, active flag, a transform and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Velmora::Engine {

class World;

class GameObject final : public Object {
 public:
  explicit GameObject(World& world, std::string name);
  ~GameObject() override;

  // Creates an active object at the root of the current world.
  static GameObject* Create(std::string name = "GameObject");
  // The first active object with this name, or with this path ("Root/Child").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  int Layer() const { return m_layer; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  // Kept across scene loads (set on the root of its hierarchy).
  bool SurvivesSceneLoads() const;

  Transform& GetTransform() const { return *m_transform; }
  World& GetWorld() const { return *m_world; }

  // Adds a component; on an active object its Awake and OnEnable run before this returns.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
  void AttachComponent(std::shared_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (!c->IsDestroyPending())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : m_components)
      if (!c->IsDestroyPending())
        if (auto* t = dynamic_cast<T*>(c.get())) result.push_back(t);
    return result;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](const GameObject& o) {
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> result;
    VisitHierarchy(includeInactive, [&](const GameObject& o) {
      for (T* t : o.GetComponents<T>()) result.push_back(t);
      return true;
    });
    return result;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = m_transform; t != nullptr; t = t->Parent())
      if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return m_components; }

  // Depth-first walk of this object and its descendants (self first). The
  // visitor returns false to stop. Inactive subtrees are skipped unless asked.
  void VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visitor) const;

  // Listeners told once when the object is really destroyed.
  int AddDestroyListener(std::function<void()> listener);
  void RemoveDestroyListener(int id);

 private:
  friend class World;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject* target);
  bool VisitImpl(bool includeInactive, const std::function<bool(const GameObject&)>& visitor) const;

  World* m_world;
  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_survivesLoads = false;
  Transform* m_transform = nullptr;
  std::vector<std::shared_ptr<Component>> m_components;
  std::vector<std::pair<int, std::function<void()>>> m_destroyListeners;
  int m_nextListenerId = 1;
};

// Destroys an object or a component at the end of this frame, or after a delay in scaled seconds.
void Destroy(Object* target, float delaySeconds = 0.0F);
// Keeps the object's whole hierarchy across scene loads.
void DontDestroyOnLoad(GameObject* target);

}  // namespace Velmora::Engine
