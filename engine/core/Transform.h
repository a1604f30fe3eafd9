// Position, rotation and scale of an object in a parent/child hierarchy.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Velmora::Engine {

class Transform final : public Component {
 public:
  Transform() = default;

  const Vector3& LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(const Vector3& value);
  const Quaternion& LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(const Quaternion& value);
  const Vector3& LocalScale() const { return m_localScale; }
  void SetLocalScale(const Vector3& value);
  Vector3 LocalEulerAngles() const { return QuaternionToEuler(m_localRotation); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }

  Vector3 Position() const;
  void SetPosition(const Vector3& value);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& value);
  Vector3 EulerAngles() const { return QuaternionToEuler(Rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuaternion(degrees)); }
  // World scale, ignoring any shear from rotated parents.
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 Forward() const { return Rotation() * Vectors::Forward; }
  Vector3 Right() const { return Rotation() * Vectors::Right; }
  Vector3 Up() const { return Rotation() * Vectors::Up; }
  // Turns the object so that its forward points along `direction` (its up kept as close to the
  // world's up as it can be). A zero direction leaves the rotation as it is.
  void SetForward(const Vector3& direction);
  // Turns the object by the shortest rotation that takes the world's up onto `direction`.
  // A zero direction leaves the rotation as it is.
  void SetUp(const Vector3& direction);

  Matrix4 LocalMatrix() const;
  Matrix4 LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }
  Vector3 TransformVector(const Vector3& local) const;

  void Translate(const Vector3& delta, bool inWorldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
  // Turns the forward axis towards a world point; a point where the object stands keeps the rotation.
  void LookAt(const Vector3& worldTarget, const Vector3& up = Vectors::Up);

  Transform* Parent() const { return m_parent; }
  // Re-parents; with worldPositionStays the world pose is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return m_children; }
  // Finds a descendant by a path of child names ("Arm/Hand"); null if none.
  Transform* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform& ancestor) const;
  // Path of names from the root ("Root/Arm/Hand").
  std::string Path() const;

  // Bumped on every change of this transform or of an ancestor's.
  std::uint64_t Version() const;
  // The newest version of any transform: unchanged means nothing has moved.
  static std::uint64_t LatestVersion();

 private:
  friend class World;
  friend class GameObject;
  void DetachFromParent();
  void Touch();

  Vector3 m_localPosition{0.0F, 0.0F, 0.0F};
  Quaternion m_localRotation = QuaternionIdentity();
  Vector3 m_localScale{1.0F, 1.0F, 1.0F};
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  std::uint64_t m_version = 0;
};

}  // namespace Velmora::Engine
