// Building blocks for UI tests: a canvas on a screen of a chosen size,
// rectangles placed by anchors, and taps and drags pushed through the input
// as a player would make them (one frame per step).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Tests {

inline constexpr float kUiFrame = 1.0F / 60.0F;

// Restores the default screen size when a test that changed it ends.
struct ScreenSizeGuard {
  ScreenSizeGuard(int width, int height) { Engine::Screen::SetSize(width, height); }
  ~ScreenSizeGuard() { Engine::Screen::SetSize(540, 960); }
  ScreenSizeGuard(const ScreenSizeGuard&) = delete;
  ScreenSizeGuard& operator=(const ScreenSizeGuard&) = delete;
};

inline Engine::Canvas& MakeCanvas(Engine::World& world, const std::string& name = "Canvas") {
  Engine::GameObject* object = world.CreateGameObject(name);
  return *object->AddComponent<Engine::Canvas>();
}

struct RectSpec {
  Engine::Vector2 anchorMin{0.5F, 0.5F};
  Engine::Vector2 anchorMax{0.5F, 0.5F};
  Engine::Vector2 pivot{0.5F, 0.5F};
  Engine::Vector2 sizeDelta{100.0F, 100.0F};
  Engine::Vector2 anchoredPosition{0.0F, 0.0F};
};

inline Engine::RectTransform& MakeRect(Engine::World& world, Engine::Transform& parent, const std::string& name,
                                       const RectSpec& spec = {}) {
  Engine::GameObject* object = world.CreateGameObject(name, &parent);
  auto& rect = Engine::RectTransform::Of(*object);
  rect.anchorMin = spec.anchorMin;
  rect.anchorMax = spec.anchorMax;
  rect.pivot = spec.pivot;
  rect.sizeDelta = spec.sizeDelta;
  rect.SetAnchoredPosition(spec.anchoredPosition);
  return rect;
}

template <class T>
T& AddTo(Engine::RectTransform& rect) {
  return *rect.GetGameObject().AddComponent<T>();
}

// Press and release at a point, each in its own frame.
inline void Tap(Engine::World& world, Engine::Vector2 point) {
  auto& input = world.GetSystem<Engine::Input>();
  input.PushPointerDown(point);
  world.Step(kUiFrame);
  input.PushPointerUp(point);
  world.Step(kUiFrame);
}

// Press at `from`, move through `through` one point per frame, release at the last point.
inline void DragAlong(Engine::World& world, Engine::Vector2 from, const std::vector<Engine::Vector2>& through) {
  auto& input = world.GetSystem<Engine::Input>();
  input.PushPointerDown(from);
  world.Step(kUiFrame);
  for (const auto& p : through) {
    input.PushPointerMove(p);
    world.Step(kUiFrame);
  }
  input.PushPointerUp(through.empty() ? from : through.back());
  world.Step(kUiFrame);
}

}  // namespace Velmora::Tests
