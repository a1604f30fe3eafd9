/*
 * Finds a controller's states and parameters by name and, in OnLoaded, checks the data and turns
 * its names into indices. Problems go to the ReadContext and checking continues, so one load can
 * report several. The results are the entry state, the list of distinct clips, and the transitions
 * grouped by source state, which Animator then follows by index. Those indices are positions in
 * the lists, so reordering states, parameters or transitions makes them stale until OnLoaded runs
 * again.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <set>

namespace Velmora::Engine {

VELMORA_REGISTER_DATA_ASSET(AnimatorController, "AnimatorController")

int AnimatorController::FindState(std::string_view name) const {
  // The first match wins; -1 means there is none.
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::vector<int>& AnimatorController::TransitionsFrom(int state) const {
  // A shared empty list lets the function return a reference even for state -1, so an animator
  // without a state simply finds nothing to follow.
  static const std::vector<int> none;
  if (state < 0 || static_cast<size_t>(state) >= m_from.size()) return none;
  return m_from[static_cast<size_t>(state)];
}

namespace {
std::string Indexed(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// Which comparisons make sense for a parameter of each kind.
bool ModeFits(AnimatorParameterKind kind, AnimatorConditionMode mode) {
  // A trigger can only be tested for being set. Float has no Equals or NotEqual, since rounding
  // makes exact matches unreliable.
  switch (kind) {
    case AnimatorParameterKind::Trigger:
      return mode == AnimatorConditionMode::If;
    case AnimatorParameterKind::Bool:
      return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    case AnimatorParameterKind::Int:
      return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
    case AnimatorParameterKind::Float:
      return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
  }
  return false;
}
}  // namespace

void AnimatorController::OnLoaded(ReadContext& ctx) {
  std::set<std::string> seen;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const std::string at = Indexed("parameters", i);
    if (parameters[i].name.empty())
      ctx.ErrorAt(at + ".name", "a parameter needs a name");
    else if (!seen.insert(parameters[i].name).second)
      ctx.ErrorAt(at + ".name", "a second parameter named '" + parameters[i].name + "'");
  }

  // Cleared so that a state may share its name with a parameter; only repeats within one list are
  // errors.
  seen.clear();
  m_clips.clear();
  if (states.empty()) ctx.ErrorAt("states", "a controller needs at least one state");
  for (size_t i = 0; i < states.size(); ++i) {
    AnimatorState& state = states[i];
    const std::string at = Indexed("states", i);
    if (state.name.empty())
      ctx.ErrorAt(at + ".name", "a state needs a name");
    else if (!seen.insert(state.name).second)
      ctx.ErrorAt(at + ".name", "a second state named '" + state.name + "'");
    if (state.speed < 0.0F) ctx.ErrorAt(at + ".speed", "the speed cannot be negative");
    state.motion.reset();
    // A missing clip is reported by the name's own check; a broken one by its file.
    if (state.clip && AssetDatabase::Find(AssetKind::Data, state.clip.name)) {
      state.motion = AssetDatabase::Load<AnimationClip>(state.clip.name, ctx.Report());
      if (!state.motion) ctx.ErrorAt(at + ".clip", "the clip '" + state.clip.name + "' cannot be loaded");
    }
    // States that share a clip list it once. The pointers stay valid because each state's `motion`
    // keeps its clip alive.
    if (state.motion && std::find(m_clips.begin(), m_clips.end(), state.motion.get()) == m_clips.end())
      m_clips.push_back(state.motion.get());
  }

  // The first state is the default entry. A named entry replaces it, and an unknown name leaves -1
  // along with the error.
  m_entry = states.empty() ? -1 : 0;
  if (!entry.empty()) {
    m_entry = FindState(entry);
    if (m_entry < 0) ctx.ErrorAt("entry", "no state named '" + entry + "'");
  }

  m_anyState.clear();
  // One list per state, sized before the loop because transitions are filed by state index.
  m_from.assign(states.size(), {});
  for (size_t i = 0; i < transitions.size(); ++i) {
    AnimatorTransition& t = transitions[i];
    const std::string at = Indexed("transitions", i);
    t.fromIndex = -1;
    // True when both sources are given or neither is: anyState with a "from" compares true with
    // true, and no anyState with an empty "from" compares false with false.
    if (t.anyState == !t.from.empty()) {
      ctx.ErrorAt(at, "a transition leaves either \"from\" a state or from \"anyState\"");
    } else if (!t.anyState) {
      t.fromIndex = FindState(t.from);
      if (t.fromIndex < 0) ctx.ErrorAt(at + ".from", "no state named '" + t.from + "'");
    }
    t.toIndex = FindState(t.to);
    if (t.toIndex < 0) ctx.ErrorAt(at + ".to", "no state named '" + t.to + "'");
    if (t.duration < 0.0F) ctx.ErrorAt(at + ".duration", "the duration cannot be negative");
    if (t.conditions.empty() && !t.exitTime)
      ctx.ErrorAt(at, "a transition without conditions needs an exit time, or it would fire every frame");
    for (size_t c = 0; c < t.conditions.size(); ++c) {
      AnimatorCondition& condition = t.conditions[c];
      // Gives paths such as transitions[2].conditions[0], so an error points at the exact entry.
      const std::string cat = at + "." + Indexed("conditions", c);
      condition.parameterIndex = FindParameter(condition.parameter);
      if (condition.parameterIndex < 0) {
        ctx.ErrorAt(cat + ".parameter", "no parameter named '" + condition.parameter + "'");
        // The kind check below would otherwise index the parameters with -1.
        continue;
      }
      const AnimatorParameterKind kind = parameters[static_cast<size_t>(condition.parameterIndex)].kind;
      if (!ModeFits(kind, condition.mode))
        ctx.ErrorAt(cat + ".mode", std::string("'") +
                                       EnumNames<AnimatorConditionMode>::names[static_cast<size_t>(condition.mode)] +
                                       "' does not apply to the " +
                                       EnumNames<AnimatorParameterKind>::names[static_cast<size_t>(kind)] +
                                       " parameter '" + condition.parameter + "'");
    }
    // Indices are added in the order of the data, which is the order Animator tries them in, so an
    // earlier transition takes precedence over a later one. One whose source state is unknown goes
    // into neither list.
    if (t.anyState)
      m_anyState.push_back(static_cast<int>(i));
    else if (t.fromIndex >= 0)
      m_from[static_cast<size_t>(t.fromIndex)].push_back(static_cast<int>(i));
  }
}

}  // namespace Velmora::Engine
