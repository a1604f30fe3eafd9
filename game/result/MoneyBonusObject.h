// A coin bonus placed in a stage: collected on contact, it stops drawing at
// once, shows its burst and is gone a second later. The result screen pays
// for it, not this object.
//   { "type": "MoneyBonusObject", "particle": "Burst", "renderer": "Coin" }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Velmora::Result {

class MoneyBonusObject final : public Engine::Behaviour {
 public:
  static constexpr float LingerSeconds = 1.0F;

  Engine::Ref<Engine::GameObject> particle;  // the burst, hidden until collected
  Engine::Ref<Engine::Renderer> renderer;    // the coin

  // Collects the bonus; a second contact does nothing.
  void OnMoneyGot();
  bool Collected() const { return collected; }

  static void Describe(Engine::Fields<MoneyBonusObject>& f) {
    f.Field("particle", &MoneyBonusObject::particle).Field("renderer", &MoneyBonusObject::renderer);
  }

 private:
  bool collected = false;
};

}  // namespace Velmora::Result
