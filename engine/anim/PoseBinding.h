// Ties the curves of a set of clips to the transforms under an animated
// object, remembers what each bound property showed before any clip touched
// it (its rest value), samples and blends poses, and writes them back. The
// animator and the cut-scene player share it.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"

namespace Velmora::Engine {

// One value per bound property: a position or scale in xyz, a rotation as a
// quaternion (x, y, z, w), a number in x.
using Pose = std::vector<Vector4>;

class PoseBinding {
 public:
  // Binds every curve of `clips` under `root`; curves whose path finds nothing
  // stay unbound (a warning names them once). Without root motion, curves that
  // would move or turn the root itself are left out.
  void Bind(Transform& root, std::span<const AnimationClip* const> clips, bool applyRootMotion);
  void Clear();
  bool IsBound() const { return m_bound; }
  size_t SlotCount() const { return m_slots.size(); }

  // Every property at its rest value.
  Pose RestPose() const;
  // Writes the clip's values at `clipTime` over `pose` (other properties keep theirs).
  void Sample(const AnimationClip& clip, float clipTime, Pose& pose) const;
  // out = from blended towards to by weight (0..1); rotations take the short way.
  void Blend(const Pose& from, const Pose& to, float weight, Pose& out) const;
  // Writes the pose to the transforms and properties that are still there.
  void Apply(const Pose& pose) const;

 private:
  struct Slot {
    Ref<Transform> target;
    CurveChannel channel = CurveChannel::Number;
    const AnimatedProperty* property = nullptr;
    Vector4 rest{0.0F, 0.0F, 0.0F, 0.0F};
  };
  std::vector<Slot> m_slots;
  // For each clip, the slot of each of its curves (-1 when unbound).
  std::unordered_map<const AnimationClip*, std::vector<int>> m_curveSlots;
  bool m_bound = false;
};

}  // namespace Velmora::Engine
