// The level caption of the clear interface. It wakes when the interface is
// first shown, before the clear is booked, so it names the level just cleared.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora {

class ClearLevelUI final : public Engine::Behaviour {
 public:
  void Awake() override;

  static void Describe(Engine::Fields<ClearLevelUI>&) {}
};

}  // namespace Velmora
