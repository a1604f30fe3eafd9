// A testers' switch for slow motion: the whole game at a quarter of its speed.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora {

class SlowmoToggler final : public Engine::Behaviour {
 public:
  static constexpr float SlowTimeScale = 0.25F;

  void Slowmo(bool slowmo);

  static void Describe(Engine::Fields<SlowmoToggler>&) {}
};

}  // namespace Velmora
