// One step of an automation script, and the conditions that expectations and
// waits check. A step begins between two frames and may run over several;
// every result names what was expected and what was found, so that a failing
// script says why.
#pragma once

#include <string>
#include <utility>

namespace Velmora::App {

class ScriptContext;

struct StepResult {
  enum class State { Running, Passed, Failed };
  State state = State::Passed;
  std::string expected;
  std::string found;

  static StepResult Running() { return {State::Running, {}, {}}; }
  static StepResult Passed() { return {State::Passed, {}, {}}; }
  static StepResult Failed(std::string expected, std::string found) {
    return {State::Failed, std::move(expected), std::move(found)};
  }
};

class Step {
 public:
  virtual ~Step() = default;
  // Called once, between frames, when the step's turn comes.
  virtual StepResult Begin(ScriptContext& context) = 0;
  // Called after every frame while the step is running.
  virtual StepResult Advance(ScriptContext& /*context*/) { return StepResult::Passed(); }
};

struct ConditionResult {
  bool holds = false;
  std::string expected;  // "scene 'Room'"
  std::string found;     // "scene 'Loading'"
};

class Condition {
 public:
  virtual ~Condition() = default;
  virtual ConditionResult Check(ScriptContext& context) const = 0;
};

}  // namespace Velmora::App
