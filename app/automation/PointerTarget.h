// Where a pointer step aims: a screen point written in the script's screen
// (pixels, origin bottom-left), or an object found by path or name, aimed at
// through the locators that the UI and the physics register (a rectangle's
// centre, a collider's projected centre).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Velmora::App {

class ScriptContext;

struct PointerTarget {
  std::optional<Engine::Vector2> point;  // in script pixels
  std::string object;                    // path ("Canvas/Play") or name
  Engine::Vector2 offset{0.0F, 0.0F};    // script pixels added to an object's point
  std::string Describe() const;
};

struct ResolvedPoint {
  std::optional<Engine::Vector2> point;  // screen pixels
  std::string problem;                   // why there is none
};

ResolvedPoint ResolveTarget(const PointerTarget& target, ScriptContext& context);

// Ways of finding an object's point on the screen, tried in order until one answers.
class ScreenLocators {
 public:
  using Locator = std::function<std::optional<Engine::Vector2>(const Engine::GameObject&)>;
  static bool Register(int order, std::string name, Locator locator);
  static std::optional<Engine::Vector2> Locate(const Engine::GameObject& object);
  // "UI rectangle, collider" for messages; "none" when nothing is registered.
  static std::string Names();
};

}  // namespace Velmora::App
