/*
 * Turns the JSON fields of a step into typed values and throws a ScriptError at the first bad one.
 * Lookups go through Find, which notes the field name in m_used; RejectUnread later compares that
 * set with the fields present, so it must be called after all reads. The Optional readers return
 * nullopt for an absent field and throw for a wrong one, and the required readers are built on
 * them. Nested makes a reader for an inner object that keeps its own set of read fields.
 */
#include "app/automation/StepReader.h"

#include <climits>
#include <cmath>

#include <fmt/format.h>
#include "app/automation/ScriptError.h"

namespace Velmora::App {

// Text of 61 bytes or more is cut to 57 plus three dots, 60 in all. Bytes that are not UTF-8 are
// replaced, since dump would otherwise throw while an error message is being built.
std::string ShortJson(const nlohmann::json& value) {
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > 60) {
    text.resize(57);
    text += "...";
  }
  return text;
}

namespace {
std::string Shown(const nlohmann::json& value) { return ShortJson(value); }
// A maximum of 1e300 or more counts as no upper limit, so the message leaves it out.
std::string Bounds(double min, double max) {
  if (max >= 1e300) return fmt::format("of {} or more", min);
  return fmt::format("from {} to {}", min, max);
}
}  // namespace

// Keeps a reference to the object, which must outlive the reader; do not pass a temporary.
StepReader::StepReader(const nlohmann::json& object, int stepNumber, std::string kind, std::string prefix)
    : m_object(object), m_stepNumber(stepNumber), m_kind(std::move(kind)), m_prefix(std::move(prefix)) {}

std::string StepReader::Where() const {
  if (m_kind.empty()) return fmt::format("step {}", m_stepNumber);
  return fmt::format("step {} ({})", m_stepNumber, m_kind);
}

// For step 3 of kind "tap", prefix "target." and field "x", a missing field reads: step 3 (tap):
// field 'target.x' is missing.
void StepReader::Fail(const std::string& field, const std::string& message) const {
  throw ScriptError(fmt::format("{}: field '{}{}' {}", Where(), m_prefix, field, message));
}

void StepReader::FailStep(const std::string& message) const {
  throw ScriptError(fmt::format("{}: {}", Where(), message));
}

// The name is marked even when the field is absent. A field holding JSON null is found, so the
// typed readers reject it instead of treating it as missing.
const nlohmann::json* StepReader::Find(const std::string& field) {
  m_used.insert(field);
  const auto it = m_object.find(field);
  return it == m_object.end() ? nullptr : &*it;
}

// Fail does not return, so the pointer is not null at the dereference.
const nlohmann::json& StepReader::Require(const std::string& field) {
  const nlohmann::json* value = Find(field);
  if (value == nullptr) Fail(field, "is missing");
  return *value;
}

std::optional<std::string> StepReader::OptionalString(const std::string& field) {
  const nlohmann::json* value = Find(field);
  if (value == nullptr) return std::nullopt;
  if (!value->is_string()) Fail(field, "must be a string, not " + Shown(*value));
  return value->get<std::string>();
}

// Require throws for a missing field first, so the optional holds a value when it is dereferenced.
// Number, Integer and Point work the same way.
std::string StepReader::String(const std::string& field) {
  Require(field);
  return *OptionalString(field);
}

std::optional<bool> StepReader::OptionalBool(const std::string& field) {
  const nlohmann::json* value = Find(field);
  if (value == nullptr) return std::nullopt;
  if (!value->is_boolean()) Fail(field, "must be true or false, not " + Shown(*value));
  return value->get<bool>();
}

// The fallback covers an absent field only; a value of another type still throws.
bool StepReader::Bool(const std::string& field, bool fallback) { return OptionalBool(field).value_or(fallback); }

std::optional<double> StepReader::OptionalNumber(const std::string& field, double min, double max) {
  const nlohmann::json* value = Find(field);
  if (value == nullptr) return std::nullopt;
  if (!value->is_number()) Fail(field, "must be a number " + Bounds(min, max) + ", not " + Shown(*value));
  const double number = value->get<double>();
  // The finite check is needed for NaN, which passes both range comparisons because they are false
  // for it.
  if (!std::isfinite(number) || number < min || number > max)
    Fail(field, "must be a number " + Bounds(min, max) + ", not " + Shown(*value));
  return number;
}

double StepReader::Number(const std::string& field, double min, double max) {
  Require(field);
  return *OptionalNumber(field, min, max);
}

std::optional<long long> StepReader::OptionalInteger(const std::string& field, long long min, long long max) {
  const nlohmann::json* value = Find(field);
  if (value == nullptr) return std::nullopt;
  // LLONG_MAX as a double is about 9.2e18, below the limit Bounds uses for "or more", so 1e308 is
  // passed in its place to get that wording.
  const auto fail = [&] {
    Fail(field, fmt::format("must be a whole number {}, not {}",
                            Bounds(static_cast<double>(min), max == LLONG_MAX ? 1e308 : static_cast<double>(max)),
                            Shown(*value)));
  };
  if (value->is_number_integer()) {
    // Unsigned values above the signed range read as negative through get<long long>.
    if (value->is_number_unsigned() && value->get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
      fail();
    const long long number = value->get<long long>();
    if (number < min || number > max) fail();
    return number;
  }
  // A number written as 2.0 is accepted as 2, while 2.5 fails because its floor is 2.
  if (value->is_number_float()) {
    const double number = value->get<double>();
    if (std::floor(number) != number || number < static_cast<double>(min) || number > static_cast<double>(max)) fail();
    return static_cast<long long>(number);
  }
  fail();
  // Not reached, as fail throws; the lambda's type does not tell the compiler so.
  return std::nullopt;
}

long long StepReader::Integer(const std::string& field, long long min, long long max) {
  Require(field);
  return *OptionalInteger(field, min, max);
}

std::optional<Engine::Vector2> StepReader::OptionalPoint(const std::string& field) {
  const nlohmann::json* value = Find(field);
  if (value == nullptr) return std::nullopt;
  if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number())
    Fail(field, "must be a point [x, y] in screen pixels, not " + Shown(*value));
  const double x = (*value)[0].get<double>();
  const double y = (*value)[1].get<double>();
  // Checked as doubles before narrowing to float. Coordinates may be negative, up to 1e6 either
  // way: 1000000 passes and 1000001 fails.
  if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6)
    Fail(field, "must be a point [x, y] in screen pixels, not " + Shown(*value));
  return Engine::Vector2(static_cast<float>(x), static_cast<float>(y));
}

Engine::Vector2 StepReader::Point(const std::string& field) {
  Require(field);
  return *OptionalPoint(field);
}

// Hands out a copy, whereas Value returns a reference into the step's JSON.
std::optional<nlohmann::json> StepReader::OptionalValue(const std::string& field) {
  const nlohmann::json* value = Find(field);
  if (value == nullptr) return std::nullopt;
  return *value;
}

const nlohmann::json& StepReader::Value(const std::string& field) { return Require(field); }

// Fills target.point or target.object, not both. With neither field the result is nullopt, but an
// offset standing alone is an error, as is one beside a point. An object without an offset gets
// (0, 0).
std::optional<PointerTarget> StepReader::OptionalTarget(const std::string& pointField, const std::string& objectField,
                                                        const std::string& offsetField) {
  const bool hasPoint = Has(pointField);
  const bool hasObject = Has(objectField);
  if (hasPoint && hasObject)
    FailStep(fmt::format("give either '{}{}' or '{}{}', not both", m_prefix, pointField, m_prefix, objectField));
  if (!hasPoint && !hasObject) {
    m_used.insert(pointField);
    m_used.insert(objectField);
    if (Has(offsetField)) Fail(offsetField, "needs '" + m_prefix + objectField + "'");
    return std::nullopt;
  }
  PointerTarget target;
  if (hasPoint) {
    target.point = Point(pointField);
    if (Has(offsetField)) Fail(offsetField, "only goes with '" + m_prefix + objectField + "'");
  } else {
    target.object = String(objectField);
    if (target.object.empty()) Fail(objectField, "must name an object (a path or a name)");
    target.offset = OptionalPoint(offsetField).value_or(Engine::Vector2(0.0F, 0.0F));
  }
  m_used.insert(pointField);
  m_used.insert(objectField);
  m_used.insert(offsetField);
  return target;
}

// Neither field given is an error here, where OptionalTarget returns nullopt; the other checks are
// shared.
PointerTarget StepReader::Target(const std::string& pointField, const std::string& objectField,
                                 const std::string& offsetField) {
  auto target = OptionalTarget(pointField, objectField, offsetField);
  if (!target)
    FailStep(fmt::format("needs '{}{}' (a screen point [x, y]) or '{}{}' (an object's path or name)", m_prefix,
                         pointField, m_prefix, objectField));
  return *target;
}

// Prefixes add up: field "x" inside "from" is reported as 'from.x'. The outer reader counts "from"
// as read, so unread fields inside it show up only if RejectUnread is called on the nested reader
// as well.
StepReader StepReader::Nested(const std::string& field) {
  const nlohmann::json& value = Require(field);
  if (!value.is_object()) Fail(field, "must be an object, not " + Shown(value));
  return StepReader(value, m_stepNumber, m_kind, m_prefix + field + ".");
}

// Stops at the first unread field in the object's key order, which nlohmann::json keeps sorted,
// not in the order of the script's text.
void StepReader::RejectUnread(const std::string& what) const {
  for (const auto& [field, value] : m_object.items())
    if (!m_used.contains(field)) Fail(field, "is not " + what);
}

}  // namespace Velmora::App
