/*
 * Keeps one table for the whole program that maps a property name to the functions that read and
 * write it on an object. Register fills it, Find and Names read it, and entries are not removed,
 * so a pointer from Find can be kept. The "active" property is registered here during static
 * initialisation.
 */
#include "engine/anim/AnimatedProperty.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Velmora::Engine {

namespace {
// The table is built on the first call, so a registration that runs during static initialisation
// in another source file finds it ready, whatever the order.
std::map<std::string, std::unique_ptr<AnimatedProperty>, std::less<>>& Properties() {
  static std::map<std::string, std::unique_ptr<AnimatedProperty>, std::less<>> properties;
  return properties;
}

// An object is shown while its animated value is at least one half, so that a
// cross-fade switches it once, half-way.
[[maybe_unused]] const bool g_activeRegistered = AnimatedProperty::Register(
    "active", [](GameObject& o) { return o.ActiveSelf() ? 1.0F : 0.0F; },
    [](GameObject& o, float value) { o.SetActive(value >= 0.5F); });
}  // namespace

bool AnimatedProperty::Register(std::string name, std::function<float(GameObject&)> get,
                                std::function<void(GameObject&, float)> set) {
  auto& properties = Properties();
  if (properties.contains(name)) {
    Log::Error("animated property '{}' is registered twice", name);
    return false;
  }
  // The name is copied into the property first and moved into the key afterwards; the other order
  // would store an empty name.
  auto property = std::make_unique<AnimatedProperty>(AnimatedProperty{name, std::move(get), std::move(set)});
  properties.emplace(std::move(name), std::move(property));
  return true;
}

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
  const auto& properties = Properties();
  auto it = properties.find(name);
  return it == properties.end() ? nullptr : it->second.get();
}

std::vector<std::string> AnimatedProperty::Names() {
  std::vector<std::string> names;
  for (const auto& [name, property] : Properties()) names.push_back(name);
  return names;
}

}  // namespace Velmora::Engine
