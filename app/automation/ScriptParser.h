// Reads a script from JSON text. The text is either an array of steps or an
// object { "screen", "seed", "scene", "clock", "stepTimeout", "steps" }. Each
// step is an object with "do" (an action) or "expect" (a check). A bad script
// gives one message naming the step number and the field; it never crashes.
#pragma once

#include <optional>
#include <string>

#include "app/automation/Script.h"

namespace Velmora::App {

struct ParsedScript {
  std::optional<Script> script;
  std::string error;  // set when script is empty
};

ParsedScript ParseScript(const std::string& text);
ParsedScript LoadScriptFile(const std::string& path);

}  // namespace Velmora::App
