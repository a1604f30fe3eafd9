// The engine's answer to "is it on screen", seen through the main camera: an
// object is visible when the world bounds of a drawn renderer on it or under
// it reach into the camera's view; an object that draws nothing counts by its
// own position. With no main camera everything is visible (a headless run
// without a camera culls nothing). Every new world starts with this source.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Visibility.h"

namespace Velmora::Engine {

class ScreenVisibility final : public IVisibilitySource {
 public:
  bool IsVisible(const GameObject& object) const override;

 private:
  // The camera is looked up once a frame.
  mutable int m_frame = -1;
  mutable const void* m_world = nullptr;
  mutable std::optional<Matrix4> m_viewProjection;
};

}  // namespace Velmora::Engine
