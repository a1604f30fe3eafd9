/*
 * Keeps two maps from name to factory, one for actions and one for conditions. Registration fills
 * them, the Find methods look names up, and ReadCondition joins lookup and construction: it takes
 * the name from the reader, lets the factory read the fields of its kind, then rejects leftovers.
 */
#include "app/automation/StepRegistry.h"

#include <fmt/format.h>

#include <map>

namespace Velmora::App {

namespace {
struct Kinds {
  std::map<std::string, StepRegistry::ActionFactory> actions;
  std::map<std::string, StepRegistry::ConditionFactory> conditions;
};
// Built on first call, so registrations that run during static initialization work whatever the
// order of the source files.
Kinds& K() {
  static Kinds kinds;
  return kinds;
}
template <class Map>
std::vector<std::string> NamesOf(const Map& map) {
  std::vector<std::string> names;
  for (const auto& [name, factory] : map) names.push_back(name);
  return names;
}
}  // namespace

bool StepRegistry::RegisterAction(const std::string& name, ActionFactory factory) {
  // emplace keeps the first factory under a name; a repeat changes nothing and returns false.
  return K().actions.emplace(name, std::move(factory)).second;
}

bool StepRegistry::RegisterCondition(const std::string& name, ConditionFactory factory) {
  return K().conditions.emplace(name, std::move(factory)).second;
}

const StepRegistry::ActionFactory* StepRegistry::FindAction(const std::string& name) {
  const auto it = K().actions.find(name);
  // Map nodes stay put, so the pointer survives later registrations.
  return it == K().actions.end() ? nullptr : &it->second;
}

const StepRegistry::ConditionFactory* StepRegistry::FindCondition(const std::string& name) {
  const auto it = K().conditions.find(name);
  return it == K().conditions.end() ? nullptr : &it->second;
}

std::vector<std::string> StepRegistry::ActionNames() { return NamesOf(K().actions); }
std::vector<std::string> StepRegistry::ConditionNames() { return NamesOf(K().conditions); }

std::unique_ptr<Condition> StepRegistry::ReadCondition(StepReader& reader) {
  const std::string name = reader.String("expect");
  const ConditionFactory* factory = FindCondition(name);
  // The dereference below relies on Fail not returning.
  if (factory == nullptr)
    reader.Fail("expect",
                fmt::format("names no known expectation '{}' (known: {})", name, fmt::join(ConditionNames(), ", ")));
  reader.Accept("note");
  auto condition = (*factory)(reader);
  reader.RejectUnread();
  return condition;
}

}  // namespace Velmora::App
