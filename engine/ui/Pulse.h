// A gentle beat in how a graphic and its children are drawn: they grow by
// `amplitude` and back, `beatsPerSecond` times a second of real time, about
// their rectangle's centre ("tap to start" breathing). Only the picture
// moves: the rectangle, the layout and what the pointer hits stay put.
//   { "type": "Pulse", "amplitude": 0.06, "beatsPerSecond": 0.8 }
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Engine {

class Pulse final : public Behaviour {
 public:
  float amplitude = 0.06F;
  float beatsPerSecond = 0.8F;

  static void Describe(Fields<Pulse>& f) {
    f.Field("amplitude", &Pulse::amplitude).Field("beatsPerSecond", &Pulse::beatsPerSecond);
  }

  void OnEnable() override;
  // The scale it is drawn at, real time `now` (the world's unscaled time): 1 as it is shown, up to 1 + amplitude.
  float ScaleAt(float now) const;

 private:
  float m_since = 0.0F;
};

}  // namespace Velmora::Engine
