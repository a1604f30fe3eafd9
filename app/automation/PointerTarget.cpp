/*
 * Turns a step's target into a screen point or a reason why there is none. A written point is only
 * converted to the screen, while an object is looked up and passed to the registered locators.
 */
#include "app/automation/PointerTarget.h"

#include <fmt/format.h>

#include <map>

#include "app/automation/ObjectFinder.h"
#include "app/automation/ScriptContext.h"

namespace Velmora::App {

namespace {
// A static inside the function exists from its first use, so Register can be called while other
// files' constants are being initialised.
std::multimap<int, std::pair<std::string, ScreenLocators::Locator>>& Locators() {
  static std::multimap<int, std::pair<std::string, ScreenLocators::Locator>> locators;
  return locators;
}
}  // namespace

std::string PointerTarget::Describe() const {
  if (point) return fmt::format("[{}, {}]", point->x, point->y);
  return "'" + object + "'";
}

// Lower orders are tried first and equal ones in order of registration. The constant true lets
// calls be chained in an initialiser.
bool ScreenLocators::Register(int order, std::string name, Locator locator) {
  Locators().emplace(order, std::make_pair(std::move(name), std::move(locator)));
  return true;
}

std::optional<Engine::Vector2> ScreenLocators::Locate(const Engine::GameObject& object) {
  for (const auto& [order, entry] : Locators())
    if (auto point = entry.second(object)) return point;
  return std::nullopt;
}

std::string ScreenLocators::Names() {
  std::string names;
  for (const auto& [order, entry] : Locators()) names += (names.empty() ? "" : " or ") + entry.first;
  return names.empty() ? "nothing in this build can place objects on the screen" : names;
}

ResolvedPoint ResolveTarget(const PointerTarget& target, ScriptContext& context) {
  if (target.point) return {context.ToScreen(*target.point), {}};
  Engine::GameObject* object = FindScriptObject(context.GetWorld(), target.object, false);
  if (object == nullptr) {
    // The second search, with inactive objects included, only picks the message.
    const bool hidden = FindScriptObject(context.GetWorld(), target.object, true) != nullptr;
    return {std::nullopt, hidden ? "it is inactive" : "no such object"};
  }
  const auto point = ScreenLocators::Locate(*object);
  if (!point)
    return {std::nullopt, fmt::format("it has no place on the screen (looked for: {})", ScreenLocators::Names())};
  return {*point + context.ScaleOffset(target.offset), {}};
}

}  // namespace Velmora::App
