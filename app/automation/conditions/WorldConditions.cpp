// Checks on the world: the current scene, an object's existence, active flag,
// position and text, and a count of objects.
#include <fmt/format.h>

#include <cmath>

#include "app/automation/CountRule.h"
#include "app/automation/ObjectFinder.h"
#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"
#include "app/automation/TextReaders.h"

namespace Velmora::App {

namespace {

using Engine::GameObject;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Passes when the active scene's name equals the wanted one exactly, upper and lower case
// included.
class SceneIs final : public Condition {
 public:
  explicit SceneIs(std::string name) : m_name(std::move(name)) {}
  ConditionResult Check(ScriptContext& context) const override {
    const std::string& current = context.GetWorld().ActiveSceneName();
    return {current == m_name, "scene " + Quoted(m_name), "scene " + Quoted(current)};
  }

 private:
  std::string m_name;
};

// Compares the object's effective state, which also depends on its parents, with the wanted flag.
class ObjectActive final : public Condition {
 public:
  ObjectActive(std::string object, bool active) : m_object(std::move(object)), m_active(active) {}
  ConditionResult Check(ScriptContext& context) const override {
    const std::string expected = Quoted(m_object) + (m_active ? " active" : " inactive");
    const GameObject* object = FindScriptObject(context.GetWorld(), m_object, true);
    // A missing object fails even when "inactive" is wanted, so a mistyped name cannot pass as an
    // inactive object.
    if (object == nullptr) return {false, expected, "no such object"};
    const bool active = object->ActiveInHierarchy();
    std::string found = Quoted(m_object) + (active ? " active" : " inactive");
    // The object's own flag is on but the hierarchy says inactive, so the cause lies above it. The
    // note saves a search on the object itself.
    if (!active && object->ActiveSelf()) found += " (a parent is inactive)";
    return {active == m_active, expected, found};
  }

 private:
  std::string m_object;
  bool m_active = true;
};

// Can demand presence or absence. Unlike the other object checks here, a failed lookup is a valid
// answer and passes when absence is wanted.
class ObjectExists final : public Condition {
 public:
  ObjectExists(std::string object, bool exists) : m_object(std::move(object)), m_exists(exists) {}
  ConditionResult Check(ScriptContext& context) const override {
    const bool exists = FindScriptObject(context.GetWorld(), m_object, true) != nullptr;
    const auto describe = [&](bool e) { return "object " + Quoted(m_object) + (e ? "" : " absent"); };
    return {exists == m_exists, describe(m_exists), exists ? describe(true) : "no such object"};
  }

 private:
  std::string m_object;
  bool m_exists = true;
};

// Asks the registered text readers for the object's text and compares it either whole or as a
// substring.
class ObjectText final : public Condition {
 public:
  ObjectText(std::string object, std::string text, bool contains)
      : m_object(std::move(object)), m_text(std::move(text)), m_contains(contains) {}
  ConditionResult Check(ScriptContext& context) const override {
    const std::string expected = fmt::format(
        "{} on {}", m_contains ? "a text containing " + Quoted(m_text) : "text " + Quoted(m_text), Quoted(m_object));
    const GameObject* object = FindScriptObject(context.GetWorld(), m_object, true);
    if (object == nullptr) return {false, expected, "no such object"};
    const auto text = TextReaders::Read(*object);
    // Tells two failures apart: readers exist but none found a text on this object, or no reader
    // is registered at all, in which case no object could pass.
    if (!text) return {false, expected, TextReaders::Any() ? "no text on it" : "no text component in this build"};
    // Both comparisons are case-sensitive. An empty "contains" matches at position 0, so it holds
    // for any object that has a text, even an empty one.
    const bool holds = m_contains ? text->find(m_text) != std::string::npos : *text == m_text;
    return {holds, expected, "text " + Quoted(*text)};
  }

 private:
  std::string m_object;
  std::string m_text;
  bool m_contains = false;
};

// Checks that the object lies within a sphere around the wanted point, the tolerance being its
// radius.
class ObjectPosition final : public Condition {
 public:
  ObjectPosition(std::string object, Engine::Vector3 near, float tolerance, bool local)
      : m_object(std::move(object)), m_near(near), m_tolerance(tolerance), m_local(local) {}
  ConditionResult Check(ScriptContext& context) const override {
    const std::string expected = fmt::format("{} within {} of [{}, {}, {}]{}", Quoted(m_object), m_tolerance, m_near.x,
                                             m_near.y, m_near.z, m_local ? " (local)" : "");
    const GameObject* object = FindScriptObject(context.GetWorld(), m_object, true);
    if (object == nullptr) return {false, expected, "no such object"};
    const Engine::Vector3 p = m_local ? object->GetTransform().LocalPosition() : object->GetTransform().Position();
    // One straight-line distance covers all three axes. With near [0, 0, 0] and tolerance 5, [3,
    // 4, 0] is at distance 5 and passes, while [3, 4, 1] is at about 5.1 and fails. A NaN
    // coordinate makes the comparison false, so the check fails.
    const float distance = glm::length(p - m_near);
    return {distance <= m_tolerance, expected, fmt::format("[{}, {}, {}]", p.x, p.y, p.z)};
  }

 private:
  std::string m_object;
  Engine::Vector3 m_near;
  float m_tolerance = 0.01F;
  bool m_local = false;
};

// Counts the objects that pass all the given filters and hands the number to the count rule.
class ObjectCount final : public Condition {
 public:
  struct Filter {
    // An unset filter is skipped, whereas an empty string is a real filter: an empty "tag" selects
    // objects whose tag is empty.
    std::optional<std::string> name, tag, component, under;
    bool includeInactive = false;
  };
  ObjectCount(Filter filter, CountRule rule) : m_filter(std::move(filter)), m_rule(rule) {}
  ConditionResult Check(ScriptContext& context) const override {
    const std::string expected = fmt::format("a count of {} ({})", m_rule.Describe(), Describe());
    const Engine::World& world = context.GetWorld();
    const GameObject* parent = nullptr;
    if (m_filter.under) {
      // The parent is looked up once per check, before the loop. If it is missing the check fails
      // outright; counting zero instead would let "equals": 0 pass on a mistyped "under".
      parent = FindScriptObject(world, *m_filter.under, true);
      if (parent == nullptr) return {false, expected, "no object " + Quoted(*m_filter.under)};
    }
    long long count = 0;
    for (const GameObject* object : LiveObjects(world, m_filter.includeInactive))
      if (Matches(*object, parent)) ++count;
    return {m_rule.Holds(count), expected, fmt::format("{}", count)};
  }

 private:
  // Filters combine with "and", and the first mismatch ends the test. The parent is null only when
  // no "under" was given, since Check returns early for a parent it cannot find.
  bool Matches(const GameObject& object, const GameObject* parent) const {
    if (m_filter.name && object.Name() != *m_filter.name) return false;
    if (m_filter.tag && object.Tag() != *m_filter.tag) return false;
    // The parent itself is left out explicitly, so the count does not depend on whether IsChildOf
    // treats a transform as its own child.
    if (parent != nullptr && (&object == parent || !object.GetTransform().IsChildOf(parent->GetTransform())))
      return false;
    if (m_filter.component) {
      bool has = false;
      // Components waiting to be destroyed do not count. The result is a flag, so an object with
      // two matching components still adds one to the count.
      for (const auto& component : object.Components())
        has = has || (!component->IsDestroyPending() && component->TypeName() == *m_filter.component);
      if (!has) return false;
    }
    return true;
  }
  // Names the filters in use, so a failed count shows what was being counted and whether inactive
  // objects were included.
  std::string Describe() const {
    std::string text = m_filter.includeInactive ? "objects" : "active objects";
    if (m_filter.name) text += " named " + Quoted(*m_filter.name);
    if (m_filter.tag) text += " tagged " + Quoted(*m_filter.tag);
    if (m_filter.component) text += " with " + Quoted(*m_filter.component);
    if (m_filter.under) text += " under " + Quoted(*m_filter.under);
    return text;
  }
  Filter m_filter;
  CountRule m_rule;
};

// Shared by the readers of the conditions on a single object. An empty name is reported while the
// script is read, not later as an object that cannot be found.
std::string ObjectField(StepReader& reader) {
  std::string object = reader.String("object");
  if (object.empty()) reader.Fail("object", "must name an object (a path or a name)");
  return object;
}

std::unique_ptr<Condition> ReadScene(StepReader& reader) { return std::make_unique<SceneIs>(reader.String("name")); }

std::unique_ptr<Condition> ReadActive(StepReader& reader) {
  std::string object = ObjectField(reader);
  return std::make_unique<ObjectActive>(std::move(object), reader.Bool("active", true));
}

std::unique_ptr<Condition> ReadExists(StepReader& reader) {
  std::string object = ObjectField(reader);
  return std::make_unique<ObjectExists>(std::move(object), reader.Bool("exists", true));
}

std::unique_ptr<Condition> ReadText(StepReader& reader) {
  std::string object = ObjectField(reader);
  const bool equals = reader.Has("equals");
  // The two flags are equal when both fields are present or both are missing, so this one
  // comparison refuses either case. After it, not having "equals" means having "contains", which
  // is what the constructor's last argument uses.
  if (equals == reader.Has("contains")) reader.FailStep("needs exactly one of 'equals' and 'contains'");
  std::string text = equals ? reader.String("equals") : reader.String("contains");
  return std::make_unique<ObjectText>(std::move(object), std::move(text), !equals);
}

std::unique_ptr<Condition> ReadPosition(StepReader& reader) {
  std::string object = ObjectField(reader);
  const nlohmann::json& near = reader.Value("near");
  // The order matters: the array and size tests must pass before the elements are indexed.
  const bool ok =
      near.is_array() && near.size() == 3 && near[0].is_number() && near[1].is_number() && near[2].is_number();
  if (!ok) reader.Fail("near", "must be a position [x, y, z], not " + ShortJson(near));
  const Engine::Vector3 point(near[0].get<float>(), near[1].get<float>(), near[2].get<float>());
  // A tolerance of 0 is allowed and demands an exact match; leaving the field out gives 0.01.
  const auto tolerance = static_cast<float>(reader.OptionalNumber("tolerance", 0.0, 1e9).value_or(0.01));
  return std::make_unique<ObjectPosition>(std::move(object), point, tolerance, reader.Bool("local", false));
}

std::unique_ptr<Condition> ReadCount(StepReader& reader) {
  ObjectCount::Filter filter;
  filter.name = reader.OptionalString("name");
  filter.tag = reader.OptionalString("tag");
  filter.component = reader.OptionalString("component");
  filter.under = reader.OptionalString("under");
  filter.includeInactive = reader.Bool("includeInactive", false);
  // "includeInactive" only widens the search and is no filter, so it does not satisfy this rule on
  // its own.
  if (!filter.name && !filter.tag && !filter.component && !filter.under)
    reader.FailStep("needs at least one of 'name', 'tag', 'component' and 'under'");
  // Starts from an empty rule, so a step that gives no bound is caught on the next line instead of
  // getting a default one.
  CountRule rule = CountRule::Read(reader, CountRule{});
  if (!rule.equals && !rule.atLeast && !rule.atMost) reader.FailStep("needs 'equals', 'atLeast' or 'atMost'");
  return std::make_unique<ObjectCount>(std::move(filter), rule);
}

}  // namespace

}  // namespace Velmora::App

// The macro opens its own unnamed namespace, so it stands outside Velmora::App and takes qualified
// names. It builds the constant's name from __LINE__, so each registration needs a line of its
// own.
VELMORA_REGISTER_SCRIPT_CONDITION("scene", Velmora::App::ReadScene)
VELMORA_REGISTER_SCRIPT_CONDITION("active", Velmora::App::ReadActive)
VELMORA_REGISTER_SCRIPT_CONDITION("exists", Velmora::App::ReadExists)
VELMORA_REGISTER_SCRIPT_CONDITION("text", Velmora::App::ReadText)
VELMORA_REGISTER_SCRIPT_CONDITION("position", Velmora::App::ReadPosition)
VELMORA_REGISTER_SCRIPT_CONDITION("count", Velmora::App::ReadCount)
