// A part of a can stage that turns as it closes in on the hole: every frame
// its local Euler angles are those it started with plus `speed` (degrees per
// unit, per axis) times its distance along the hole's forward (its z in the
// hole's space). Without a hole it keeps its angles (logged once).
//   { "type": "CanRotateController", "speed": [0, 90, 0], "hole": "CanStage05/Bin/Hole" }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Velmora::Game::Can {

class CanRotateController final : public Engine::Behaviour {
 public:
  Engine::Vector3 speed{0.0F, 0.0F, 0.0F};
  Engine::Ref<Engine::Transform> hole;

  void Start() override;
  void Update() override;

  // Its angles when it started.
  const Engine::Vector3& StartAngles() const { return a0; }

  static void Describe(Engine::Fields<CanRotateController>& f) {
    f.Field("speed", &CanRotateController::speed).Field("hole", &CanRotateController::hole);
  }

 private:
  Engine::Vector3 a0{0.0F, 0.0F, 0.0F};
  bool m_warned = false;
};

}  // namespace Velmora::Game::Can
