// Options and actions that testers read and change while the game runs. The
// debug options panel of the window draws them, grouped by category, and
// automation scripts reach them by name, so both see the same values.
//
// An option is typed (a switch, a whole number, a number, a text or one of a
// list of choices) and reads and writes through the functions its owner
// gives; an action is a button. The registry keeps the order in which they
// were registered and converts values to and from text; what a write means
// (clamping, saving, reloading) is the owner's business.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Velmora::Engine {

enum class DebugOptionKind { Bool, Int, Float, String, Choice, Action };

// A Choice option's value is the name of one of its choices.
using DebugValue = std::variant<bool, int, float, std::string>;

struct DebugOption {
  std::string name;
  std::string category;
  DebugOptionKind kind = DebugOptionKind::Int;
  // Within a category, lower first; equal priorities keep their registration order.
  int sortPriority = 0;
  std::vector<std::string> choices;  // Choice
  // String: values the panel offers to pick from (typing any other text stays possible).
  std::function<std::vector<std::string>()> suggestions;
  std::function<DebugValue()> get;  // every kind but Action
  std::function<void(const DebugValue&)> set;
  std::function<void()> run;  // Action
};

struct DebugOptionSet {
  std::string name;  // registering a set of the same name replaces it
  std::vector<DebugOption> options;
};

struct DebugCategory {
  std::string name;
  std::vector<DebugOption> options;  // sorted by priority
};

class DebugOptionsRegistry {
 public:
  // Returns an id for Unregister.
  static int Register(DebugOptionSet set);
  static void Unregister(int id);
  static void UnregisterNamed(const std::string& setName);

  // Every category in the order of its first option.
  static std::vector<DebugCategory> Categories();
  static std::vector<DebugOption> All();
  // The first registered option or action of that name.
  static std::optional<DebugOption> Find(const std::string& name);

  // Text access for scripts: the value as text ("true", "12", "0.5",
  // "ChineseSimplified"); none (with a reason) for an unknown name or an action.
  static std::optional<std::string> Read(const std::string& name, std::string* error = nullptr);
  // Parses `text` as the option's kind and writes it; "" on success, else why not.
  static std::string Write(const std::string& name, const std::string& text);
  // Runs an action; "" on success, else why not.
  static std::string Run(const std::string& name);

  static std::string ToText(const DebugValue& value);
  // The option's value read from text, or none with the reason in `error`.
  static std::optional<DebugValue> Parse(const DebugOption& option, const std::string& text, std::string& error);
  static const char* KindName(DebugOptionKind kind);
};

}  // namespace Velmora::Engine
