// Follows another object: every frame, after everything has moved, it takes
// the target's world position and rotation (a camera riding behind a thrown
// projectile). Nothing while the target is unset or gone.
//   { "type": "BulletTracer", "target": "Kiss" }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Velmora::Game {

class BulletTracer final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> target;

  void LateUpdate() override;

  static void Describe(Engine::Fields<BulletTracer>& f) { f.Field("target", &BulletTracer::target); }
};

}  // namespace Velmora::Game
