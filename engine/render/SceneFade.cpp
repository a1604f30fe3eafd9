/*
 * Works out each answer from the world's clock and load counters when asked, so a load has only
 * its unscaled time to record.
 */
#include "engine/render/SceneFade.h"

#include <algorithm>
#include <atomic>

#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {
std::atomic<std::uint64_t> g_nextSerial{1};
}

SceneFade::SceneFade(World& world) : m_world(world), m_serial(g_nextSerial++) {}

bool SceneFade::IsSceneReady() const { return m_world.GetTime().frameCount > m_world.SceneLoadFrame(); }

float SceneFade::CoverAlpha() const {
  // Until the scene is ready the old picture covers fully, even with a zero fade.
  if (m_seconds <= 0.0F || !IsSceneReady()) return IsSceneReady() ? 0.0F : 1.0F;
  // A load at 10.0 with 0.25 seconds gives 0.6 at 10.1.
  const float elapsed = m_world.GetTime().unscaledTime - m_loadedAt;
  return std::clamp(1.0F - elapsed / m_seconds, 0.0F, 1.0F);
}

int SceneFade::LoadCount() const { return m_world.SceneLoadCount(); }

void SceneFade::OnSceneLoaded(World& world) { m_loadedAt = world.GetTime().unscaledTime; }

}  // namespace Velmora::Engine
