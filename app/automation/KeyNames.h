// Names of keys as scripts and recordings write them ("Escape", "Space", "A",
// "Alpha1", "F1"); "Back" is the phone's back key, which is Escape.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace Velmora::App {

std::optional<Engine::KeyCode> KeyFromName(std::string_view name);
std::string KeyName(Engine::KeyCode key);
// Every accepted name, for error messages.
std::string KeyNameList();

}  // namespace Velmora::App
