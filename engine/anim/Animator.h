// The animator: plays an animator controller on its object and the objects
// under it. It keeps parameter values, follows the controller's transitions,
// plays and cross-fades states by name, writes the pose every frame after
// Update, and raises the clips' events on the behaviours of its own object
// (Behaviour::OnAnimationEvent), once each time the playhead passes them.
//
// - Disabled, it holds its pose and raises nothing; enabled again, it goes on
//   where it stopped. Its object hidden, it forgets: shown again, it starts
//   over from the entry state with the parameters at their defaults.
// - Culling "CullCompletely" stands the animator still (no time, no pose, no
//   events) while its object is not visible (engine/core/Visibility.h).
// - Without root motion, curves that would move or turn the animator's own
//   object are left out; its children still move.
// - One layer. Properties that some state animates and the playing state does
//   not show their rest value (what they showed before the first frame).
//
// Scene data: { "type": "Animator", "controller": "GirlController", "applyRootMotion": true,
//               "cullingMode": "AlwaysAnimate", "speed": 1, "unscaledTime": false }
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseBinding.h"
#include "engine/core/Component.h"

namespace Velmora::Engine {

enum class AnimatorCullingMode { AlwaysAnimate, CullCompletely };

struct AnimatorStateInfo {
  std::string name;  // empty when there is no state
  // Play time over the clip's length: 1 when it has played once; a looping
  // state keeps counting (2.5 = half-way through the third loop).
  float normalizedTime = 0.0F;
  float length = 0.0F;  // seconds of the clip
  float speed = 1.0F;
  bool loop = false;
  bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator final : public Behaviour {
 public:
  // --- controller
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Loads the named controller; false (logged) when it cannot.
  bool SetController(const std::string& assetName);
  const AnimatorController* Controller() const { return m_controller.get(); }
  const std::string& ControllerName() const { return m_controllerName; }

  // --- playing
  // Starts the state at once from `normalizedTime` (0 = its beginning).
  void Play(std::string_view stateName, float normalizedTime = 0.0F);
  // Blends from what shows now into the state over `seconds`.
  void CrossFade(std::string_view stateName, float seconds, float normalizedTime = 0.0F);
  AnimatorStateInfo GetCurrentStateInfo() const;
  // The state being faded into; an empty name when not in a transition.
  AnimatorStateInfo GetNextStateInfo() const;
  bool IsInTransition() const { return m_fade.has_value(); }

  // --- parameters (an unknown name or a wrong kind is warned about once and ignored)
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // Stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // --- settings
  bool ApplyRootMotion() const { return m_applyRootMotion; }
  void SetApplyRootMotion(bool apply);
  AnimatorCullingMode CullingMode() const { return m_cullingMode; }
  void SetCullingMode(AnimatorCullingMode mode) { m_cullingMode = mode; }
  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  bool UnscaledTime() const { return m_unscaledTime; }
  void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }
  // Finds the animated children again and takes their present values as rest (after the model changed).
  void Rebind() { m_bindDirty = true; }

  // While an event is being raised: the event (with its data); null otherwise.
  const AnimationEvent* CurrentEvent() const { return m_currentEvent; }

  // One frame of `seconds` (the animation system calls it after Update).
  void Advance(float seconds);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(Fields<Animator>& f);

 private:
  struct Playback {
    int state = -1;
    double time = 0.0;  // seconds into the clip, not wrapped
    bool fresh = true;  // nothing played yet: a moment at `time` itself still counts
  };
  struct Fade {
    Playback target;
    float duration = 0.0F;
    float elapsed = 0.0F;
    bool fromSnapshot = false;  // interrupted a fade: blends from the pose frozen then
  };

  void AssignController(std::shared_ptr<const AnimatorController> controller, std::string name);
  const AnimatorState* StateAt(int index) const;
  float NormalizedTime(const Playback& playback) const;
  AnimatorStateInfo Info(const Playback& playback) const;
  void ResetToEntry();
  void EnsureBound();
  void AdvancePlayback(Playback& playback, double seconds);
  void SamplePlayback(const Playback& playback, Pose& out) const;
  void ComputePose(Pose& out);
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void EvaluateTransitions();
  void BeginFade(int state, float seconds, float normalizedTime);
  void DeliverEvents();
  int ParameterIndex(std::string_view name, std::initializer_list<AnimatorParameterKind> kinds, const char* use) const;

  std::shared_ptr<const AnimatorController> m_controller;
  std::string m_controllerName;
  bool m_applyRootMotion = true;
  AnimatorCullingMode m_cullingMode = AnimatorCullingMode::AlwaysAnimate;
  float m_speed = 1.0F;
  bool m_unscaledTime = false;

  std::vector<float> m_parameters;
  Playback m_current;
  std::optional<Fade> m_fade;
  Pose m_snapshot;
  PoseBinding m_binding;
  Pose m_rest;
  Pose m_scratchFrom;
  Pose m_scratchTo;
  Pose m_pose;
  bool m_bindDirty = true;
  std::vector<const AnimationEvent*> m_pending;
  const AnimationEvent* m_currentEvent = nullptr;
  std::uint64_t m_generation = 0;  // bumped whenever the playback is replaced
  mutable std::set<std::string, std::less<>> m_warned;
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::AnimatorCullingMode> {
  static constexpr std::array names{"AlwaysAnimate", "CullCompletely"};
};
