/*
 * Answers whether an object shows in the main camera's view, by testing the bounds of its drawn
 * renderers against the frustum, or its position when nothing is drawn. The view-projection matrix
 * is computed once per frame and world and shared by all queries in between.
 */
#include "engine/anim/ScreenVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"

namespace Velmora::Engine {

namespace {
// The variable exists only so that its initializer registers this source at program start.
[[maybe_unused]] const bool g_defaultSource = [] {
  Visibility::SetDefaultSource([] { return std::make_shared<ScreenVisibility>(); });
  return true;
}();
}  // namespace

bool ScreenVisibility::IsVisible(const GameObject& object) const {
  World& world = object.GetWorld();
  const int frame = world.GetTime().frameCount;
  if (frame != m_frame || &world != m_world) {
    m_frame = frame;
    m_world = &world;
    const float aspect = Screen::Height() > 0 ? Screen::Aspect() : 1.0F;
    const auto view = MainCameraView(world, aspect);
    m_viewProjection = view ? std::optional<Matrix4>(view->ViewProjection()) : std::nullopt;
  }
  // Without a main camera view, everything counts as visible.
  if (!m_viewProjection) return true;
  bool drawsSomething = false;
  bool seen = false;
  object.VisitHierarchy(false, [&](const GameObject& o) {
    for (const Renderer* renderer : o.GetComponents<Renderer>()) {
      if (!renderer->IsDrawn()) continue;
      drawsSomething = true;
      if (IntersectsFrustum(renderer->WorldBounds(), *m_viewProjection)) {
        seen = true;
        return false;
      }
    }
    return true;
  });
  if (seen || drawsSomething) return seen;
  const Vector4 clip = *m_viewProjection * Vector4(object.GetTransform().Position(), 1.0F);
  // A point with w at or below zero is not in front of a perspective camera, and dividing by w
  // could mirror it into view.
  if (clip.w <= 0.0F) return false;
  const Vector3 ndc = Vector3(clip) / clip.w;
  return ndc.x >= -1.0F && ndc.x <= 1.0F && ndc.y >= -1.0F && ndc.y <= 1.0F && ndc.z >= -1.0F && ndc.z <= 1.0F;
}

}  // namespace Velmora::Engine
