// A button that starts the saved level when tapped (the room's play button).
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora {

class StartLevelButton final : public Engine::Behaviour {
 public:
  void Start() override;

  static void Describe(Engine::Fields<StartLevelButton>&) {}
};

}  // namespace Velmora
