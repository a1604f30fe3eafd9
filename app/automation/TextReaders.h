// How the automation reads the text an object shows. The UI's text and the
// 3D text labels register readers; the text expectation and the object tree
// dump ask them in order.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"

namespace Velmora::App {

class TextReaders {
 public:
  using Reader = std::function<std::optional<std::string>(const Engine::GameObject&)>;
  static bool Register(std::string name, Reader reader);
  // The object's own text, if any reader finds one.
  static std::optional<std::string> Read(const Engine::GameObject& object);
  static bool Any();
};

}  // namespace Velmora::App
