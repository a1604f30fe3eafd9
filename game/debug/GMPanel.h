// Shows and hides a testers' panel of a screen.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora {

class GMPanel final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> panel;

  void Display();
  void Hide();

  static void Describe(Engine::Fields<GMPanel>& f) { f.Field("panel", &GMPanel::panel); }
};

}  // namespace Velmora
