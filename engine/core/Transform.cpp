/*
 * Keeps a tree of local poses and works out world poses on request by walking up the parent
 * pointers; no world value is stored. World setters convert into the parent's space and end in the
 * local setters, which stamp the transform. Parent and child hold raw pointers to each other, so a
 * link has to change on both sides together, as SetParent and DetachFromParent do.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {
std::uint64_t g_transformStamp = 0;
}

// All transforms take their stamps from one counter, so stamps of different transforms can be
// compared and a later change has the larger one.
void Transform::Touch() { m_version = ++g_transformStamp; }
std::uint64_t Transform::LatestVersion() { return g_transformStamp; }

// Takes the newest stamp on the way to the root, so moving a parent need not touch its
// descendants: own stamp 5 under a parent stamped 9 gives 9.
std::uint64_t Transform::Version() const {
  std::uint64_t version = m_version;
  for (const Transform* t = m_parent; t != nullptr; t = t->m_parent) version = std::max(version, t->m_version);
  return version;
}

void Transform::SetLocalPosition(const Vector3& value) {
  m_localPosition = value;
  Touch();
}
void Transform::SetLocalRotation(const Quaternion& value) {
  m_localRotation = glm::normalize(value);
  Touch();
}
void Transform::SetLocalScale(const Vector3& value) {
  m_localScale = value;
  Touch();
}

// Builds translation * rotation * scale, so a point is scaled first, then turned, then moved.
Matrix4 Transform::LocalMatrix() const {
  Matrix4 m = glm::translate(Matrix4(1.0F), m_localPosition);
  m *= glm::mat4_cast(m_localRotation);
  m = glm::scale(m, m_localScale);
  return m;
}

Matrix4 Transform::LocalToWorldMatrix() const {
  Matrix4 m = LocalMatrix();
  for (const Transform* t = m_parent; t != nullptr; t = t->m_parent) m = t->LocalMatrix() * m;
  return m;
}

Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::Position() const {
  if (m_parent == nullptr) return m_localPosition;
  return m_parent->TransformPoint(m_localPosition);
}

void Transform::SetPosition(const Vector3& value) {
  SetLocalPosition(m_parent == nullptr ? value : m_parent->InverseTransformPoint(value));
}

// Parents multiply from the left, the root ending up outermost; scales play no part.
Quaternion Transform::Rotation() const {
  Quaternion q = m_localRotation;
  for (const Transform* t = m_parent; t != nullptr; t = t->m_parent) q = t->m_localRotation * q;
  return q;
}

void Transform::SetRotation(const Quaternion& value) {
  // Solves parent * local = value for the local rotation, which is why the inverse stands on the
  // left.
  SetLocalRotation(m_parent == nullptr ? value : glm::inverse(m_parent->Rotation()) * value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = m_localScale;
  for (const Transform* t = m_parent; t != nullptr; t = t->m_parent) s *= t->m_localScale;
  return s;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0F));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0F));
}

Vector3 Transform::TransformVector(const Vector3& local) const {
  return Vector3(LocalToWorldMatrix() * Vector4(local, 0.0F));
}

void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
  // A local delta is turned by the rotation but not scaled, so its length is in world units either
  // way.
  SetPosition(Position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
  const Quaternion r = EulerToQuaternion(eulerDegrees);
  // Multiplying from the left turns about the world's axes, from the right about the object's own.
  if (inWorldSpace)
    SetRotation(r * Rotation());
  else
    SetLocalRotation(m_localRotation * r);
}

void Transform::SetForward(const Vector3& direction) {
  if (glm::length(direction) < 1e-6F) return;
  SetRotation(LookRotation(direction, Vectors::Up));
}

void Transform::SetUp(const Vector3& direction) {
  if (glm::length(direction) < 1e-6F) return;
  SetRotation(FromToRotation(Vectors::Up, direction));
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
  // A target on the object itself gives no direction: the object keeps facing where it faced.
  const Vector3 direction = worldTarget - Position();
  if (glm::length(direction) < 1e-6F) return;
  SetRotation(LookRotation(direction, up));
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->m_parent != nullptr) t = t->m_parent;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return m_children[static_cast<size_t>(index)];
}

// Walks the path one part at a time. "Arm/Hand" takes the child Arm, then its child Hand; empty
// parts and "." stay put, ".." goes up, and an empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      current = current->m_parent;
      if (current == nullptr) return nullptr;
      continue;
    }
    const Transform* next = nullptr;
    for (Transform* child : current->m_children) {
      if (!child->GetGameObject().IsDestroyed() && child->GetGameObject().Name() == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

int Transform::SiblingIndex() const {
  // A root has no sibling list, so the world counts its place among the other roots.
  if (m_parent == nullptr) return GetWorld().RootIndexOf(GetGameObject());
  const auto& siblings = m_parent->m_children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts in the list after this transform is taken out: in A, B, C, moving A to 1 gives
// B, A, C. Values out of range are clamped, which SetAsLastSibling relies on.
void Transform::SetSiblingIndex(int index) {
  if (m_parent == nullptr) return;
  auto& siblings = m_parent->m_children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  Touch();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as a child of itself; SetParent needs that to refuse
  // making an object its own parent.
  for (const Transform* t = this; t != nullptr; t = t->m_parent)
    if (t == &ancestor) return true;
  return false;
}

std::string Transform::Path() const {
  std::string path = GetGameObject().Name();
  for (const Transform* t = m_parent; t != nullptr; t = t->m_parent) path = t->GetGameObject().Name() + "/" + path;
  return path;
}

void Transform::DetachFromParent() {
  if (m_parent == nullptr) return;
  auto& siblings = m_parent->m_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  m_parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent) return;
  if (parent != nullptr && parent->IsChildOf(*this)) return;  // would make a cycle
  // The world pose must be read before the links change, because these getters walk the old parent
  // chain.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  DetachFromParent();
  m_parent = parent;
  if (parent != nullptr) parent->m_children.push_back(this);
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 parentScale = parent == nullptr ? Vectors::One : parent->LossyScale();
    // A world scale of 6 under a parent scale of 2 becomes a local 3. A zero parent axis keeps the
    // world value instead of dividing by zero.
    auto safeDivide = [](float a, float b) { return b == 0.0F ? a : a / b; };
    SetLocalScale(
        {safeDivide(scale.x, parentScale.x), safeDivide(scale.y, parentScale.y), safeDivide(scale.z, parentScale.z)});
  }
  // Needed when the local pose is kept: no setter has run then, yet the world pose may have
  // changed.
  Touch();
  GetWorld().OnParentChanged(GetGameObject());
}

}  // namespace Velmora::Engine
