// The kinds of script step, by name. An action ("do": "tap") makes a Step; a
// condition ("expect": "scene", or the "until" of a wait) makes a Condition.
// Each kind registers itself in its own source file, so a step that needs a
// module (the UI's texts, the saved values) lives next to its lookups:
//   VELMORA_REGISTER_SCRIPT_ACTION("tap", [](StepReader& r) { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/automation/Step.h"
#include "app/automation/StepReader.h"

namespace Velmora::App {

class StepRegistry {
 public:
  using ActionFactory = std::function<std::unique_ptr<Step>(StepReader&)>;
  using ConditionFactory = std::function<std::unique_ptr<Condition>(StepReader&)>;

  static bool RegisterAction(const std::string& name, ActionFactory factory);
  static bool RegisterCondition(const std::string& name, ConditionFactory factory);
  static const ActionFactory* FindAction(const std::string& name);
  static const ConditionFactory* FindCondition(const std::string& name);
  static std::vector<std::string> ActionNames();
  static std::vector<std::string> ConditionNames();

  // Reads the condition named by `reader`'s "expect" field, with all its fields.
  static std::unique_ptr<Condition> ReadCondition(StepReader& reader);
};

}  // namespace Velmora::App

#define VELMORA_SCRIPT_CONCAT_INNER(a, b) a##b
#define VELMORA_SCRIPT_CONCAT(a, b) VELMORA_SCRIPT_CONCAT_INNER(a, b)
#define VELMORA_REGISTER_SCRIPT_ACTION(Name, Factory)                                                                  \
  namespace {                                                                                                          \
  [[maybe_unused]] const bool VELMORA_SCRIPT_CONCAT(velmoraScriptAction_,                                              \
                                                    __LINE__) = ::Velmora::App::StepRegistry::RegisterAction(Name,     \
                                                                                                             Factory); \
  }
#define VELMORA_REGISTER_SCRIPT_CONDITION(Name, Factory)                                 \
  namespace {                                                                            \
  [[maybe_unused]] const bool VELMORA_SCRIPT_CONCAT(velmoraScriptCondition_, __LINE__) = \
      ::Velmora::App::StepRegistry::RegisterCondition(Name, Factory);                    \
  }
