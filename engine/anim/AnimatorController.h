// An animator controller: the state machine an animator plays. A data asset:
//
//   { "type": "AnimatorController",
//     "parameters": [ { "name": "state", "kind": "Int" }, { "name": "hide", "kind": "Trigger" },
//                     { "name": "IsIn", "kind": "Bool", "default": 0 } ],
//     "entry": "Idle",
//     "states": [ { "name": "Idle", "clip": "Girl_Idle" },
//                 { "name": "Walk", "clip": "Girl_Walk", "speed": 1.2 },
//                 { "name": "Wave", "clip": "Girl_Wave", "loop": false } ],
//     "transitions": [
//       { "anyState": true, "to": "Walk", "duration": 0.25,
//         "conditions": [ { "parameter": "state", "mode": "Equals", "threshold": 1 } ] },
//       { "from": "Wave", "to": "Idle", "exitTime": 1.0, "duration": 0.2 } ] }
//
// A transition leaves from one state ("from") or from any state ("anyState"),
// when all its conditions hold and, with an exit time, once the state has
// played that far (normalized time). Durations are in seconds. The entry
// defaults to the first state; a state loops as its clip does unless it says.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Velmora::Engine {

enum class AnimatorParameterKind { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterKind kind = AnimatorParameterKind::Float;
  float defaultValue = 0.0F;  // bools and triggers: non-zero is set
  static void Describe(Fields<AnimatorParameter>& f) {
    f.Field("name", &AnimatorParameter::name)
        .Field("kind", &AnimatorParameter::kind)
        .Field("default", &AnimatorParameter::defaultValue);
  }
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0F;
  int parameterIndex = -1;  // filled when loaded
  static void Describe(Fields<AnimatorCondition>& f) {
    f.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
  }
};

struct AnimatorState {
  std::string name;
  AssetRef<AnimationClip> clip;  // none: a state that holds the pose
  float speed = 1.0F;
  std::optional<bool> loop;  // none: as the clip says
  // Filled when loaded.
  std::shared_ptr<const AnimationClip> motion;

  bool Loops() const { return loop.value_or(motion != nullptr && motion->loop); }
  float Length() const { return motion != nullptr ? motion->Length() : 0.0F; }
  static void Describe(Fields<AnimatorState>& f) {
    f.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("loop", &AnimatorState::loop);
  }
};

struct AnimatorTransition {
  std::string from;
  bool anyState = false;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // normalized time of the source state
  float duration = 0.0F;          // seconds of cross-fade
  float offset = 0.0F;            // normalized time the target starts at
  bool canTransitionToSelf = false;
  // Filled when loaded.
  int fromIndex = -1;
  int toIndex = -1;
  static void Describe(Fields<AnimatorTransition>& f) {
    f.Field("from", &AnimatorTransition::from)
        .Field("anyState", &AnimatorTransition::anyState)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("offset", &AnimatorTransition::offset)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
  }
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::string entry;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  int EntryState() const { return m_entry; }
  // Indices into `transitions`, in file order: those from any state, and those from one state.
  const std::vector<int>& AnyStateTransitions() const { return m_anyState; }
  const std::vector<int>& TransitionsFrom(int state) const;
  // Every clip the states play, once each.
  const std::vector<const AnimationClip*>& Clips() const { return m_clips; }

  static void Describe(Fields<AnimatorController>& f) {
    f.Field("parameters", &AnimatorController::parameters)
        .Field("entry", &AnimatorController::entry)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions);
  }
  // Resolves names to indices and loads the clips; problems name the field.
  void OnLoaded(ReadContext& ctx);

 private:
  int m_entry = -1;
  std::vector<int> m_anyState;
  std::vector<std::vector<int>> m_from;
  std::vector<const AnimationClip*> m_clips;
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::AnimatorParameterKind> {
  static constexpr std::array names{"Float", "Int", "Bool", "Trigger"};
};
template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::AnimatorConditionMode> {
  static constexpr std::array names{"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};
};
