// How a scene change shows: a new scene is drawn only once its objects are
// built (they woke as it loaded; its first frame runs their Starts, Update and
// LateUpdate), and the last picture of the old scene then fades out over it
// in `seconds` of real time.
//
// The fade only covers the picture: the new scene loads in the same frame as
// without it, starts at once and keeps every timing it has; no behaviour
// waits for the fade and none can see it. A renderer asks IsSceneReady()
// before drawing (and keeps showing its last picture until then) and
// CoverAlpha() for how much of that picture still lies over the new one.
#pragma once

#include <cstdint>

#include "engine/core/EngineSystem.h"

namespace Velmora::Engine {

class SceneFade final : public EngineSystem {
 public:
  explicit SceneFade(World& world);

  // Real seconds of the fade; 0 cuts (the first-frame rule still holds).
  void SetSeconds(float seconds) { m_seconds = seconds; }
  float Seconds() const { return m_seconds; }

  // False from a scene load to the end of the new scene's first frame.
  bool IsSceneReady() const;
  // 1 when the new scene is first drawn (less the frame that drew it), down to 0 after `seconds`.
  float CoverAlpha() const;
  // Counts the loads, so that a renderer knows when its last picture became the one to fade from.
  int LoadCount() const;
  // Unique among all fades made in the process (a renderer shared by worlds tells them apart by it).
  std::uint64_t Serial() const { return m_serial; }

  void OnSceneLoaded(World& world) override;

 private:
  World& m_world;
  float m_seconds = 0.25F;
  float m_loadedAt = -1.0e9F;
  std::uint64_t m_serial;
};

}  // namespace Velmora::Engine
