/*
 * Finds scene objects, tracks whether they are active, attaches components and walks hierarchies.
 * Searches by plain name or tag scan the current world and pass over inactive objects and those
 * destroyed or waiting for it. Changes that can wake or silence behaviours go to the world's
 * RefreshActivation, unless activation is suspended. Parent links live in the transforms, so
 * activity, survival and walks all go through m_transform.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ScratchList.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

GameObject::GameObject(World& world, std::string name) : m_world(&world), m_name(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return World::Current().CreateGameObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view nameOrPath) {
  const World& world = World::Current();
  // "Root/Child/Leaf" splits at the first slash: roots named "Root" are tried in turn, each asked
  // for "Child/Leaf". Roots may share a name, so a miss or an inactive match moves on to the next
  // one.
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (GameObject* root : world.RootObjects()) {
      if (root->Name() != rootName) continue;
      if (Transform* found = root->GetTransform().Find(nameOrPath.substr(slash + 1))) {
        if (found->GetGameObject().ActiveInHierarchy()) return &found->GetGameObject();
      }
    }
    return nullptr;
  }
  for (const auto& object : world.Objects())
    if (!object->IsDestroyed() && !object->IsDestroyPending() && object->Name() == nameOrPath &&
        object->ActiveInHierarchy())
      return object.get();
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (const auto& object : World::Current().Objects())
    if (!object->IsDestroyed() && !object->IsDestroyPending() && object->m_tag == tag && object->ActiveInHierarchy())
      return object.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> result;
  for (const auto& object : World::Current().Objects())
    if (!object->IsDestroyed() && !object->IsDestroyPending() && object->m_tag == tag && object->ActiveInHierarchy())
      result.push_back(object.get());
  return result;
}

// Layers run from 0 to 31; anything else, such as -1 or 32, falls back to layer 0.
void GameObject::SetLayer(int layer) { m_layer = (layer >= 0 && layer < 32) ? layer : 0; }

bool GameObject::ActiveInHierarchy() const {
  // The walk starts at the object's own transform, so its own flag counts, and one inactive
  // ancestor is enough to make it inactive.
  for (const Transform* t = m_transform; t != nullptr; t = t->Parent())
    if (!t->GetGameObject().m_activeSelf) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  if (!m_world->IsActivationSuspended()) m_world->RefreshActivation(*this);
}

// The flag is read from the root, where DontDestroyOnLoad sets it, so moving an object under
// another root can change the answer.
bool GameObject::SurvivesSceneLoads() const { return m_transform->Root().GetGameObject().m_survivesLoads; }

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
  if (!component) return;
  // The owner is set before registration, so the component already knows its object when the world
  // receives it. The reference below is taken before the move empties the pointer.
  component->m_gameObject = this;
  Component& ref = *component;
  m_components.push_back(std::move(component));
  m_world->RegisterComponent(ref);
  if (!m_world->IsActivationSuspended() && ref.IsBehaviour()) m_world->RefreshActivation(*this);
}

void GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visitor) const {
  VisitImpl(includeInactive, visitor);
}

bool GameObject::VisitImpl(bool includeInactive, const std::function<bool(const GameObject&)>& visitor) const {
  // True means carry on with the siblings, so a skipped subtree does not end the walk. Only a
  // false from the visitor does, and it passes up through every level.
  if (IsDestroyed() || IsDestroyPending()) return true;
  if (!includeInactive && !ActiveInHierarchy()) return true;
  if (!visitor(*this)) return false;
  ScratchList<Transform*> children;  // a copy: a visitor may re-parent
  children->assign(m_transform->Children().begin(), m_transform->Children().end());
  for (const Transform* child : *children)
    if (!child->GetGameObject().VisitImpl(includeInactive, visitor)) return false;
  return true;
}

// Ids are counted per object, so one is only meaningful to the object that returned it.
int GameObject::AddDestroyListener(std::function<void()> listener) {
  m_destroyListeners.emplace_back(m_nextListenerId, std::move(listener));
  return m_nextListenerId++;
}

void GameObject::RemoveDestroyListener(int id) {
  std::erase_if(m_destroyListeners, [id](const auto& entry) { return entry.first == id; });
}

void Destroy(Object* target, float delaySeconds) {
  if (target == nullptr) return;
  World::Current().Destroy(target, delaySeconds);
}

void DontDestroyOnLoad(GameObject* target) {
  if (target == nullptr) return;
  target->GetTransform().Root().GetGameObject().m_survivesLoads = true;
}

}  // namespace Velmora::Engine
