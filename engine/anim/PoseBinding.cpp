/*
 * Maps clip curves onto shared slots, one per animated property, so that poses of different clips
 * line up index by index. Bind must run first: it builds the slots and records the rest values. A
 * caller then takes RestPose, lets Sample overwrite what a clip animates, optionally mixes two
 * poses with Blend, and writes the result with Apply. Rotations are held as quaternions all the
 * way through, although the curves hold Euler angles.
 */
#include "engine/anim/PoseBinding.h"

#include <map>
#include <tuple>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Velmora::Engine {

namespace {
Vector4 FromQuaternion(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// The quaternion constructor takes w first, while the vector stores it last.
Quaternion ToQuaternion(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }
}  // namespace

void PoseBinding::Clear() {
  m_slots.clear();
  m_curveSlots.clear();
  m_bound = false;
}

// Rest values are whatever the targets show at this moment, so binding after a clip has been
// applied would record the animated values as rest.
void PoseBinding::Bind(Transform& root, std::span<const AnimationClip* const> clips, bool applyRootMotion) {
  Clear();
  m_bound = true;
  // Curves of different clips with the same path, channel and property get the same slot, which is
  // what makes those clips blendable.
  std::map<std::tuple<std::string, CurveChannel, std::string>, int> slotOf;
  for (const AnimationClip* clip : clips) {
    if (clip == nullptr || m_curveSlots.contains(clip)) continue;
    std::vector<int>& curveSlots = m_curveSlots[clip];
    for (const AnimationCurve& curve : clip->curves) {
      int slot = -1;
      // Only position and rotation count as root motion; scale and number curves on the root are
      // bound either way.
      const bool movesRoot =
          curve.path.empty() && (curve.channel == CurveChannel::Position || curve.channel == CurveChannel::EulerAngles);
      if (!movesRoot || applyRootMotion) {
        const auto key = std::make_tuple(curve.path, curve.channel, curve.property);
        if (auto found = slotOf.find(key); found != slotOf.end()) {
          slot = found->second;
        } else if (Transform* target = curve.path.empty() ? &root : root.Find(curve.path)) {
          Slot s;
          s.target.Reset(target);
          s.channel = curve.channel;
          s.property = curve.numberProperty;
          switch (curve.channel) {
            case CurveChannel::Position:
              s.rest = Vector4(target->LocalPosition(), 0.0F);
              break;
            case CurveChannel::EulerAngles:
              s.rest = FromQuaternion(target->LocalRotation());
              break;
            case CurveChannel::Scale:
              s.rest = Vector4(target->LocalScale(), 0.0F);
              break;
            case CurveChannel::Number:
              s.rest = Vector4(s.property != nullptr ? s.property->get(target->GetGameObject()) : 0.0F, 0, 0, 0);
              break;
          }
          slot = static_cast<int>(m_slots.size());
          m_slots.push_back(std::move(s));
          slotOf.emplace(key, slot);
        } else {
          Log::Warning("animation of '{}' finds no child '{}'", root.Path(), curve.path);
          // Remembering the miss keeps later curves with the same key from searching and warning
          // again.
          slotOf.emplace(key, -1);
        }
      }
      // Unbound curves are pushed as -1 too, because Sample pairs this list with the clip's curves
      // by index.
      curveSlots.push_back(slot);
    }
  }
}

Pose PoseBinding::RestPose() const {
  Pose pose(m_slots.size());
  for (size_t i = 0; i < m_slots.size(); ++i) pose[i] = m_slots[i].rest;
  return pose;
}

// A clip that was not part of the last Bind leaves the pose unchanged.
void PoseBinding::Sample(const AnimationClip& clip, float clipTime, Pose& pose) const {
  auto it = m_curveSlots.find(&clip);
  if (it == m_curveSlots.end()) return;
  const std::vector<int>& curveSlots = it->second;
  for (size_t i = 0; i < curveSlots.size() && i < clip.curves.size(); ++i) {
    const int slot = curveSlots[i];
    if (slot < 0 || static_cast<size_t>(slot) >= pose.size()) continue;
    const Vector4 value = clip.curves[i].Evaluate(clipTime);
    pose[static_cast<size_t>(slot)] =
        clip.curves[i].channel == CurveChannel::EulerAngles ? FromQuaternion(EulerToQuaternion(Vector3(value))) : value;
  }
}

void PoseBinding::Blend(const Pose& from, const Pose& to, float weight, Pose& out) const {
  const float w = Clamp01(weight);
  out.resize(m_slots.size());
  for (size_t i = 0; i < m_slots.size() && i < from.size() && i < to.size(); ++i) {
    if (m_slots[i].channel == CurveChannel::EulerAngles)
      out[i] = FromQuaternion(glm::slerp(ToQuaternion(from[i]), ToQuaternion(to[i]), w));
    else
      out[i] = from[i] + (to[i] - from[i]) * w;
  }
}

void PoseBinding::Apply(const Pose& pose) const {
  for (size_t i = 0; i < m_slots.size() && i < pose.size(); ++i) {
    const Slot& slot = m_slots[i];
    Transform* target = slot.target.Get();
    if (target == nullptr) continue;
    const Vector4& v = pose[i];
    switch (slot.channel) {
      case CurveChannel::Position:
        // Transform setters are called only when the value differs, so a held pose does not touch
        // the transform each frame. Number properties are written every time.
        if (target->LocalPosition() != Vector3(v)) target->SetLocalPosition(Vector3(v));
        break;
      case CurveChannel::EulerAngles: {
        // Interpolated curve or blend values may drift from unit length, and a rotation has to be
        // a unit quaternion.
        const Quaternion q = glm::normalize(ToQuaternion(v));
        if (target->LocalRotation() != q) target->SetLocalRotation(q);
        break;
      }
      case CurveChannel::Scale:
        if (target->LocalScale() != Vector3(v)) target->SetLocalScale(Vector3(v));
        break;
      case CurveChannel::Number:
        if (slot.property != nullptr) slot.property->set(target->GetGameObject(), v.x);
        break;
    }
  }
}

}  // namespace Velmora::Engine
