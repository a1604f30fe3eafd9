// A step that does one thing between two frames and is done.
#pragma once

#include <functional>
#include <utility>

#include "app/automation/Step.h"

namespace Velmora::App {

class InstantStep final : public Step {
 public:
  explicit InstantStep(std::function<void(ScriptContext&)> action) : m_action(std::move(action)) {}
  StepResult Begin(ScriptContext& context) override {
    m_action(context);
    return StepResult::Passed();
  }

 private:
  std::function<void(ScriptContext&)> m_action;
};

}  // namespace Velmora::App
