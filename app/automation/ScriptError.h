// A problem with a script's text: the message names the step and the field.
#pragma once

#include <stdexcept>
#include <string>

namespace Velmora::App {

class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Velmora::App
