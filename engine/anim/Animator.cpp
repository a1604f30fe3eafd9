/*
 * Plays a controller's states on an object. Each frame Advance moves the playback times and
 * collects the events passed, lets a transition start, computes and applies the pose, and raises
 * the events last. What plays is held in m_current plus, during a blend, m_fade; Play, CrossFade
 * and ResetToEntry replace it and bump m_generation, which stops an event delivery under way.
 * Parameters of all kinds are floats in m_parameters, in the order of the controller's own list.
 * Poses line up with the slots of m_binding, so EnsureBound has to run before one is computed.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AssetField.h"
#include "engine/anim/Playhead.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Visibility.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(Animator, "Animator")

namespace {
// Fades count as done within this much of their duration (frame times add up in floats).
constexpr float kFadeSlack = 1e-5F;
}  // namespace

void Animator::Describe(Fields<Animator>& f) {
  AssetField(f, "controller", &Animator::AssignController, &Animator::m_controller, &Animator::m_controllerName)
      .Field("applyRootMotion", &Animator::m_applyRootMotion)
      .Field("cullingMode", &Animator::m_cullingMode)
      .Field("speed", &Animator::m_speed)
      .Field("unscaledTime", &Animator::m_unscaledTime);
}

// ------------------------------------------------------------ controller

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  AssignController(std::move(controller), {});
}

// The new controller must be in place before ResetToEntry, which reads its parameter defaults and
// entry state. Binding is put off until EnsureBound.
void Animator::AssignController(std::shared_ptr<const AnimatorController> controller, std::string name) {
  m_controller = std::move(controller);
  m_controllerName = std::move(name);
  m_binding.Clear();
  m_bindDirty = true;
  ResetToEntry();
}

// When the load fails, the present controller plays on untouched.
bool Animator::SetController(const std::string& assetName) {
  auto controller = AssetDatabase::Load<AnimatorController>(assetName);
  if (!controller) {
    Log::Error("animator of '{}': no usable controller '{}'", GetTransform().Path(), assetName);
    return false;
  }
  AssignController(std::move(controller), assetName);
  return true;
}

// Pending events are pointers into the clips of the controller that was playing, so they are
// dropped here. Without a controller the state stays -1, for which StateAt gives null, and there
// are no parameters.
void Animator::ResetToEntry() {
  m_parameters.clear();
  m_fade.reset();
  m_current = Playback{};
  m_pending.clear();
  ++m_generation;
  if (!m_controller) return;
  for (const auto& p : m_controller->parameters) m_parameters.push_back(p.defaultValue);
  m_current.state = m_controller->EntryState();
}

void Animator::SetApplyRootMotion(bool apply) {
  // Setting the same value again must not rebind, since that would take the values showing now as
  // the new rest pose.
  if (apply == m_applyRootMotion) return;
  m_applyRootMotion = apply;
  m_bindDirty = true;
}

// Binds only when something marked the binding dirty, and leaves the mark set while there is no
// controller, so the work is done once one arrives.
void Animator::EnsureBound() {
  if (!m_bindDirty || !m_controller) return;
  m_bindDirty = false;
  m_binding.Bind(GetTransform(), m_controller->Clips(), m_applyRootMotion);
  m_rest = m_binding.RestPose();
  // A snapshot taken against the old slots would not line up.
  if (m_fade && m_fade->fromSnapshot) m_snapshot = m_rest;
}

// ------------------------------------------------------------ playing

const AnimatorState* Animator::StateAt(int index) const {
  if (!m_controller || index < 0 || static_cast<size_t>(index) >= m_controller->states.size()) return nullptr;
  return &m_controller->states[static_cast<size_t>(index)];
}

float Animator::NormalizedTime(const Playback& playback) const {
  const AnimatorState* state = StateAt(playback.state);
  if (state == nullptr) return 0.0F;
  const float length = state->Length();
  // A state without motion has played through as soon as it starts.
  if (length <= 0.0F) return 1.0F;
  // The time is not wrapped: 3 seconds into a 2-second loop gives 1.5, not 0.5.
  return static_cast<float>(playback.time / length);
}

AnimatorStateInfo Animator::Info(const Playback& playback) const {
  AnimatorStateInfo info;
  const AnimatorState* state = StateAt(playback.state);
  if (state == nullptr) return info;
  info.name = state->name;
  info.normalizedTime = NormalizedTime(playback);
  info.length = state->Length();
  info.speed = state->speed;
  info.loop = state->Loops();
  return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const { return Info(m_current); }

AnimatorStateInfo Animator::GetNextStateInfo() const { return m_fade ? Info(m_fade->target) : AnimatorStateInfo{}; }

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const int state = m_controller ? m_controller->FindState(stateName) : -1;
  if (state < 0) {
    Log::Warning("animator of '{}' has no state '{}'", GetTransform().Path(), stateName);
    return;
  }
  // Tells a DeliverEvents loop that is calling this from a handler to drop its remaining events.
  ++m_generation;
  m_fade.reset();
  // The start is turned into seconds: 0.5 of a 2-second clip starts at 1.0.
  m_current = Playback{state, static_cast<double>(normalizedTime) * StateAt(state)->Length(), true};
}

void Animator::CrossFade(std::string_view stateName, float seconds, float normalizedTime) {
  const int state = m_controller ? m_controller->FindState(stateName) : -1;
  if (state < 0) {
    Log::Warning("animator of '{}' has no state '{}'", GetTransform().Path(), stateName);
    return;
  }
  ++m_generation;
  BeginFade(state, seconds, normalizedTime);
}

// Shared by CrossFade and fired transitions. Only CrossFade bumps the generation, because
// transitions are evaluated before DeliverEvents reads it. A duration of zero or less switches at
// once, so a stored fade has a positive duration and ComputePose can divide by it.
void Animator::BeginFade(int state, float seconds, float normalizedTime) {
  Playback target{state, static_cast<double>(normalizedTime) * StateAt(state)->Length(), true};
  if (seconds <= 0.0F) {
    m_fade.reset();
    m_current = target;
    return;
  }
  bool fromSnapshot = false;
  if (m_fade) {
    // Interrupting a fade: blend on from exactly what shows now.
    EnsureBound();
    // Has to run while m_fade still describes the old blend, which is overwritten below.
    ComputePose(m_snapshot);
    fromSnapshot = true;
  }
  m_fade = Fade{target, seconds, 0.0F, fromSnapshot};
}

void Animator::AdvancePlayback(Playback& playback, double seconds) {
  const AnimatorState* state = StateAt(playback.state);
  if (state == nullptr) return;
  // `seconds` already includes the animator's speed, and the state's speed multiplies it again: a
  // 0.1 s frame at animator speed 2 and state speed 0.5 moves the playhead 0.1 s.
  const double from = playback.time;
  const double to = from + seconds * state->speed;
  if (state->motion) {
    // Event times and events share their order, so the index of a passed time picks the event.
    // Only pointers are queued; DeliverEvents raises them once the pose is applied.
    const auto& events = state->motion->events;
    ForEachPassed(state->motion->EventTimes(), state->Length(), state->Loops(), PlayheadStep{from, to, playback.fresh},
                  [&](size_t i) { m_pending.push_back(&events[i]); });
  }
  playback.time = to;
  playback.fresh = false;
}

void Animator::SamplePlayback(const Playback& playback, Pose& out) const {
  // A state without motion, or no state at all, therefore shows the plain rest pose.
  out = m_rest;
  const AnimatorState* state = StateAt(playback.state);
  if (state != nullptr && state->motion)
    m_binding.Sample(*state->motion, state->motion->ClipTime(playback.time, state->Loops()), out);
}

void Animator::ComputePose(Pose& out) {
  if (!m_fade) {
    SamplePlayback(m_current, out);
    return;
  }
  // The frozen pose is copied to scratch first because `out` may be m_snapshot itself, as when
  // BeginFade interrupts a fade that already started from a snapshot.
  if (m_fade->fromSnapshot)
    m_scratchFrom = m_snapshot;
  else
    SamplePlayback(m_current, m_scratchFrom);
  SamplePlayback(m_fade->target, m_scratchTo);
  // The weight runs from 0 to 1: 0.1 s into a 0.4 s fade shows a quarter of the target.
  m_binding.Blend(m_scratchFrom, m_scratchTo, m_fade->elapsed / m_fade->duration, out);
}

// ------------------------------------------------------------ transitions

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  // All conditions must hold, and an empty list holds, which lets a transition fire on its exit
  // time alone. An index that was not resolved counts as not holding, so the code that spends
  // triggers can index without checking again.
  for (const auto& c : transition.conditions) {
    if (c.parameterIndex < 0 || static_cast<size_t>(c.parameterIndex) >= m_parameters.size()) return false;
    const float value = m_parameters[static_cast<size_t>(c.parameterIndex)];
    const bool holds = [&] {
      switch (c.mode) {
        case AnimatorConditionMode::If:
          return value != 0.0F;
        case AnimatorConditionMode::IfNot:
          return value == 0.0F;
        case AnimatorConditionMode::Greater:
          return value > c.threshold;
        case AnimatorConditionMode::Less:
          return value < c.threshold;
        case AnimatorConditionMode::Equals:
          // Integers are stored as floats, which hold whole numbers exactly up to 16,777,216, so
          // an exact comparison fits them. ModeFits reports this mode on parameters of other
          // kinds.
          return value == c.threshold;
        case AnimatorConditionMode::NotEqual:
          return value != c.threshold;
      }
      return false;
    }();
    if (!holds) return false;
  }
  return true;
}

void Animator::EvaluateTransitions() {
  // Triggers read by transitions that did not fire stay set for a later frame.
  const auto fire = [this](const AnimatorTransition& t) {
    // The triggers it used are spent.
    for (const auto& c : t.conditions)
      if (m_controller->parameters[static_cast<size_t>(c.parameterIndex)].kind == AnimatorParameterKind::Trigger)
        m_parameters[static_cast<size_t>(c.parameterIndex)] = 0.0F;
    BeginFade(t.toIndex, t.duration, t.offset);
  };
  // During a fade, any-state transitions are judged by the state being faded into. This may refer
  // into m_fade, which BeginFade replaces, so the function returns as soon as one has fired. At
  // most one fires per call, and the earlier in the list wins.
  const Playback& heading = m_fade ? m_fade->target : m_current;
  for (int index : m_controller->AnyStateTransitions()) {
    const AnimatorTransition& t = m_controller->transitions[static_cast<size_t>(index)];
    // Without this test, a Bool that stays true would start the same fade anew every frame.
    if (t.toIndex == heading.state && !t.canTransitionToSelf) continue;
    if (t.exitTime && NormalizedTime(heading) < *t.exitTime) continue;
    if (ConditionsHold(t)) return fire(t);
  }
  // A fade runs to its end unless an any-state transition interrupts it.
  if (m_fade) return;
  for (int index : m_controller->TransitionsFrom(m_current.state)) {
    const AnimatorTransition& t = m_controller->transitions[static_cast<size_t>(index)];
    // An exit time is a threshold, not a moment in each loop: with 0.9, a looping state qualifies
    // from 0.9 on and still does at 1.2, so a condition that turns true later fires at once.
    if (t.exitTime && NormalizedTime(m_current) < *t.exitTime) continue;
    if (ConditionsHold(t)) return fire(t);
  }
}

// ------------------------------------------------------------ the frame

void Animator::Advance(float seconds) {
  // The order below matters: time moves first, transitions then see the new time, and the pose
  // comes after them so that a zero-duration transition shows its new state in this same frame.
  if (!m_controller) return;
  EnsureBound();
  // Transitions are not evaluated while culled either, so a trigger set meanwhile waits until the
  // object is visible.
  if (m_cullingMode == AnimatorCullingMode::CullCompletely &&
      !GetWorld().GetSystem<Visibility>().IsVisible(GetGameObject()))
    return;
  // A negative speed holds the playback still instead of running it backwards.
  const double dt = std::max(0.0, static_cast<double>(seconds) * m_speed);
  m_pending.clear();
  if (m_fade) {
    // In a fade from a snapshot the old state no longer shows, so its time stands still and it
    // raises no events. Otherwise both sides move on and both raise theirs.
    if (!m_fade->fromSnapshot) AdvancePlayback(m_current, dt);
    AdvancePlayback(m_fade->target, dt);
    m_fade->elapsed += static_cast<float>(dt);
    // With a 0.4 s fade, 0.399995 s counts as done. The target keeps the time it reached while
    // blending, so the state plays on without a jump.
    if (m_fade->elapsed >= m_fade->duration - kFadeSlack) {
      m_current = m_fade->target;
      m_fade.reset();
    }
  } else {
    AdvancePlayback(m_current, dt);
  }
  EvaluateTransitions();
  ComputePose(m_pose);
  m_binding.Apply(m_pose);
  // Must stay last, since a handler may destroy this animator.
  DeliverEvents();
}

void Animator::DeliverEvents() {
  if (m_pending.empty()) return;
  // Handlers may replace the controller, disable or destroy the animator.
  auto keepSelf = shared_from_this();
  // The queued event pointers lead into clips that the controller's states own, so the controller
  // has to outlive the loop.
  auto keepController = m_controller;
  const std::uint64_t generation = m_generation;
  // Moved to a local list, because a handler that resets the animator clears m_pending.
  const auto events = std::move(m_pending);
  m_pending.clear();
  // A handler that disables the animator also ends the loop; the remaining events are lost, not
  // kept for when it is enabled again.
  for (const AnimationEvent* event : events) {
    // Events still due from a playback that a handler replaced are dropped.
    if (IsDestroyed() || !IsActiveAndEnabled() || m_generation != generation) break;
    // Gathered afresh for each event and held as references, since a handler may add, remove or
    // destroy components.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : GetGameObject().Components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b != nullptr && b != this) receivers.emplace_back(b);
    m_currentEvent = event;
    for (const auto& receiver : receivers) {
      Behaviour* b = receiver.Get();
      if (b == nullptr || !b->IsActiveAndEnabled()) continue;
      GetWorld().Guard(*b, "OnAnimationEvent", [b, event] { b->OnAnimationEvent(event->name); });
    }
    m_currentEvent = nullptr;
  }
}

// ------------------------------------------------------------ parameters

int Animator::ParameterIndex(std::string_view name, std::initializer_list<AnimatorParameterKind> kinds,
                             const char* use) const {
  // The typed setters and getters all look up through here. An index that is not -1 lies within
  // m_parameters, so they use it unchecked.
  const int index = m_controller ? m_controller->FindParameter(name) : -1;
  // Warnings are remembered by name and use, so one bad name passed to both SetFloat and GetFloat
  // is logged once for each. The record is kept when the controller changes.
  const auto warnOnce = [&](const std::string& message) {
    if (m_warned.insert(std::string(name) + "|" + use).second)
      Log::Warning("animator of '{}': {}", GetTransform().Path(), message);
  };
  if (index < 0) {
    warnOnce(fmt::format("no parameter '{}'", name));
    return -1;
  }
  const AnimatorParameterKind kind = m_controller->parameters[static_cast<size_t>(index)].kind;
  if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
    warnOnce(fmt::format("parameter '{}' is of kind {}; {} does not apply", name,
                         EnumNames<AnimatorParameterKind>::names[static_cast<size_t>(kind)], use));
    return -1;
  }
  if (static_cast<size_t>(index) >= m_parameters.size()) return -1;
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = ParameterIndex(name, {AnimatorParameterKind::Float}, "SetFloat"); i >= 0)
    m_parameters[static_cast<size_t>(i)] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = ParameterIndex(name, {AnimatorParameterKind::Int}, "SetInteger"); i >= 0)
    m_parameters[static_cast<size_t>(i)] = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = ParameterIndex(name, {AnimatorParameterKind::Bool}, "SetBool"); i >= 0)
    m_parameters[static_cast<size_t>(i)] = value ? 1.0F : 0.0F;
}
void Animator::SetTrigger(std::string_view name) {
  if (int i = ParameterIndex(name, {AnimatorParameterKind::Trigger}, "SetTrigger"); i >= 0)
    m_parameters[static_cast<size_t>(i)] = 1.0F;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = ParameterIndex(name, {AnimatorParameterKind::Trigger}, "ResetTrigger"); i >= 0)
    m_parameters[static_cast<size_t>(i)] = 0.0F;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = ParameterIndex(name, {AnimatorParameterKind::Float}, "GetFloat");
  return i >= 0 ? m_parameters[static_cast<size_t>(i)] : 0.0F;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = ParameterIndex(name, {AnimatorParameterKind::Int}, "GetInteger");
  return i >= 0 ? static_cast<int>(m_parameters[static_cast<size_t>(i)]) : 0;
}
bool Animator::GetBool(std::string_view name) const {
  // A trigger reads as true from the time it is set until a transition spends it or it is reset.
  const int i = ParameterIndex(name, {AnimatorParameterKind::Bool, AnimatorParameterKind::Trigger}, "GetBool");
  return i >= 0 && m_parameters[static_cast<size_t>(i)] != 0.0F;
}
bool Animator::HasParameter(std::string_view name) const {
  // Does not warn, so it suits asking about optional parameters.
  return m_controller != nullptr && m_controller->FindParameter(name) >= 0;
}

// ------------------------------------------------------------ hooks

void Animator::Awake() { GetWorld().GetSystem<AnimationSystem>().Add(*this); }

// When only the object was hidden, the component's own enabled flag is still set, which tells the
// two cases apart.
void Animator::OnDisable() {
  // Disabled, it holds; hidden with its object, it starts over when shown again.
  if (Enabled() && !IsDestroyPending()) ResetToEntry();
}

void Animator::OnDestroy() {
  if (auto* system = GetWorld().FindSystem<AnimationSystem>()) system->Remove(*this);
}

}  // namespace Velmora::Engine
