// Puts the main camera where the active virtual camera with the highest
// priority is (the latest enabled wins a tie), once per frame after
// LateUpdate so that followed targets have moved. When the winner changes
// the camera blends to it with an ease in and out over the default blend
// time (2 s until set; 0 cuts), from wherever it is at that moment, so a
// change in the middle of a blend does not jump. The first view a scene
// gets is cut to. Blends run on scaled time unless told otherwise.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Velmora::Engine {

class Camera;
class World;

class CameraBrain final : public EngineSystem {
 public:
  explicit CameraBrain(World& world) : m_world(world) {}
  static CameraBrain& Current();
  // After LateUpdate, before the frame is drawn.
  int Priority() const override { return 100; }

  float DefaultBlendTime() const { return m_defaultBlend; }
  void SetDefaultBlendTime(float seconds) { m_defaultBlend = seconds; }
  bool IgnoresTimeScale() const { return m_ignoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }

  // The view the camera shows or blends to, or null.
  VirtualCamera* ActiveCamera() const { return m_active.Get(); }
  bool IsBlending() const { return m_blending; }

  // Called by virtual cameras when enabled; returns their activation order.
  std::uint64_t Register(VirtualCamera& camera);

  void OnAfterLateUpdate(World& world) override;
  void OnSceneLoaded(World& world) override;

 private:
  VirtualCamera* ChooseWinner();

  [[maybe_unused]] World& m_world;
  std::vector<Ref<VirtualCamera>> m_cameras;
  std::uint64_t m_nextActivation = 1;
  Ref<VirtualCamera> m_active;
  float m_defaultBlend = 2.0F;
  bool m_ignoreTimeScale = false;
  bool m_blending = false;
  float m_blendElapsed = 0.0F;
  float m_blendDuration = 0.0F;
  Vector3 m_fromPosition{0.0F, 0.0F, 0.0F};
  Quaternion m_fromRotation = QuaternionIdentity();
  float m_fromFieldOfView = 60.0F;
};

}  // namespace Velmora::Engine
