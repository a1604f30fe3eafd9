/*
 * Keeps sets of debug options in one process-wide list and turns their values into text and back.
 * Read, Write and Run look an option up by name with Find, check that its kind and callbacks fit
 * the request, and then call the function its owner supplied. Write passes the text through Parse
 * first, so a setter gets a value of the type its kind calls for. Refusals come back as a sentence
 * rather than an exception. The list has no lock, so callers must not use it from two threads at
 * once.
 */
#include "engine/core/DebugOptionsRegistry.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Velmora::Engine {

namespace {

struct Registered {
  int id = 0;
  DebugOptionSet set;
};

struct Registry {
  std::vector<Registered> sets;
  int nextId = 1;
};

// Built on first use, so sets can be registered even while other static objects are still being
// initialised.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

int DebugOptionsRegistry::Register(DebugOptionSet set) {
  Registry& r = TheRegistry();
  // Replacing a set removes the old entry and appends the new one under a fresh id. The set
  // therefore moves to the end of the order, and a late Unregister with the old id removes nothing
  // instead of dropping the replacement.
  std::erase_if(r.sets, [&](const Registered& entry) { return entry.set.name == set.name; });
  r.sets.push_back({r.nextId, std::move(set)});
  return r.nextId++;
}

void DebugOptionsRegistry::Unregister(int id) {
  std::erase_if(TheRegistry().sets, [id](const Registered& entry) { return entry.id == id; });
}

void DebugOptionsRegistry::UnregisterNamed(const std::string& setName) {
  std::erase_if(TheRegistry().sets, [&](const Registered& entry) { return entry.set.name == setName; });
}

std::vector<DebugOption> DebugOptionsRegistry::All() {
  std::vector<DebugOption> all;
  for (const Registered& entry : TheRegistry().sets)
    all.insert(all.end(), entry.set.options.begin(), entry.set.options.end());
  return all;
}

std::vector<DebugCategory> DebugOptionsRegistry::Categories() {
  std::vector<DebugCategory> categories;
  // All() hands out copies, so moving options out of them leaves the registry untouched.
  for (DebugOption& option : All()) {
    auto it = std::find_if(categories.begin(), categories.end(),
                           [&](const DebugCategory& c) { return c.name == option.category; });
    if (it == categories.end()) it = categories.insert(categories.end(), DebugCategory{option.category, {}});
    it->options.push_back(std::move(option));
  }
  for (DebugCategory& category : categories)
    std::stable_sort(category.options.begin(), category.options.end(),
                     [](const DebugOption& a, const DebugOption& b) { return a.sortPriority < b.sortPriority; });
  return categories;
}

// Returns a copy, callbacks included, so a callback that unregisters or replaces its own set does
// not destroy the function being run. Names are matched exactly, and a duplicate in a later set
// stays hidden behind the first.
std::optional<DebugOption> DebugOptionsRegistry::Find(const std::string& name) {
  for (const Registered& entry : TheRegistry().sets)
    for (const DebugOption& option : entry.set.options)
      if (option.name == name) return option;
  return std::nullopt;
}

const char* DebugOptionsRegistry::KindName(DebugOptionKind kind) {
  switch (kind) {
    case DebugOptionKind::Bool:
      return "switch";
    case DebugOptionKind::Int:
      return "whole number";
    case DebugOptionKind::Float:
      return "number";
    case DebugOptionKind::String:
      return "text";
    case DebugOptionKind::Choice:
      return "choice";
    case DebugOptionKind::Action:
      return "action";
  }
  return "?";
}

std::string DebugOptionsRegistry::ToText(const DebugValue& value) {
  // Numbers go through fmt, which gives a float the shortest text that reads back as the same
  // value, such as 0.5.
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>)
          return v ? "true" : "false";
        else if constexpr (std::is_same_v<V, std::string>)
          return v;
        else
          return fmt::format("{}", v);
      },
      value);
}

std::optional<DebugValue> DebugOptionsRegistry::Parse(const DebugOption& option, const std::string& text,
                                                      std::string& error) {
  // Free text keeps its blanks; for the other kinds " 12 " is read as "12".
  const std::string t = option.kind == DebugOptionKind::String ? text : Trimmed(text);
  switch (option.kind) {
    case DebugOptionKind::Bool:
      if (t == "true" || t == "1" || t == "on") return DebugValue(true);
      if (t == "false" || t == "0" || t == "off") return DebugValue(false);
      error = fmt::format("'{}' takes true or false, not '{}'", option.name, text);
      return std::nullopt;
    case DebugOptionKind::Int: {
      int value = 0;
      const char* begin = t.data();
      // from_chars does not accept a leading plus, so it is stepped over: "+12" gives 12.
      if (!t.empty() && t.front() == '+') ++begin;
      const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
      // The whole text must be used up: "12.5" stops at the dot and is refused. With a 32-bit int,
      // "3000000000" gets the message about range instead.
      if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
        error = ec == std::errc::result_out_of_range
                    ? fmt::format("'{}' takes a whole number that fits an int, not '{}'", option.name, text)
                    : fmt::format("'{}' takes a whole number, not '{}'", option.name, text);
        return std::nullopt;
      }
      return DebugValue(value);
    }
    case DebugOptionKind::Float: {
      char* end = nullptr;
      const float value = t.empty() ? 0.0F : std::strtof(t.c_str(), &end);
      // strtof returns infinity for "1e50" and also reads "inf" and "nan", so the finite check is
      // needed; "0.5x" leaves end at the x and fails.
      if (t.empty() || end != t.c_str() + t.size() || !std::isfinite(value)) {
        error = fmt::format("'{}' takes a finite number, not '{}'", option.name, text);
        return std::nullopt;
      }
      return DebugValue(value);
    }
    case DebugOptionKind::String:
      return DebugValue(t);
    case DebugOptionKind::Choice:
      if (std::find(option.choices.begin(), option.choices.end(), t) != option.choices.end()) return DebugValue(t);
      error = fmt::format("'{}' takes one of {}, not '{}'", option.name, fmt::join(option.choices, ", "), text);
      return std::nullopt;
    case DebugOptionKind::Action:
      error = fmt::format("'{}' is an action: run it rather than set it", option.name);
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> DebugOptionsRegistry::Read(const std::string& name, std::string* error) {
  const auto option = Find(name);
  std::string why;
  if (!option)
    why = fmt::format("there is no debug option '{}'", name);
  else if (option->kind == DebugOptionKind::Action)
    why = fmt::format("'{}' is an action and has no value", name);
  else if (!option->get)
    why = fmt::format("'{}' cannot be read", name);
  // An empty reason means that the checks above passed, so get is present and can be called.
  if (!why.empty()) {
    if (error != nullptr) *error = why;
    return std::nullopt;
  }
  return ToText(option->get());
}

std::string DebugOptionsRegistry::Write(const std::string& name, const std::string& text) {
  const auto option = Find(name);
  if (!option) return fmt::format("there is no debug option '{}'", name);
  std::string error;
  // Parsing comes before the check for a setter, so bad text for a read-only option is reported as
  // bad text, and an action is turned away here.
  const auto value = Parse(*option, text, error);
  if (!value) return error;
  if (!option->set) return fmt::format("'{}' cannot be written", name);
  option->set(*value);
  return "";
}

std::string DebugOptionsRegistry::Run(const std::string& name) {
  const auto option = Find(name);
  if (!option) return fmt::format("there is no debug action '{}'", name);
  if (option->kind != DebugOptionKind::Action || !option->run)
    return fmt::format("'{}' is an option, not an action", name);
  option->run();
  return "";
}

}  // namespace Velmora::Engine
