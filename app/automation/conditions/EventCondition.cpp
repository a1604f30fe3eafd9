// A check on the event log: how many records of a type, whose data hold the
// given fields, were recorded (since a step began, or since the start).
//   {"expect": "event", "type": "sdk", "data": {"op": "ShowRewardedAd"}, "sinceStep": 3, "equals": 1}
#include <fmt/format.h>

#include <cmath>

#include "app/automation/CountRule.h"
#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"
#include "engine/core/EventLog.h"

namespace Velmora::App {

namespace {

// Every field of `wanted` is in `actual` with an equal value (objects compare
// field by field, so a check names only what it cares about).
bool Contains(const nlohmann::json& actual, const nlohmann::json& wanted) {
  if (wanted.is_object()) {
    if (!actual.is_object()) return false;
    for (const auto& [key, value] : wanted.items()) {
      const auto it = actual.find(key);
      if (it == actual.end() || !Contains(*it, value)) return false;
    }
    return true;
  }
  if (wanted.is_number() && actual.is_number())
    return std::abs(wanted.get<double>() - actual.get<double>()) <=
           1e-6 * std::max(1.0, std::abs(wanted.get<double>()));
  if (wanted.is_array() && actual.is_array()) {
    if (wanted.size() != actual.size()) return false;
    for (size_t i = 0; i < wanted.size(); ++i)
      if (!Contains(actual[i], wanted[i])) return false;
    return true;
  }
  return actual == wanted;
}

class EventCount final : public Condition {
 public:
  EventCount(std::string type, nlohmann::json data, std::optional<int> sinceStep, CountRule rule)
      : m_type(std::move(type)), m_data(std::move(data)), m_sinceStep(sinceStep), m_rule(rule) {}
  ConditionResult Check(ScriptContext& context) const override {
    const auto& history = Engine::EventLog::History();
    const size_t from = m_sinceStep ? context.EventsBeforeStep(*m_sinceStep) : 0;
    long long count = 0;
    const Engine::EventRecord* last = nullptr;
    for (size_t i = from; i < history.size(); ++i) {
      if (history[i].type != m_type) continue;
      last = &history[i];
      if (Contains(history[i].data, m_data)) ++count;
    }
    std::string expected = fmt::format("a count of {} ('{}' events", m_rule.Describe(), m_type);
    if (!m_data.empty()) expected += " with " + m_data.dump();
    if (m_sinceStep) expected += fmt::format(" since step {}", *m_sinceStep);
    expected += ")";
    std::string found = fmt::format("{}", count);
    if (count == 0 && last != nullptr)
      found += " (the last '" + m_type + "' event was " +
               last->data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ")";
    return {m_rule.Holds(count), expected, found};
  }

 private:
  std::string m_type;
  nlohmann::json m_data;
  std::optional<int> m_sinceStep;
  CountRule m_rule;
};

std::unique_ptr<Condition> ReadEvent(StepReader& reader) {
  std::string type = reader.String("type");
  nlohmann::json data = reader.OptionalValue("data").value_or(nlohmann::json::object());
  if (!data.is_object()) reader.Fail("data", "must be an object of the fields to match, not " + ShortJson(data));
  std::optional<int> sinceStep;
  if (auto since = reader.OptionalInteger("sinceStep", 1, reader.StepNumber())) sinceStep = static_cast<int>(*since);
  CountRule rule = CountRule::Read(reader, CountRule{{}, 1, {}});
  return std::make_unique<EventCount>(std::move(type), std::move(data), sinceStep, rule);
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_CONDITION("event", Velmora::App::ReadEvent)
