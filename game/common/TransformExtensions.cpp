/*
 * Searches a transform's descendants by name pattern and offers shorthand for setting, resetting
 * and clearing transforms. A TransformSearch compiles its pattern once, and its iterator walks the
 * hierarchy step by step, finding the next match only when advanced.
 */
#include "game/common/TransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TransformChannels.h"

namespace Velmora {

using Engine::Transform;
using Engine::Vector3;
using namespace Engine::TransformChannels;

namespace {

// A bad pattern gives null instead of an exception, and the iterator takes null as nothing to
// find.
std::shared_ptr<const std::regex> Compile(const std::string& pattern) {
  try {
    return std::make_shared<const std::regex>(pattern, std::regex::ECMAScript);
  } catch (const std::regex_error& e) {
    Engine::Log::Warning("'{}' is not a valid name pattern ({}); it matches nothing", pattern, e.what());
    return nullptr;
  }
}

}  // namespace

TransformSearch::TransformSearch(const Transform& root, const std::string& pattern)
    : m_root(&root), m_pattern(Compile(pattern)) {}

// Stands on the first match after construction. The root only starts the path and is not tested
// itself.
TransformSearch::Iterator::Iterator(const Transform& root, std::shared_ptr<const std::regex> pattern)
    : m_pattern(std::move(pattern)) {
  if (m_pattern == nullptr) return;
  m_path.emplace_back(&root, 0);
  Advance();
}

// Depth-first walk, parents before children: with children A (holding A1) and B, the order is A,
// A1, B. Each entry of m_path pairs a transform with the index of its next child to visit. When
// the path runs empty, m_current stays null, which marks the end.
void TransformSearch::Iterator::Advance() {
  m_current = nullptr;
  while (!m_path.empty()) {
    auto& [parent, next] = m_path.back();
    if (next >= parent->ChildCount()) {
      m_path.pop_back();
      continue;
    }
    // The index moves on before the path grows, because emplace_back may invalidate the references
    // parent and next.
    Transform* child = parent->GetChild(next++);
    m_path.emplace_back(child, 0);
    // The child is already on the path here, so the next call goes on with its children even after
    // a match. regex_search accepts a match anywhere in the name unless the pattern is anchored.
    if (std::regex_search(child->GetGameObject().Name(), *m_pattern)) {
      m_current = child;
      return;
    }
  }
}

void TransformExtensions::SetPosition(Transform& t, float x, float y, float z) { t.SetPosition({x, y, z}); }
// The number picks the axis, 0 for x, 1 for y and 2 for z, and the template argument picks the
// channel it belongs to.
void TransformExtensions::SetPositionX(Transform& t, float v) { SetAxis<WorldPosition>(t, 0, v); }
void TransformExtensions::SetPositionY(Transform& t, float v) { SetAxis<WorldPosition>(t, 1, v); }
void TransformExtensions::SetPositionZ(Transform& t, float v) { SetAxis<WorldPosition>(t, 2, v); }

void TransformExtensions::SetLocalPosition(Transform& t, float x, float y, float z) { t.SetLocalPosition({x, y, z}); }
void TransformExtensions::SetLocalPositionX(Transform& t, float v) { SetAxis<LocalPosition>(t, 0, v); }
void TransformExtensions::SetLocalPositionY(Transform& t, float v) { SetAxis<LocalPosition>(t, 1, v); }
void TransformExtensions::SetLocalPositionZ(Transform& t, float v) { SetAxis<LocalPosition>(t, 2, v); }

void TransformExtensions::SetLocalScale(Transform& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
void TransformExtensions::SetLocalScaleX(Transform& t, float v) { SetAxis<LocalScale>(t, 0, v); }
void TransformExtensions::SetLocalScaleY(Transform& t, float v) { SetAxis<LocalScale>(t, 1, v); }
void TransformExtensions::SetLocalScaleZ(Transform& t, float v) { SetAxis<LocalScale>(t, 2, v); }

void TransformExtensions::SetLocalRotation(Transform& t, float x, float y, float z) {
  t.SetLocalEulerAngles({x, y, z});
}
void TransformExtensions::SetLocalRotationX(Transform& t, float v) { SetAxis<LocalEuler>(t, 0, v); }
void TransformExtensions::SetLocalRotationY(Transform& t, float v) { SetAxis<LocalEuler>(t, 1, v); }
void TransformExtensions::SetLocalRotationZ(Transform& t, float v) { SetAxis<LocalEuler>(t, 2, v); }

void TransformExtensions::DestroyAllChildren(Transform& t) {
  for (Transform* child : t.Children()) Engine::Destroy(&child->GetGameObject());
}

// Leaves the transform itself in place; one without a parent has no siblings to look for, so
// nothing happens.
void TransformExtensions::DestroyAllSiblings(Transform& t) {
  Transform* parent = t.Parent();
  if (parent == nullptr) return;
  for (Transform* sibling : parent->Children())
    if (sibling != &t) Engine::Destroy(&sibling->GetGameObject());
}

// Only local values are reset, so the object ends up aligned with its parent, not with the world
// origin.
void TransformExtensions::ResetTransform(Transform& t) {
  t.SetLocalPosition({0.0F, 0.0F, 0.0F});
  t.SetLocalRotation(Engine::QuaternionIdentity());
  t.SetLocalScale({1.0F, 1.0F, 1.0F});
}

}  // namespace Velmora
