// Number properties that clips may animate besides a transform's position,
// rotation and scale: an object's active flag, and whatever other modules
// register (a canvas group's alpha, an image's fill). A clip names one in a
// curve's "property" ("active", "CanvasGroup.alpha").
//
//   AnimatedProperty::Register("CanvasGroup.alpha",
//       [](GameObject& o) { return o.GetComponent<CanvasGroup>() ? o.GetComponent<CanvasGroup>()->alpha : 1.0F; },
//       [](GameObject& o, float v) { if (auto* g = o.GetComponent<CanvasGroup>()) g->alpha = v; });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

class GameObject;

struct AnimatedProperty {
  std::string name;
  // The value before any clip touched it (what a state that does not animate it shows).
  std::function<float(GameObject&)> get;
  std::function<void(GameObject&, float)> set;

  static bool Register(std::string name, std::function<float(GameObject&)> get,
                       std::function<void(GameObject&, float)> set);
  // Null for a name nobody registered.
  static const AnimatedProperty* Find(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace Velmora::Engine
