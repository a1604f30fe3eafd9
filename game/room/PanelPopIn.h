// Pops a panel in each time it is shown: from a little smaller to its full
// size with a slight overshoot, about the rectangle's pivot.
//   { "type": "PanelPopIn", "startScale": 0.9, "seconds": 0.2 }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Room {

class PanelPopIn final : public Engine::Behaviour {
 public:
  float startScale = 0.9F;
  float seconds = 0.2F;

  void OnEnable() override;

  static void Describe(Engine::Fields<PanelPopIn>& f) {
    f.Field("startScale", &PanelPopIn::startScale).Field("seconds", &PanelPopIn::seconds);
  }
};

}  // namespace Velmora::Room
