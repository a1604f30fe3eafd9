// Reads the fields of one script step (or of a condition nested in it) and
// reports a bad or missing field as a ScriptError that names the step number,
// the step kind and the field. Every field a step does not read is an error
// too, so that a misspelt field never goes unnoticed.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>

#include "app/automation/PointerTarget.h"
#include "engine/core/Math.h"

namespace Velmora::App {

// A JSON value as a message shows it: compact, and cut short past a line.
std::string ShortJson(const nlohmann::json& value);

class StepReader {
 public:
  StepReader(const nlohmann::json& object, int stepNumber, std::string kind, std::string prefix = "");

  int StepNumber() const { return m_stepNumber; }
  const std::string& Kind() const { return m_kind; }
  const nlohmann::json& Json() const { return m_object; }
  bool Has(const std::string& field) const { return m_object.contains(field); }

  std::string String(const std::string& field);
  std::optional<std::string> OptionalString(const std::string& field);
  bool Bool(const std::string& field, bool fallback);
  std::optional<bool> OptionalBool(const std::string& field);
  // Finite numbers; the bounds are inclusive.
  double Number(const std::string& field, double min, double max);
  std::optional<double> OptionalNumber(const std::string& field, double min, double max);
  // Whole numbers only (2, not 2.5).
  long long Integer(const std::string& field, long long min, long long max);
  std::optional<long long> OptionalInteger(const std::string& field, long long min, long long max);
  // [x, y]
  Engine::Vector2 Point(const std::string& field);
  std::optional<Engine::Vector2> OptionalPoint(const std::string& field);
  // Any JSON value (marked as read).
  const nlohmann::json& Value(const std::string& field);
  std::optional<nlohmann::json> OptionalValue(const std::string& field);
  // A point field or an object field (exactly one), with an optional offset field.
  PointerTarget Target(const std::string& pointField, const std::string& objectField, const std::string& offsetField);
  std::optional<PointerTarget> OptionalTarget(const std::string& pointField, const std::string& objectField,
                                              const std::string& offsetField);
  // A reader over an object-valued field, whose errors name "field.inner".
  StepReader Nested(const std::string& field);

  // Marks a field as read without reading it.
  void Accept(const std::string& field) { m_used.insert(field); }
  // Throws for the first field nobody read; `what` says what the fields belong to.
  void RejectUnread(const std::string& what = "a field of this step") const;
  [[noreturn]] void Fail(const std::string& field, const std::string& message) const;
  [[noreturn]] void FailStep(const std::string& message) const;

 private:
  const nlohmann::json& Require(const std::string& field);
  const nlohmann::json* Find(const std::string& field);
  std::string Where() const;

  const nlohmann::json& m_object;
  int m_stepNumber = 0;
  std::string m_kind;
  std::string m_prefix;
  std::set<std::string> m_used;
};

}  // namespace Velmora::App
