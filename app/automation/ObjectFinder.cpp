/*
 * Looks up objects for scripts and lists the live ones. A name without a slash is searched among
 * all live objects; a path starts at the matching roots and descends one segment per call of
 * FindBelow.
 */
#include "app/automation/ObjectFinder.h"

namespace Velmora::App {

namespace {
bool IsLive(const Engine::GameObject& object) { return !object.IsDestroyed() && !object.IsDestroyPending(); }

// Transform::Find takes one child per segment; walk it ourselves so that
// every root and child with a matching name is tried, not only the first.
Engine::GameObject* FindBelow(Engine::Transform& from, std::string_view rest, bool includeInactive) {
  // Only the object at the end of the path is tested for being live and active. A trailing slash
  // also ends here, so "Canvas/" finds Canvas itself.
  if (rest.empty()) {
    Engine::GameObject& object = from.GetGameObject();
    return IsLive(object) && (includeInactive || object.ActiveInHierarchy()) ? &object : nullptr;
  }
  // "Panel/Play" splits into "Panel" and "Play"; the last segment has no slash, so it is taken
  // whole and leaves nothing after it.
  const size_t slash = rest.find('/');
  const std::string_view name = rest.substr(0, slash);
  const std::string_view after = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  for (Engine::Transform* child : from.Children()) {
    if (child->GetGameObject().Name() != name) continue;
    // A dead end under one child does not stop the search: the next sibling of the same name is
    // tried.
    if (Engine::GameObject* found = FindBelow(*child, after, includeInactive)) return found;
  }
  return nullptr;
}
}  // namespace

std::vector<Engine::GameObject*> LiveObjects(const Engine::World& world, bool includeInactive) {
  std::vector<Engine::GameObject*> objects;
  for (const auto& object : world.Objects())
    if (IsLive(*object) && (includeInactive || object->ActiveInHierarchy())) objects.push_back(object.get());
  return objects;
}

Engine::GameObject* FindScriptObject(const Engine::World& world, std::string_view pathOrName, bool includeInactive) {
  if (pathOrName.empty()) return nullptr;
  const size_t slash = pathOrName.find('/');
  if (slash == std::string_view::npos) {
    for (Engine::GameObject* object : LiveObjects(world, includeInactive))
      if (object->Name() == pathOrName) return object;
    return nullptr;
  }
  const std::string_view rootName = pathOrName.substr(0, slash);
  for (Engine::GameObject* root : world.RootObjects()) {
    if (root->Name() != rootName) continue;
    if (Engine::GameObject* found = FindBelow(root->GetTransform(), pathOrName.substr(slash + 1), includeInactive))
      return found;
  }
  return nullptr;
}

}  // namespace Velmora::App
